/*
 * Turns a command-line option, a stored setting or the locale environment into a language code,
 * and chooseLanguage tries them in that order. systemLanguage follows gettext, trying the LANGUAGE
 * list before the single locale variable. Each locale is cut down to its language part before it
 * is checked against the shipped list, and English is the fallback.
 */
#include "core/language.h"

#include <algorithm>
#include <cctype>

namespace zentaro {

namespace {
bool shipped(std::string_view code) {
    return std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end();
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isCLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}
} // namespace

std::string_view languageName(std::string_view code) {
    if (code == "de") return "Deutsch";
    if (code == "es") return "Español";
    return "English";
}

std::optional<std::string> languageOfLocale(std::string_view locale) {
    if (isCLocale(locale)) return std::string(kEnglish);
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of("_.@-");
    const std::string language = lower(locale.substr(0, end));
    if (shipped(language)) return language;
    return std::nullopt;
}

std::string systemLanguage(const std::function<const char*(const char*)>& env) {
    std::string_view locale;
    // Only the first non-empty variable of the three counts, even when it names a language with no
    // catalogue.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // gettext ignores LANGUAGE under the "C" locale, so a program run with LC_ALL=C is English.
    const char* list = env("LANGUAGE");
    if (list && *list && !locale.empty() && !isCLocale(locale)) {
        std::string_view rest = list;
        // Colon-separated items are tried in order, with empty and C items skipped; "fr:de" passes
        // over fr, which has no catalogue, and returns "de".
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view item = rest.substr(0, colon);
            if (!item.empty() && !isCLocale(item)) {
                if (auto code = languageOfLocale(item)) return *code;
            }
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    if (!locale.empty()) {
        if (auto code = languageOfLocale(locale)) return *code;
    }
    return std::string(kEnglish);
}

std::optional<std::string> languageArgument(int argc, const char* const* argv, std::string& error) {
    std::optional<std::string> found;
    // Every argument is scanned and a later --lang replaces an earlier one; "--lang=" with nothing
    // after it fails as an unknown code.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string_view> value;
        if (arg == "--lang") {
            if (i + 1 >= argc) {
                error = "--lang needs a language: en, de, es or pseudo";
                return std::nullopt;
            }
            value = argv[++i];
        } else if (arg.rfind("--lang=", 0) == 0) {
            value = arg.substr(7);
        }
        if (!value) continue;
        const std::string code = lower(*value);
        if (!shipped(code) && code != kPseudoLanguage) {
            // The echoed value is cut to 40 bytes, so a long argument cannot flood the message.
            error = "--lang: no language \"" + std::string(*value).substr(0, 40) + "\"; choose en, de, es or pseudo";
            return std::nullopt;
        }
        found = code;
    }
    return found;
}

std::string parseStoredLanguage(std::string_view stored) {
    // Compared exactly as stored, with no lower-casing, and "pseudo" is not shipped, so a stored
    // "pseudo" reads back as "system".
    return shipped(stored) ? std::string(stored) : std::string(kSystemLanguage);
}

std::string chooseLanguage(const std::optional<std::string>& argument, std::string_view stored,
                           const std::function<const char*(const char*)>& env) {
    if (argument) return *argument;
    const std::string kept = parseStoredLanguage(stored);
    if (kept != kSystemLanguage) return kept;
    return systemLanguage(env);
}

} // namespace zentaro
