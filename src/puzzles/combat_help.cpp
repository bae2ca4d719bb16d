/*
 * Builds the Combat game's instructions window. combatInstructionsText supplies the wording as one
 * string, and makeCombatHelpWindow sets it under a heading with an OK button in a fixed-size
 * window that opens over the screen and destroys itself when closed.
 */
#include "puzzles/combat_help.h"

#include "puzzles/puzzle_screen_widgets.h"
#include "shell/ui_helpers.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace zentaro {

// Plain text whose paragraphs are split by "\n\n"; the body label in makeCombatHelpWindow
// word-wraps it, so no line breaks are needed inside a paragraph.
QString combatInstructionsText() {
    return QStringLiteral(
        "Combat is a race for two players at one keyboard, Player P and Player Q.  Both look at the same "
        "problem, and the first player to reach 5 points wins.\n\n"
        "As soon as you see a solution, press your key: Player P presses the \"P\" key and Player Q presses "
        "the \"Q\" key.  The first key pressed takes the turn; the other player's key does nothing until "
        "the turn is over.  Nobody can click a number before pressing his key.\n\n"
        "Once you hold the turn you have 8 seconds to click the first number of your solution, and then "
        "40 seconds to finish it.  The clock stands still while a wrong step waits for you to click it.  "
        "The seconds left are shown in the box beside the numbers and at the bottom of the screen.\n\n"
        "A right answer, or a right UNSOLVABLE claim, wins you a point.  A wrong answer, a wrong claim or "
        "running out of time costs you a point, and points can go below zero.\n\n"
        "Stealing: when the first player fails, the other player has 15 seconds to press his key and try "
        "the same problem.  If he does not, or if he fails too, the first step of a solution is shown and "
        "the problem is over.\n\n"
        "Skip Problem: before either player has pressed his key, or during the steal time, you may click "
        "\"Skip Problem\" to end the problem.  Nobody's points change.\n\n"
        "The game ends when a player reaches 5 points.  Click \"Play Again\" for a new game.  Combat games "
        "are not written into the players' score history.");
}

QWidget* makeCombatHelpWindow(QWidget* screen) {
    // The Qt::Window flag makes a separate top-level window even though `screen` is its parent, so
    // it sits over the screen yet is destroyed with it.
    auto* w = new QWidget(screen, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    w->setObjectName("combat_instructions_form");
    // Closing by OK or by the title bar deletes the widget, so a caller must not keep the returned
    // pointer once the window is closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("Zentaro - Math Edition"));
    setBackground(w, QColor(0, 255, 255));

    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    auto* heading = new QLabel(QStringLiteral("Combat Game Instructions"), w);
    heading->setObjectName("combat_instructions_heading");
    heading->setFont(arialFont(18, true, true));
    setTextColour(heading, QColor(0, 0, 128));
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto* body = new QLabel(combatInstructionsText(), w);
    body->setObjectName("Label1");
    body->setFont(timesFont(12));
    body->setWordWrap(true);
    // A fixed width lets the wrapped text settle at one height, so the sizeHint taken below is
    // final.
    body->setFixedWidth(560);
    layout->addWidget(body);

    auto* ok = new QPushButton(QStringLiteral("OK"), w);
    ok->setObjectName("ok_button");
    ok->setFont(arialFont(12, true));
    ok->setFixedSize(110, 36);
    setPointer(ok, Pointer::hand);
    QObject::connect(ok, &QPushButton::clicked, w, &QWidget::close);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // The size is fixed only after every widget is in the layout; the player cannot resize the
    // window.
    w->setFixedSize(w->sizeHint());
    // With a null `screen` the window is not moved. Otherwise it is centred on the screen's frame:
    // a frame centred at (500, 400) and a 600 x 500 window give a top-left of (200, 150).
    if (screen) {
        const QRect over = screen->frameGeometry();
        w->move(over.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    return w;
}

} // namespace zentaro
