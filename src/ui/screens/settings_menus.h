#pragma once
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

#include "core/app_state.h"

class QAction;
class QMenu;
class QMenuBar;

namespace zentaro {

class ShellContext;

// The Options and Settings menus of the game screens: kind of game, sound, hint delay and
// flask graphics, with check marks that mirror the program state.
class SettingsMenus final : public QObject {
    Q_OBJECT
public:
    struct Config {
        QString time_trial_caption = QCoreApplication::translate("zentaro::SettingsMenus", "Time Trial Game");
        bool combat_item = true;
        QString combat_caption = QCoreApplication::translate("zentaro::SettingsMenus", "Combat !  Two Player Game");
        bool hint_delay_menu = true;
        bool hint_delay_reopens = false;  // a new hint delay starts a fresh game at once
        // Asked before combat is chosen; false keeps the kind of game as it is.
        std::function<bool()> combat_allowed;
    };
    // `reopen` closes the screen and opens it afresh (a new game of the chosen kind);
    // `flask_changed` shows or hides the screen's flask at once.
    SettingsMenus(QMenuBar* bar, ShellContext& context, Config config, std::function<void()> reopen,
                  std::function<void(bool)> flask_changed);

    // Check marks from the program state.
    void syncFromState();

    QAction* ten_problem_item = nullptr;
    QAction* time_trial_item = nullptr;
    QAction* combat_item = nullptr;  // null where the screen has no combat game
    QAction* sound_on_item = nullptr;
    QAction* sound_off_item = nullptr;
    std::array<QAction*, kHintDelayItems> hint_delay_items{};  // all null without the Hint Delay menu
    QAction* flask_on_item = nullptr;
    QAction* flask_off_item = nullptr;
    // Settings > Size: 100 %, 125 %, 150 %, 200 %, "Fit screen"; used from the next start.
    QMenu* size_menu = nullptr;
    std::array<QAction*, 5> size_items{};
    // Settings > Language: the system's, or English, Deutsch, Español; used from the next start.
    QMenu* language_menu = nullptr;
    std::array<QAction*, 4> language_items{};
    // Settings > Class Folder...: the account's class folder, used from the next start.
    QAction* class_folder_item = nullptr;
    QMenu* options_menu = nullptr;
    QMenu* settings_menu = nullptr;

signals:
    // The player picked a hint delay; the program state already holds it.
    void hintDelayChanged(int seconds);

private:
    void chooseKind(GameKind kind);
    void addSizeMenu();
    void chooseSize(int choice);
    void addLanguageMenu();
    void chooseLanguage(const std::string& choice);
    void chooseClassFolder();
    ShellContext& context_;
    std::function<void()> reopen_;
    std::function<void(bool)> flask_changed_;
};

} // namespace zentaro
