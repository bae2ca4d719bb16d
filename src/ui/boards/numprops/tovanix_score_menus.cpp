/*
 * Builds the score screen's menu bar in three parts: a Level menu of nine checkable items, a Help
 * menu of glossary topics plus the About box, and an Exit action on the bar itself. Every handler
 * captures the shell context by reference, so the context must outlive the screen's actions. The
 * screen is the receiver of each connection, so the handlers go away with it. Choosing a level
 * writes the game code into the shared state first and only then opens the game screen, so that
 * screen starts at the new level.
 */
#include "ui/boards/numprops/tovanix_score_menus.h"

#include "ui/boards/numprops/tovanix_glossary.h"
#include "ui/screens/main_screen.h"
#include "ui/screens/shell_context.h"
#include "ui/boards/sidegame/definitions_form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zentaro {

void addTovanixScoreMenus(MainScreen& screen) {
    ShellContext& c = screen.context();
    QMenuBar* bar = screen.menuBar();
    // The score screen words its level items its own way, as stored.
    static const char* const kLevels[9] = {
        "level one - classify numbers - with clues", "level two - classify numbers - without clues",
        "level three - numbers 1-10 with clues",     "level four - numbers 1-10 without clues",
        "level five - numbers 1-25 with clues",      "level six - numbers 1-25 without clues",
        "level seven - numbers 1-100 with clues",    "level eight - numbers 1-100 without clues",
        "level nine - numbers 1-100 fill in the blank"};
    QMenu* level = bar->addMenu(QStringLiteral("&Level"));
    level->setObjectName("level_menu");
    for (int i = 0; i < 9; ++i) {
        QAction* a = level->addAction(QString::fromLatin1(kLevels[i]));
        a->setObjectName("level_item");
        a->setProperty("index", i);
        a->setCheckable(true);
        // Item i stands for game code i - 1, so the first item matches code -1 and the ninth
        // matches code 7. Only the item whose code equals the current one starts checked.
        a->setChecked(c.state.game_code == i - 1);
        QObject::connect(a, &QAction::triggered, &screen, [&c, i] {
            c.state.game_code = i - 1;
            c.open(ScreenId::game);
        });
    }
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName("help_menu");
    // Each caption opens a fixed topic of the tovanix glossary. The menu keeps this listed order,
    // not the topic order, so topics 17, 21, 18, 19 and 20 appear in that sequence.
    const std::pair<const char*, int> items[] = {{"Scoring", 17},
                                                 {"Combat! Game Instructions", 21},
                                                 {"Why Play?", 18},
                                                 {"Benchmark Numbers", 19},
                                                 {"Game Tips and Strategies", 20}};
    for (const auto& [caption, topic] : items) {
        QAction* a = help->addAction(QString::fromLatin1(caption));
        a->setObjectName("help_item");
        QObject::connect(a, &QAction::triggered, &screen, [&c, &screen, topic] {
            // The form opens on the captured topic number, with the screen passed in as the last
            // argument.
            DefinitionsForm::open(c, tovanixGlossary(), topic, &screen);
        });
    }
    QAction* about = help->addAction(QStringLiteral("About Tovanix"));
    about->setObjectName("about_item");
    QObject::connect(about, &QAction::triggered, &screen, [&c] {
        c.dialogs.message(Dialogs::Icon::information, QString::fromStdString(c.profile.about_title),
                          QString::fromStdString(c.profile.about_text));
    });
    // Exit is added to the bar directly, not to a menu, so it is triggered from the bar itself.
    QAction* exitItem = bar->addAction(QStringLiteral("&Exit"));
    exitItem->setObjectName("exit_item");
    QObject::connect(exitItem, &QAction::triggered, &screen, [&c] { c.confirmQuit(false); });
}

} // namespace zentaro
