#include "core/class_folder.h"
#include "ui/screens/settings_menus.h"
#include "shell_fixture.h"
#include "zentaro_profile.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace zentaro;
using namespace zentaro::testing;
namespace fs = std::filesystem;

namespace {

// The account's settings go to a folder of this test's own, set before Qt first reads it.
struct ConfigHome {
    fs::path root;
    ConfigHome() {
        char tmpl[] = "/tmp/zentaro-menu-settings-XXXXXX";
        if (!::mkdtemp(tmpl)) std::abort();
        root = tmpl;
        ::setenv("XDG_CONFIG_HOME", (root / "user").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (root / "system").c_str(), 1);
    }
    ~ConfigHome() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};
const ConfigHome g_config;

struct MenuWindow {
    explicit MenuWindow(ShellContext& c) : menus(window.menuBar(), c, SettingsMenus::Config{}, {}, {}) {
        window.resize(400, 300);
        window.show();
        window.activateWindow();
    }
    QMainWindow window;
    SettingsMenus menus;
};

} // namespace

// Settings > Class Folder... is reached with the keyboard (Alt+S, then C), opens the chooser
// at the folder in use, stores the choice for the account and says it counts from the next
// start; cancelling changes nothing.
TEST(ClassFolderMenu, ChosenByKeyboardAndStoredForTheNextStart) {
    ShellFixture f(zentaroProfile());
    f.context.class_folder = "/srv/class-now";
    MenuWindow host(f.context);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    EXPECT_EQ(host.menus.class_folder_item->text(), QStringLiteral("&Class Folder..."));
    EXPECT_EQ(host.menus.class_folder_item->parent(), host.menus.settings_menu);

    f.dialogs.folder_answer = QStringLiteral("/srv/class 7b");
    QTest::keyClick(&host.window, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(host.menus.settings_menu->isVisible());
    QTest::keyClick(host.menus.settings_menu, Qt::Key_C);
    QTRY_COMPARE(f.dialogs.folder_asked_from, QStringLiteral("/srv/class-now"));
    ASSERT_EQ(f.dialogs.shown.size(), 2u);
    EXPECT_EQ(f.dialogs.shown[1].title, QStringLiteral("Class Folder"));
    EXPECT_EQ(f.dialogs.shown[1].text,
              QStringLiteral("From the next time the game starts, results are kept in the class folder /srv/class 7b."));
    const char* args[] = {"zentaro"};
    EXPECT_EQ(classFolderSetting(1, args), fs::path("/srv/class 7b"));
    EXPECT_EQ(f.context.class_folder, fs::path("/srv/class-now"));  // this run keeps its folder

    f.dialogs.shown.clear();
    f.dialogs.folder_answer.clear();
    host.menus.class_folder_item->trigger();
    EXPECT_EQ(f.dialogs.shown.size(), 1u);  // the chooser only
    EXPECT_EQ(classFolderSetting(1, args), fs::path("/srv/class 7b"));
}
