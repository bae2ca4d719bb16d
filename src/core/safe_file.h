#pragma once
// Reading and opening files in folders other accounts can write: nothing blocks, nothing
// unbounded is read, and a link another account planted is not followed.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace zentaro {

enum class FileRefusal {
    none,
    missing,
    not_regular,     // a FIFO, a device, a folder
    too_big,         // larger than the reader's limit
    foreign_link,    // a link made by another account, or leading outside the shared folder
    unreadable,      // any other failure to open or read
};

// Opens `path` without blocking (a FIFO would block for ever) and only when it is a regular
// file; O_NONBLOCK is cleared again once it is open. `flags` as for open(2); a created file
// gets mode 0666 less the umask. -1 on refusal, with the reason in `why`.
int openRegularFile(const std::filesystem::path& path, int flags, FileRefusal* why = nullptr);

// The whole file when it is a regular file of at most `max_bytes`; nothing otherwise.
std::optional<std::string> readBoundedFile(const std::filesystem::path& path, std::size_t max_bytes,
                                           FileRefusal* why = nullptr);

// FileRefusal::foreign_link when `path` is a symbolic link owned by another account, or, with
// a `shared_folder` given, a link that leads outside it; FileRefusal::none otherwise.
FileRefusal linkRefusal(const std::filesystem::path& path, const std::filesystem::path& shared_folder = {});

} // namespace zentaro
