#include "core/player_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zentaro;
namespace fs = std::filesystem;

// Only the menu entry's own argument means "started from the desktop menu".
TEST(PlayerFolder, StartedFromTheMenuOnlyWithItsArgument) {
    const char* menu[] = {"zentaro", "--from-desktop-menu"};
    const char* terminal[] = {"zentaro"};
    const char* other[] = {"zentaro", "--from-desktop", "from-desktop-menu", "--from-desktop-menu=1"};
    EXPECT_TRUE(startedFromDesktopMenu(2, menu));
    EXPECT_FALSE(startedFromDesktopMenu(1, terminal));
    EXPECT_FALSE(startedFromDesktopMenu(4, other));
}

// XDG data home first, then ~/.local/share, then the account's home folder from the password
// database; values that are not plain absolute folders are passed over rather than followed.
TEST(PlayerFolder, DataFoldersFromTheEnvironment) {
    using V = std::vector<std::string>;
    const struct { const char* xdg; const char* home; const char* account; const char* program; V folders; } cases[] = {
        {"/home/ann/.data", "/home/ann", "/home/ann", "zentaro", {"/home/ann/.data/zentaro", "/home/ann/.local/share/zentaro"}},
        {nullptr, "/home/ann", "/home/ann", "tovanix", {"/home/ann/.local/share/tovanix"}},
        {"", "/home/ann", nullptr, "fendorra", {"/home/ann/.local/share/fendorra"}},
        {"relative/data", "/home/ann", nullptr, "zentaro", {"/home/ann/.local/share/zentaro"}},
        {"/home/ann/../bob", "/home/ann", nullptr, "zentaro", {"/home/ann/.local/share/zentaro"}},
        {"/home/ann/./x", "/home/ann", nullptr, "zentaro", {"/home/ann/.local/share/zentaro"}},
        {"/home/ann/\ndata", "/home/ann", nullptr, "zentaro", {"/home/ann/.local/share/zentaro"}},
        {nullptr, "/", nullptr, "zentaro", {"/.local/share/zentaro"}},
        {nullptr, nullptr, "/home/ann", "zentaro", {"/home/ann/.local/share/zentaro"}},     // HOME unset
        {nullptr, "", "/home/ann", "zentaro", {"/home/ann/.local/share/zentaro"}},          // HOME empty
        {"/x", "/wrong/home", "/home/ann", "zentaro", {"/x/zentaro", "/wrong/home/.local/share/zentaro", "/home/ann/.local/share/zentaro"}},
        {nullptr, nullptr, nullptr, "zentaro", {}},
        {"..", "home", nullptr, "zentaro", {}},
        {"/data", "/home/ann", "/home/ann", "../etc", {}},
        {"/data", "/home/ann", "/home/ann", "", {}},
    };
    for (const auto& c : cases) {
        V got;
        for (const auto& f : playerDataFolders(c.program, c.xdg, c.home, c.account)) got.push_back(f.string());
        EXPECT_EQ(got, c.folders) << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

class PlayerFolderOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zentaro-folder-XXXXXX";
        root_ = ::mkdtemp(tmpl);
        previous_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    fs::path root_, previous_;
};

// Entering creates the missing folders, owner-only, and makes the last one the working
// directory, so the results log is written there.
TEST_F(PlayerFolderOnDisk, EnteringCreatesTheFolderAndMovesThere) {
    const fs::path folder = root_ / "share" / "zentaro";
    ASSERT_TRUE(enterFolder(folder));
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    std::ofstream("math.txt") << "x";
    EXPECT_TRUE(fs::exists(folder / "math.txt"));
    ASSERT_TRUE(enterFolder(folder));  // a second start finds it in place
    EXPECT_EQ(fs::current_path(), folder);
}

// A file in the way leaves the working directory where it was.
TEST_F(PlayerFolderOnDisk, AFileInTheWayKeepsTheWorkingDirectory) {
    std::ofstream(root_ / "share") << "not a folder";
    const fs::path before = fs::current_path();
    EXPECT_FALSE(enterFolder(root_ / "share" / "zentaro"));
    EXPECT_FALSE(enterFolder(root_ / "share"));
    EXPECT_EQ(fs::current_path(), before);
}

// Started from the menu the program moves to its data folder; from a terminal it stays.
TEST_F(PlayerFolderOnDisk, OnlyTheMenuStartMoves) {
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    const fs::path before = fs::current_path();
    const char* terminal[] = {"zentaro"};
    EXPECT_FALSE(usePlayerDataFolderIfStartedFromMenu(1, terminal, "zentaro").from_menu);
    EXPECT_EQ(fs::current_path(), before);
    const char* menu[] = {"zentaro", "--from-desktop-menu"};
    const DataFolderChoice choice = usePlayerDataFolderIfStartedFromMenu(2, menu, "zentaro");
    EXPECT_TRUE(choice.from_menu && choice.entered);
    EXPECT_EQ(fs::current_path(), root_ / "data" / "zentaro");
    EXPECT_EQ(choice.folder, root_ / "data" / "zentaro");
    ::unsetenv("XDG_DATA_HOME");
}

// A folder that cannot be made (a file in its way, here as XDG_DATA_HOME or as the home
// folder) passes on to the next one; when none can be made the working directory stays and
// the one start-up message names the first folder tried.
TEST_F(PlayerFolderOnDisk, AnUnusableFolderPassesToTheNext) {
    std::ofstream(root_ / "file") << "not a folder";
    const fs::path good = root_ / "home" / ".local" / "share" / "zentaro";
    const fs::path blocked = root_ / "file" / "zentaro";
    const fs::path blockedHome = root_ / "file" / ".local" / "share" / "zentaro";
    const struct { std::vector<fs::path> folders; bool entered; fs::path folder; } cases[] = {
        {{blocked, good}, true, good},
        {{blocked, blockedHome, good}, true, good},
        {{good}, true, good},
        {{blocked, blockedHome}, false, blocked},
        {{}, false, fs::path()},
    };
    for (const auto& c : cases) {
        fs::current_path(previous_);
        const DataFolderChoice choice = enterFirstFolder(c.folders);
        EXPECT_EQ(choice.entered, c.entered) << c.folder;
        EXPECT_EQ(choice.folder, c.folder);
        EXPECT_EQ(fs::current_path(), c.entered ? c.folder : previous_);
        if (!c.entered) {
            const std::string message = noDataFolderMessage(choice);
            EXPECT_NE(message.find("could not be made"), std::string::npos) << message;
            EXPECT_NE(message.find("will not be saved"), std::string::npos) << message;
            if (!c.folder.empty()) {
                EXPECT_NE(message.find(c.folder.string()), std::string::npos) << message;
            }
        }
    }
}

// The data an installation put under share/ is found from the program's own folder.
TEST(PlayerFolder, InstalledDataBesideTheProgram) {
    EXPECT_EQ(installedDataFolder("/usr/bin", "tovanix"), fs::path("/usr/share/tovanix"));
    EXPECT_EQ(installedDataFolder("/home/ann/.local/bin/", "zentaro"), fs::path("/home/ann/.local/share/zentaro"));
}
