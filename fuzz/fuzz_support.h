#pragma once
// Small helpers shared by the fuzz targets.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace zentaro::fuzzing {

// A check that must hold for every input; a failure stops the run with the input saved.
#define FUZZ_CHECK(cond)                                                              \
    do {                                                                              \
        if (!(cond)) {                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                             \
        }                                                                             \
    } while (0)

// A file in memory, reached through a path like any file, so the readers open, lock and
// append to it exactly as they do to a log on disk, without touching the disk.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("zentaro-fuzz", MFD_CLOEXEC)) {
        FUZZ_CHECK(fd_ >= 0);
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    void set(const unsigned char* data, std::size_t size) {
        FUZZ_CHECK(::ftruncate(fd_, 0) == 0);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            FUZZ_CHECK(n > 0);
            done += static_cast<std::size_t>(n);
        }
    }
    std::string bytes() const {
        std::string out;
        char buf[4096];
        off_t at = 0;
        for (;;) {
            const ssize_t n = ::pread(fd_, buf, sizeof buf, at);
            FUZZ_CHECK(n >= 0);
            if (n == 0) return out;
            out.append(buf, static_cast<std::size_t>(n));
            at += n;
        }
    }
    const std::string& path() const { return path_; }

private:
    int fd_;
    std::string path_;
};

} // namespace zentaro::fuzzing
