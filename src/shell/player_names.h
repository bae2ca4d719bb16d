#pragma once
// Player names as the logs keep them.
#include <cstddef>
#include <string>
#include <string_view>

namespace zentaro {

// Longest name a player can type (characters); longer names already in a log are shown elided.
inline constexpr std::size_t kMaxNameChars = 40;

// The name in UTF-8: bytes that are not UTF-8 (a log written elsewhere) are read as Latin-1,
// so "Renée" in Latin-1 and in UTF-8 are the same player.
std::string canonicalName(std::string_view bytes);

// The first `max_chars` characters of a UTF-8 name (never a character cut in two).
std::string cutName(std::string_view utf8, std::size_t max_chars = kMaxNameChars);

} // namespace zentaro
