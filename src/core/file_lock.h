#pragma once
// The lock every writer of a shared file takes: a POSIX record lock on the whole file, which
// NFS (lockd or NFSv4) and SMB (with unix extensions) carry to the file server, so programs
// on different machines exclude one another as programs on one machine do.
#include <cstdint>
#include <string>

namespace zentaro {

class RecordLock {
public:
    // Waits for an exclusive lock on the whole of the open file `fd` (held by this open file,
    // so a thread or a close elsewhere in the program cannot drop it). Where the file system
    // refuses locks, `held()` is false and the caller decides.
    explicit RecordLock(int fd);
    ~RecordLock();
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_;
    int unlock_command_ = 0;
};

// Line files that only grow (the results logs, the kept games) are appended to under a
// RecordLock with these two, so every line is whole or absent.

// Where a line appended now to the file open at `fd` would start: after the line end that a
// last line cut short by a crash or a full disk needs.
std::uint64_t nextLineOffset(int fd);

// Appends `line` (ending with CR LF) to the file open for appending at `fd` in one write,
// starting a line of its own, and flushes it to disk. On failure (a full disk, a file-size
// limit) the file goes back to its former length, so no piece of a line stays behind.
bool appendWholeLine(int fd, std::string line);

} // namespace zentaro
