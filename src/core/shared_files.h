#pragma once
// Reading and writing the teacher's files in a class folder other accounts can write: reads
// are bounded and never block, writes go whole or not at all and never through a link another
// account made.
#include <QIODevice>
#include <QString>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zentaro::classview {

// The file a write to `path` lands in: `path` itself, or the end of its chain of links when
// every link in it is ours. Nothing, with the reason in `why`, when a link
// on the way was made by another account.
std::optional<std::filesystem::path> ownLinkTarget(const std::filesystem::path& path, QString* why);

// The whole file when it is a regular file of at most `max_bytes`, reached through no other
// account's link; nothing, with the reason in `why`, otherwise. A missing file gives an empty
// `why` so a caller can tell "not there" from "refused".
std::optional<std::string> readSharedFile(const std::filesystem::path& path, std::size_t max_bytes, std::string* why);

// Writes `target` through `write` into a temporary file beside it that replaces the target only
// once complete; a new file gets mode 0666 less the umask. The target must be a regular file or
// missing. False with the reason in `error` on any failure: nothing then changed.
bool writeSharedFileWith(const QString& target, const std::function<bool(QIODevice&)>& write, QString* error);

} // namespace zentaro::classview
