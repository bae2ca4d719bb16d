#include "core/class_folder.h"

#include "core/player_folder.h"

#include <QSettings>
#include <QString>

#include <cstdio>
#include <memory>
#include <optional>

namespace zentaro {

namespace {

const QString kFolderKey = QStringLiteral("class/folder");
const QString kPupilsSeeResultsKey = QStringLiteral("class/pupils-see-results");

// The account's own file; where it lacks a key, Qt reads the system-wide file below it.
// Named in full: this runs before the application (and its names) exist.
std::unique_ptr<QSettings> openSuiteSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zentaro"),
                                       QStringLiteral("math-edition"));
}

// An embedded NUL would cut the text short before the checks see the rest.
std::optional<std::filesystem::path> safeFolderText(const std::string& text) {
    if (text.find('\0') != std::string::npos) return std::nullopt;
    return safeAbsoluteFolder(text.c_str());
}

} // namespace

std::filesystem::path classFolderSetting(int argc, const char* const* argv, std::string* problem) {
    const std::string_view option = kClassFolderArgument;
    std::optional<std::string> given;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view arg = argv[i];
        if (arg == option) {
            if (i + 1 >= argc || !argv[i + 1]) {
                if (problem) *problem = "--class-folder needs a folder such as /srv/class";
                return {};
            }
            given = argv[++i];
        } else if (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=') {
            given = std::string(arg.substr(option.size() + 1));
        }
    }
    if (given) {
        if (const auto folder = safeFolderText(*given)) return *folder;
        if (problem) *problem = "--class-folder needs a folder written from / with no . or .. parts, such as /srv/class";
        return {};
    }
    const QString stored = openSuiteSettings()->value(kFolderKey).toString();
    if (stored.isEmpty()) return {};
    if (const auto folder = safeFolderText(stored.toStdString())) return *folder;
    std::fprintf(stderr, "The class folder in the settings (class/folder) is not a folder written from / with no . "
                         "or .. parts; it is not used.\n");
    return {};
}

bool storeClassFolderForAccount(const std::filesystem::path& folder) {
    if (!folder.empty() && !safeFolderText(folder.string())) return false;
    const auto settings = openSuiteSettings();
    if (folder.empty()) settings->remove(kFolderKey);
    else settings->setValue(kFolderKey, QString::fromStdString(folder.string()));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool pupilsSeeResults() {
    // Only a clear yes opens the class's results to pupils; a misspelt value keeps them closed.
    const QString value = openSuiteSettings()->value(kPupilsSeeResultsKey).toString().trimmed().toLower();
    return value == QLatin1String("true") || value == QLatin1String("1") || value == QLatin1String("yes") ||
           value == QLatin1String("on");
}

} // namespace zentaro
