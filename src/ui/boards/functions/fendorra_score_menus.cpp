/*
 * Builds the score screen's menus: a Help menu whose items open glossary topics or an About box,
 * and an Exit action placed directly on the menu bar. Each item is wired to a lambda that works
 * through the screen's ShellContext, so the menus hold no state of their own.
 */
#include "ui/boards/functions/fendorra_score_menus.h"

#include "ui/boards/functions/fendorra_glossary.h"
#include "ui/screens/main_screen.h"
#include "ui/screens/shell_context.h"
#include "ui/boards/sidegame/definitions_form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zentaro {

void addFendorraScoreMenus(MainScreen& screen) {
    ShellContext& c = screen.context();
    QMenuBar* bar = screen.menuBar();
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName("help_menu");
    // Caption and topic pairs. Each number must be a topic key in the book that fendorraGlossary
    // builds; for example, 17 opens Scoring.
    const std::pair<const char*, int> items[] = {{"Instructions", 16},
                                                 {"Scoring", 17},
                                                 {"Combat! Game Instructions", 21},
                                                 {"Why Play?", 18},
                                                 {"Game Tips and Strategies", 20}};
    for (const auto& [caption, topic] : items) {
        QAction* a = help->addAction(QString::fromLatin1(caption));
        a->setObjectName("help_item");
        // Passing &screen as the context object makes Qt drop the connection when the screen is
        // destroyed, so the captured references are not used after that.
        QObject::connect(a, &QAction::triggered, &screen, [&c, &screen, topic] {
            DefinitionsForm::open(c, fendorraGlossary(), topic, &screen);
        });
    }
    QAction* about = help->addAction(QStringLiteral("About Fendorra"));
    about->setObjectName("about_item");
    QObject::connect(about, &QAction::triggered, &screen, [&c] {
        c.dialogs.message(Dialogs::Icon::information, QString::fromStdString(c.profile.about_title),
                          QString::fromStdString(c.profile.about_text));
    });
    // addAction on the bar itself gives a top-level item that fires at once, with no dropdown.
    QAction* exitItem = bar->addAction(QStringLiteral("&Exit"));
    exitItem->setObjectName("exit_item");
    QObject::connect(exitItem, &QAction::triggered, &screen, [&c] { c.confirmQuit(false); });
}

} // namespace zentaro
