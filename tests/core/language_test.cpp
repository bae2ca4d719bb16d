/*
 * Checks how the interface language is picked. systemLanguage reads locale variables through a
 * lookup function, languageArgument reads --lang from the arguments, chooseLanguage ranks
 * argument, then setting, then system, and languageName gives each language's own name. Lookups go
 * through Env, so no case touches the real environment.
 */
#include "core/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace zentaro;

namespace {
// Env answers name lookups from its map as getenv would, giving nullptr for a name it lacks. The
// lambda from fn() captures this, so the Env must outlive every call made through it.
struct Env {
    std::map<std::string, std::string> vars;
    std::function<const char*(const char*)> fn() const {
        return [this](const char* name) -> const char* {
            auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
    }
};
} // namespace

TEST(Language, SystemLanguageReadsTheLocaleAsGettextDoes) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string want;
    };
    // The cases check precedence: LC_ALL before LC_MESSAGES before LANG. LANGUAGE's list is read
    // first, taking its first shipped entry, unless the locale is C or unset. An empty variable
    // counts as unset. Only the part before the underscore matters, in any case, so "DE_de" gives
    // de. French is not shipped and falls back to en.
    const std::vector<Case> cases = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "es_MX"}}, "es"},
        {{{"LANG", "fr_FR.UTF-8"}}, "en"},                                  // nothing shipped for French
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "de_CH"}}, "de"},       // LC_MESSAGES before LANG
        {{{"LC_ALL", "es_ES@euro"}, {"LC_MESSAGES", "de_DE"}}, "es"},      // LC_ALL before both
        {{{"LANG", "de_DE"}, {"LANGUAGE", "es:de"}}, "es"},                // LANGUAGE's list first
        {{{"LANG", "de_DE"}, {"LANGUAGE", "fr:it:es"}}, "es"},             // ... its first shipped entry
        {{{"LANG", "de_DE"}, {"LANGUAGE", "fr:it"}}, "de"},                // ... none shipped: the locale
        {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, "en"},                      // "C" overrides LANGUAGE
        {{{"LANGUAGE", "de"}}, "en"},                                       // no locale at all is "C" too
        {{{"LANG", ""}, {"LC_MESSAGES", "es_AR.UTF-8"}}, "es"},             // an empty variable is unset
        {{{"LANG", "DE_de"}}, "de"},
    };
    for (const Case& c : cases) {
        Env env{c.env};
        std::string where;
        // where lists the case's variables for the failure message.
        for (const auto& [k, v] : c.env) where += k + "=" + v + " ";
        EXPECT_EQ(systemLanguage(env.fn()), c.want) << where;
    }
}

TEST(Language, LangArgument) {
    struct Case {
        std::vector<const char*> args;
        std::optional<std::string> want;
        bool error;
    };
    // The value of --lang may be the next argument or follow "=", and it is lowercased, so ES
    // gives es. pseudo is accepted. A missing, empty or unshipped value gives nullopt and sets the
    // error text. No --lang at all gives nullopt with no error.
    const std::vector<Case> cases = {
        {{"zentaro"}, std::nullopt, false},
        {{"zentaro", "--lang", "de"}, "de", false},
        {{"zentaro", "--lang=ES"}, "es", false},
        {{"zentaro", "--scale", "2", "--lang", "pseudo"}, "pseudo", false},
        {{"zentaro", "--lang"}, std::nullopt, true},
        {{"zentaro", "--lang", "fr"}, std::nullopt, true},
        {{"zentaro", "--lang="}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto got = languageArgument(static_cast<int>(c.args.size()), c.args.data(), error);
        EXPECT_EQ(got, c.want) << c.args.back();
        // Only whether the error text is empty is checked, not its wording.
        EXPECT_EQ(!error.empty(), c.error) << c.args.back() << ": " << error;
    }
}

TEST(Language, ChoiceOrderIsArgumentThenSettingThenSystem) {
    Env env{{{"LANG", "de_DE.UTF-8"}}};
    // The argument wins even over a setting of en. A setting of system, or one naming no known
    // language, falls through to the de taken from LANG.
    EXPECT_EQ(chooseLanguage(std::string("es"), "en", env.fn()), "es");
    EXPECT_EQ(chooseLanguage(std::nullopt, "es", env.fn()), "es");
    EXPECT_EQ(chooseLanguage(std::nullopt, "en", env.fn()), "en");
    EXPECT_EQ(chooseLanguage(std::nullopt, "system", env.fn()), "de");
    // Nonsense kept by hand in the settings file follows the system rather than failing.
    EXPECT_EQ(chooseLanguage(std::nullopt, "klingon", env.fn()), "de");
    EXPECT_EQ(chooseLanguage(std::nullopt, "", env.fn()), "de");
}

TEST(Language, NamesAreTheLanguagesOwn) {
    EXPECT_EQ(languageName("de"), "Deutsch");
    EXPECT_EQ(languageName("es"), "Español");
    EXPECT_EQ(languageName("en"), "English");
}
