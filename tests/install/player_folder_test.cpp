#include "shell/player_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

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

// XDG data home first, then ~/.local/share; values that are not plain absolute folders
// are passed over rather than followed.
TEST(PlayerFolder, DataFolderFromTheEnvironment) {
    const struct { const char* xdg; const char* home; const char* program; const char* folder; } cases[] = {
        {"/home/ann/.data", "/home/ann", "zentaro", "/home/ann/.data/zentaro"},
        {nullptr, "/home/ann", "tovanix", "/home/ann/.local/share/tovanix"},
        {"", "/home/ann", "fendorra", "/home/ann/.local/share/fendorra"},
        {"relative/data", "/home/ann", "zentaro", "/home/ann/.local/share/zentaro"},
        {"/home/ann/../bob", "/home/ann", "zentaro", "/home/ann/.local/share/zentaro"},
        {"/home/ann/./x", "/home/ann", "zentaro", "/home/ann/.local/share/zentaro"},
        {"/home/ann/\ndata", "/home/ann", "zentaro", "/home/ann/.local/share/zentaro"},
        {nullptr, "/", "zentaro", "/.local/share/zentaro"},
        {nullptr, nullptr, "zentaro", nullptr},
        {"..", "home", "zentaro", nullptr},
        {"/data", "/home/ann", "../etc", nullptr},
        {"/data", "/home/ann", "", nullptr},
    };
    for (const auto& c : cases) {
        const auto folder = playerDataFolder(c.program, c.xdg, c.home);
        if (c.folder) {
            ASSERT_TRUE(folder.has_value()) << c.folder;
            EXPECT_EQ(folder->string(), c.folder);
        } else {
            EXPECT_FALSE(folder.has_value()) << (c.xdg ? c.xdg : "(unset)");
        }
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
    EXPECT_FALSE(usePlayerDataFolderIfStartedFromMenu(1, terminal, "zentaro"));
    EXPECT_EQ(fs::current_path(), before);
    const char* menu[] = {"zentaro", "--from-desktop-menu"};
    EXPECT_TRUE(usePlayerDataFolderIfStartedFromMenu(2, menu, "zentaro"));
    EXPECT_EQ(fs::current_path(), root_ / "data" / "zentaro");
    ::unsetenv("XDG_DATA_HOME");
}

// The data an installation put under share/ is found from the program's own folder.
TEST(PlayerFolder, InstalledDataBesideTheProgram) {
    EXPECT_EQ(installedDataFolder("/usr/bin", "tovanix"), fs::path("/usr/share/tovanix"));
    EXPECT_EQ(installedDataFolder("/home/ann/.local/bin/", "zentaro"), fs::path("/home/ann/.local/share/zentaro"));
}
