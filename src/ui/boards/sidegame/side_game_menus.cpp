/*
 * Builds a side game screen's menu bar. It creates the settings menus with this program's captions
 * and its combat check, then a Help menu whose items and Glossary submenu open DefinitionsForm
 * topics from the program's book. An About item and Exit follow. The lambdas capture the screen,
 * the context and the setup by reference, so those must live as long as the menus do.
 */
#include "ui/boards/sidegame/side_game_menus.h"

#include "play/flask_widget.h"
#include "ui/boards/sidegame/definitions_form.h"
#include "ui/boards/sidegame/side_game_screen.h"
#include "ui/screens/settings_menus.h"
#include "ui/screens/shell_context.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace zentaro {

namespace {
struct SideGameMenusTexts {
    Q_DECLARE_TR_FUNCTIONS(SideGameMenusTexts)
};
} // namespace

void SideGameMenus::build(SideGameScreen& screen, const SideHelp& help) {
    ShellContext& context = screen.context();
    const SideGameSetup& setup = screen.setup();
    // open(topic) makes the slot for one menu item. Each slot holds a copy of the book pointer, so
    // the book must outlive the menus.
    const auto open = [&screen, &context, book = help.book](int topic) {
        return [&screen, &context, book, topic] { DefinitionsForm::open(context, *book, topic, &screen); };
    };

    SettingsMenus::Config config;
    config.time_trial_caption = SideGameMenusTexts::tr("Time Trial Game");
    config.combat_caption = SideGameMenusTexts::tr("Combat! Two Players");
    config.hint_delay_menu = help.hint_delay_menu;
    config.hint_delay_reopens = help.hint_delay_menu;
    // Combat is allowed when the setup makes it available. Otherwise the refusal message is shown
    // and the choice is refused.
    config.combat_allowed = [&context, &setup] {
        if (setup.combat_available) return true;
        context.dialogs.message(Dialogs::Icon::information, setup.combat_refused_title, setup.combat_refused_text);
        return false;
    };
    settings_ = new SettingsMenus(
        screen.menuBar(), context, config, [&screen] { screen.reopen(); },
        [&screen](bool on) {
            const SideGame& game = screen.game();
            screen.controller().flaskWidget()->setVisible(on && (game.revealing() || game.problemIndex() == 0));
        });

    help_ = screen.menuBar()->addMenu(SideGameMenusTexts::tr("&Help"));
    help_->setObjectName("help_menu");
    for (const SideMenuItem& item : help.help) {
        // Captions are translated under the glossary context, where they are marked.
        QAction* a = help_->addAction(QCoreApplication::translate(kGlossaryContext, item.caption));
        a->setObjectName("help_item");
        QObject::connect(a, &QAction::triggered, &screen, open(item.topic));
    }
    // The Glossary submenu is left out when the program lists no terms.
    if (!help.glossary.empty()) {
        auto* glossary = new QMenu(SideGameMenusTexts::tr("&Glossary"), &screen);
        glossary->setObjectName("glossary_menu");
        for (const SideMenuItem& item : help.glossary) {
            QAction* a = glossary->addAction(QCoreApplication::translate(kGlossaryContext, item.caption));
            a->setObjectName("glossary_item");
            // The topic number is also stored on the action as its "index" property.
            a->setProperty("index", item.topic);
            QObject::connect(a, &QAction::triggered, &screen, open(item.topic));
        }
        help_->addMenu(glossary);
    }
    QAction* about = help_->addAction(SideGameMenusTexts::tr("About %1").arg(setup.program_name));
    about->setObjectName("about_item");
    QObject::connect(about, &QAction::triggered, &screen, [&context, &setup] {
        // The About text comes from the context's profile, converted from std::string.
        context.dialogs.message(Dialogs::Icon::information, SideGameMenusTexts::tr("About %1").arg(setup.program_name),
                                QString::fromStdString(context.profile.about_text));
    });
    QAction* exit_item = screen.menuBar()->addAction(SideGameMenusTexts::tr("&Exit"));
    exit_item->setObjectName("exit_item");
    QObject::connect(exit_item, &QAction::triggered, &screen, [&context] { context.confirmQuit(false); });
}

} // namespace zentaro
