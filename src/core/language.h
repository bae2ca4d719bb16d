#pragma once
// Which language the programs speak: English (the language the texts are written in), German
// or Spanish, or the pseudo-language that shows untranslated and clipped texts. Chosen, in
// order, by `--lang CODE` for one run, by Settings > Language, or by the system's locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). No Qt here: the choice is plain text rules.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zentaro {

inline constexpr std::string_view kEnglish = "en";
// Every language a catalogue ships for, English first.
inline constexpr std::array<std::string_view, 3> kLanguages{"en", "de", "es"};
// Each text lengthened and accented, for finding texts left untranslated or cut off.
inline constexpr std::string_view kPseudoLanguage = "pseudo";
// The stored choice that follows the system's locale.
inline constexpr std::string_view kSystemLanguage = "system";

// The name of each language in that language, as Settings > Language lists it.
std::string_view languageName(std::string_view code);

// The shipped language a locale or language name means ("de_AT.UTF-8" -> "de", "es" -> "es",
// "C" -> "en"), or nothing for one we have no catalogue for.
std::optional<std::string> languageOfLocale(std::string_view locale);

// The language the system asks for, read through `env` (getenv's shape; null when unset), as
// gettext reads it: LANGUAGE's list first unless the locale is "C", then LC_ALL, LC_MESSAGES
// and LANG, the first one set deciding. English when nothing shipped is asked for.
std::string systemLanguage(const std::function<const char*(const char*)>& env);

// `--lang CODE` or `--lang=CODE`: a shipped code or "pseudo". `error` is set (and nothing
// returned) for a missing or unknown code.
std::optional<std::string> languageArgument(int argc, const char* const* argv, std::string& error);

// A stored Settings > Language value read back: a shipped code, or "system" for anything else.
std::string parseStoredLanguage(std::string_view stored);

// The language to run in: the command line's, else the stored choice, else the system's.
std::string chooseLanguage(const std::optional<std::string>& argument, std::string_view stored,
                           const std::function<const char*(const char*)>& env);

} // namespace zentaro
