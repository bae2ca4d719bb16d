#pragma once
// Player names as the logs keep them.
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace zentaro {

// Longest name a player can type (characters); longer names already in a log are shown elided.
inline constexpr std::size_t kMaxNameChars = 40;

// The one form a name is matched, listed and saved in: UTF-8, with blanks (spaces, tabs, line
// ends) dropped at both ends and each run of them inside made one space. Bytes that are not
// UTF-8 (a log written elsewhere) are read as Latin-1, so "Renée" in Latin-1 and in UTF-8 are
// the same player, and so are " Maya", "Maya " and "Maya".
std::string canonicalName(std::string_view bytes);

// Whether a name is in its canonicalName form already (most log names are): no copy needed.
bool isCanonicalName(std::string_view bytes);

// The first `max_chars` characters of a UTF-8 name (never a character cut in two).
std::string cutName(std::string_view utf8, std::size_t max_chars = kMaxNameChars);

// Names compare with case and accents ignored ("Zoë" = "zoe", "Harry Evans" = "harry evans"),
// blanks at the ends and runs of blanks inside ignored; a name in Latin-1 and the same name in
// UTF-8 are one name.
QString foldedName(std::string_view name_bytes);
QString foldedName(const QString& name);

} // namespace zentaro
