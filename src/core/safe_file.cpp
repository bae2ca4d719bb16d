#include "core/safe_file.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zentaro {

namespace {

void tell(FileRefusal* why, FileRefusal reason) {
    if (why != nullptr) *why = reason;
}

FileRefusal refusalForOpenError(int error) {
    switch (error) {
    case ENOENT:
        return FileRefusal::missing;
    case EISDIR:  // a folder opened for writing
    case ENXIO:   // a FIFO opened for writing with no reader, a device without its driver
    case ENODEV:
        return FileRefusal::not_regular;
    case EFBIG:
    case EOVERFLOW:
        return FileRefusal::too_big;
    default:
        return FileRefusal::unreadable;
    }
}

// read(2) that goes on after a signal.
ssize_t readSome(int fd, char* buffer, std::size_t size) {
    ssize_t n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

// A path is inside a folder when the folder's components are its first components; both are
// already made absolute and free of links, so ".." cannot lead out again.
bool isInside(const std::filesystem::path& inner, const std::filesystem::path& folder) {
    auto f = folder.begin();
    auto i = inner.begin();
    for (; f != folder.end(); ++f, ++i) {
        if (f->empty()) continue;  // the empty last component of a folder written with a '/'
        if (i == inner.end() || *i != *f) return false;
    }
    return true;
}

} // namespace

int openRegularFile(const std::filesystem::path& path, int flags, FileRefusal* why) {
    // Looked at before opening: opening a device can do something by itself (a tape rewinds,
    // a terminal becomes ours). Checked again on the open file, which may have been swapped.
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        tell(why, FileRefusal::not_regular);
        errno = EINVAL;
        return -1;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        tell(why, refusalForOpenError(errno));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        tell(why, FileRefusal::not_regular);
        errno = EINVAL;
        return -1;
    }
    // Reads and writes of a regular file wait for the disk as usual.
    const int status = ::fcntl(fd, F_GETFL);
    if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
        const int error = errno;
        ::close(fd);
        tell(why, FileRefusal::unreadable);
        errno = error;
        return -1;
    }
    tell(why, FileRefusal::none);
    return fd;
}

std::optional<std::string> readBoundedFile(const std::filesystem::path& path, std::size_t max_bytes,
                                           FileRefusal* why) {
    const int fd = openRegularFile(path, O_RDONLY, why);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        tell(why, FileRefusal::unreadable);
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
        ::close(fd);
        tell(why, FileRefusal::too_big);
        return std::nullopt;
    }
    // The size is counted again while reading: the file may grow after fstat (another account
    // appending, or a file that lies about its size).
    std::string text;
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = readSome(fd, buffer, sizeof buffer);
        if (n < 0) {
            ::close(fd);
            tell(why, FileRefusal::unreadable);
            return std::nullopt;
        }
        if (n == 0) break;
        if (static_cast<std::size_t>(n) > max_bytes - text.size()) {
            ::close(fd);
            tell(why, FileRefusal::too_big);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    tell(why, FileRefusal::none);
    return text;
}

FileRefusal linkRefusal(const std::filesystem::path& path, const std::filesystem::path& shared_folder) {
    // Every link on the way is looked at, not only the first: our own link to a link another
    // account planted leads where that account chose.
    std::filesystem::path current = path;
    bool is_link = false;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        if (st.st_uid != ::geteuid() || hops >= 40) return FileRefusal::foreign_link;
        is_link = true;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof target) return FileRefusal::foreign_link;
        const std::filesystem::path next(std::string(target, static_cast<std::size_t>(n)));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    if (!is_link || shared_folder.empty()) return FileRefusal::none;

    // A link that does not lead to a file yet still counts: writing through it would create
    // the file where the link points.
    std::error_code folder_error;
    std::error_code target_error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(shared_folder, folder_error);
    // `current` is where the last link leads (weakly_canonical would not follow a link to a
    // file that does not exist yet).
    const std::filesystem::path target = std::filesystem::weakly_canonical(current, target_error);
    if (folder_error || target_error) return FileRefusal::foreign_link;
    return isInside(target, folder) ? FileRefusal::none : FileRefusal::foreign_link;
}

} // namespace zentaro
