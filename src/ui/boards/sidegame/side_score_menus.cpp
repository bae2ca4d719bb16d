/*
 * Fills a main screen's menu bar from a SideScoreMenus description: an optional Level menu, a Help
 * menu and an Exit action. Level items set the game code and reopen the game screen. Help items
 * open glossary topics, and the last Help item shows the About message. Every lambda captures the
 * shell context and the screen by reference, and each is connected with the screen as its
 * receiver, so the connections end when the screen is destroyed.
 */
#include "ui/boards/sidegame/side_score_menus.h"

#include "ui/screens/main_screen.h"
#include "ui/screens/shell_context.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace zentaro {

namespace {
// Gives a translation context to the fixed captions Level, Help and Exit. The captions that come
// from the description are translated under other contexts.
struct SideScoreMenusTexts {
    Q_DECLARE_TR_FUNCTIONS(SideScoreMenusTexts)
};
} // namespace

void addSideScoreMenus(MainScreen& screen, const SideScoreMenus& menus) {
    ShellContext& c = screen.context();
    QMenuBar* bar = screen.menuBar();
    if (!menus.levels.empty()) {
        QMenu* level = bar->addMenu(SideScoreMenusTexts::tr("&Level"));
        level->setObjectName("level_menu");
        // Item i stands for game_code i - 1. Three items, for example, give codes -1, 0 and 1, and
        // the item matching the current code starts checked.
        for (int i = 0; i < static_cast<int>(menus.levels.size()); ++i) {
            QAction* a = level->addAction(QCoreApplication::translate("SideScoreMenus", menus.levels[static_cast<std::size_t>(i)]));
            a->setObjectName("level_item");
            a->setProperty("index", i);
            a->setCheckable(true);
            a->setChecked(c.state.game_code == i - 1);
            // The game code is written before the game screen is opened, so that screen starts at
            // the chosen level.
            QObject::connect(a, &QAction::triggered, &screen, [&c, i] {
                c.state.game_code = i - 1;
                c.open(ScreenId::game);
            });
        }
    }
    QMenu* help = bar->addMenu(SideScoreMenusTexts::tr("&Help"));
    help->setObjectName("help_menu");
    // The glossary function pointer is copied into each lambda, so the glossary is fetched on each
    // click rather than here.
    const GlossaryBook& (*glossary)() = menus.glossary;
    for (const auto& [caption, topic] : menus.help_topics) {
        QAction* a = help->addAction(QCoreApplication::translate(kGlossaryContext, caption));
        a->setObjectName("help_item");
        // The init-capture `topic = topic` copies the structured binding's value into the lambda.
        QObject::connect(a, &QAction::triggered, &screen, [&c, &screen, glossary, topic = topic] {
            DefinitionsForm::open(c, glossary(), topic, &screen);
        });
    }
    QAction* about = help->addAction(QCoreApplication::translate("SideScoreMenus", menus.about));
    about->setObjectName("about_item");
    QObject::connect(about, &QAction::triggered, &screen, [&c] {
        c.dialogs.message(Dialogs::Icon::information, QString::fromStdString(c.profile.about_title),
                          QString::fromStdString(c.profile.about_text));
    });
    // Exit sits directly on the bar rather than inside a menu.
    QAction* exitItem = bar->addAction(SideScoreMenusTexts::tr("&Exit"));
    exitItem->setObjectName("exit_item");
    QObject::connect(exitItem, &QAction::triggered, &screen, [&c] { c.confirmQuit(false); });
}

} // namespace zentaro
