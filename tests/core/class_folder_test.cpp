#include "core/class_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace zentaro;
namespace fs = std::filesystem;

namespace {

// The settings are looked up where XDG_CONFIG_HOME and XDG_CONFIG_DIRS say, in folders of
// this test's own; Qt reads those variables once, so they are set before anything runs.
struct ConfigFolders {
    fs::path root, user, system_first, system_second;
    ConfigFolders() {
        char tmpl[] = "/tmp/zentaro-settings-XXXXXX";
        if (!::mkdtemp(tmpl)) std::abort();
        root = tmpl;
        user = root / "home-config";
        system_first = root / "xdg-a";
        system_second = root / "xdg-b";
        for (const fs::path& dir : {user, system_first, system_second}) fs::create_directories(dir / "zentaro");
        ::setenv("XDG_CONFIG_HOME", user.c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (system_first.string() + ":" + system_second.string()).c_str(), 1);
    }
    ~ConfigFolders() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};
const ConfigFolders g_config;

void writeSettings(const fs::path& config_dir, const std::string& text) {
    const fs::path file = config_dir / "zentaro" / "math-edition.conf";
    if (text.empty()) fs::remove(file);
    else std::ofstream(file) << text;
}

// What classFolderSetting gives in a fresh process, as a program starting sees it (Qt keeps
// what it read from a settings file for the rest of a process).
std::string settingInChild(std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        args.insert(args.begin(), "zentaro");
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        std::string problem;
        const fs::path folder = classFolderSetting(static_cast<int>(argv.size()), argv.data(), &problem);
        const std::string answer = problem.empty() ? folder.string() : "problem: " + problem;
        const ssize_t written = ::write(out[1], answer.data(), answer.size());
        ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    ::close(out[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return answer;
}

} // namespace

// The class folder comes from --class-folder, else the account's settings, else the
// system-wide ones (the first folder of XDG_CONFIG_DIRS that has the file); a value that is
// not a plain absolute folder is not used, and on the command line it is an error.
TEST(ClassFolderSetting, CommandLineThenAccountThenSystem) {
    const std::string none;
    const struct {
        std::string system_first, system_second, user;
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {none, none, none, {}, ""},
        {none, "[class]\nfolder=/srv/class-b\n", none, {}, "/srv/class-b"},
        {"[class]\nfolder=/srv/class-a\n", "[class]\nfolder=/srv/class-b\n", none, {}, "/srv/class-a"},
        {none, "[class]\nfolder=/srv/class-b\n", "[class]\nfolder=/home/ann/class\n", {}, "/home/ann/class"},
        {none, none, "[class]\nfolder=/home/ann/class\n", {}, "/home/ann/class"},
        {"[class]\nfolder=/srv/class-a\n", none, "[class]\nfolder=/home/ann/class\n", {"--class-folder", "/mnt/7b"}, "/mnt/7b"},
        {"[class]\nfolder=/srv/class-a\n", none, none, {"--scale=1", "--class-folder=/mnt/7b", "--from-desktop-menu"}, "/mnt/7b"},
        {none, none, none, {"--class-folder", "/mnt/first", "--class-folder=/mnt/last"}, "/mnt/last"},
        // Values from outside that would not mean what they read as.
        {"[class]\nfolder=class\n", none, none, {}, ""},
        {"[class]\nfolder=/srv/../etc\n", none, none, {}, ""},
        {none, none, "[class]\nfolder=\"/srv/a\\nb\"\n", {}, ""},
        {none, none, none, {"--class-folder", "class"}, "problem: --class-folder needs a folder written from / with no . or .. parts, such as /srv/class"},
        {none, none, none, {"--class-folder=/srv/./x"}, "problem: --class-folder needs a folder written from / with no . or .. parts, such as /srv/class"},
        {none, none, none, {"--class-folder"}, "problem: --class-folder needs a folder such as /srv/class"},
        {"[class]\nfolder=/srv/class-a\n", none, none, {"--class-folders=/x", "-class-folder", "/y"}, "/srv/class-a"},
    };
    for (const auto& c : cases) {
        writeSettings(g_config.system_first, c.system_first);
        writeSettings(g_config.system_second, c.system_second);
        writeSettings(g_config.user, c.user);
        std::string args;
        for (const auto& a : c.args) args += a + " ";
        EXPECT_EQ(settingInChild(c.args), c.expected)
            << "system " << c.system_first << "|" << c.system_second << " user " << c.user << " args " << args;
    }
    writeSettings(g_config.system_first, "");
    writeSettings(g_config.system_second, "");
    writeSettings(g_config.user, "");
}

// Settings > Class Folder... stores the folder in the account's own file, above the system's;
// storing nothing gives the system's back. A folder that is not plain is not stored.
TEST(ClassFolderSetting, StoredForTheAccount) {
    writeSettings(g_config.system_second, "[class]\nfolder=/srv/class-b\n");
    ASSERT_TRUE(storeClassFolderForAccount("/home/ann/my class"));
    EXPECT_TRUE(fs::exists(g_config.user / "zentaro" / "math-edition.conf"));
    EXPECT_EQ(settingInChild({}), "/home/ann/my class");
    EXPECT_FALSE(storeClassFolderForAccount("/home/ann/../bob"));
    EXPECT_EQ(settingInChild({}), "/home/ann/my class");
    ASSERT_TRUE(storeClassFolderForAccount({}));
    EXPECT_EQ(settingInChild({}), "/srv/class-b");
    writeSettings(g_config.system_second, "");
    writeSettings(g_config.user, "");
}

// Pupils see the Class Results only when the school says so, system-wide or for the account.
TEST(ClassFolderSetting, PupilsSeeResultsOnlyWhenTurnedOn) {
    const struct { std::string system, user; bool expected; } cases[] = {
        {"", "", false},
        {"[class]\npupils-see-results=true\n", "", true},
        {"[class]\npupils-see-results=true\n", "[class]\npupils-see-results=false\n", false},
        {"[class]\npupils-see-results=yes please\n", "", false},
    };
    for (const auto& c : cases) {
        writeSettings(g_config.system_first, c.system);
        writeSettings(g_config.user, c.user);
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            const char answer = pupilsSeeResults() ? 'y' : 'n';
            ::_exit(::write(out[1], &answer, 1) == 1 ? 0 : 1);
        }
        ::close(out[1]);
        char answer = '?';
        EXPECT_EQ(::read(out[0], &answer, 1), 1);
        ::close(out[0]);
        ::waitpid(child, nullptr, 0);
        EXPECT_EQ(answer, c.expected ? 'y' : 'n') << c.system << "|" << c.user;
    }
    writeSettings(g_config.system_first, "");
    writeSettings(g_config.user, "");
}
