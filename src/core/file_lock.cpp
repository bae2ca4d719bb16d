#include "core/file_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentaro {

namespace {

struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // to the end, however far the file grows
    return lock;
}

// F_SETLKW with `command`; false when the file system refuses it (EINTR is waited out).
bool waitForLock(int fd, int command) {
    for (;;) {
        struct flock lock = wholeFile(F_WRLCK);
        if (::fcntl(fd, command, &lock) == 0) return true;
        if (errno != EINTR) return false;
    }
}

bool writeAll(int fd, const std::string& data) {
    // One write() carries the whole line; the loop only matters if the kernel takes part.
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// What must come before a new line so that it starts a line of its own: nothing after a
// line feed (or in an empty file), a line feed after a bare carriage return, CR LF after a
// line cut short by a crash or a full disk.
const char* separatorBeforeNewLine(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0) return "";
    char last = '\n';
    if (::pread(fd, &last, 1, st.st_size - 1) != 1) return "";
    if (last == '\n') return "";
    return last == '\r' ? "\n" : "\r\n";
}

} // namespace

RecordLock::RecordLock(int fd) : fd_(-1) {
    if (fd < 0) return;
    // An open-file lock is not dropped when another descriptor of the same file closes in
    // this program (a class view reading the log), as a classic record lock would be; both
    // kinds exclude each other. Older kernels know only the classic one.
#ifdef F_OFD_SETLKW
    if (waitForLock(fd, F_OFD_SETLKW)) {
        fd_ = fd;
        unlock_command_ = F_OFD_SETLK;
        return;
    }
    if (errno != EINVAL) return;
#endif
    if (waitForLock(fd, F_SETLKW)) {
        fd_ = fd;
        unlock_command_ = F_SETLK;
    }
}

RecordLock::~RecordLock() {
    if (fd_ < 0) return;
    struct flock lock = wholeFile(F_UNLCK);
    ::fcntl(fd_, unlock_command_, &lock);
}

} // namespace zentaro

namespace zentaro {

std::uint64_t nextLineOffset(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return 0;
    return static_cast<std::uint64_t>(st.st_size) + std::strlen(separatorBeforeNewLine(fd));
}

bool appendWholeLine(int fd, std::string line) {
    struct stat before {};
    if (::fstat(fd, &before) != 0) return false;
    line.insert(0, separatorBeforeNewLine(fd));
    bool ok = writeAll(fd, line);
    // EINVAL and EROFS: a file system that cannot flush (a pipe-like special mount) has
    // nothing more to flush.
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) ok = false;
    if (!ok && ::ftruncate(fd, before.st_size) == 0) ::fsync(fd);
    return ok;
}

} // namespace zentaro
