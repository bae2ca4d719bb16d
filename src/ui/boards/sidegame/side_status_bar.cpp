/*
 * Builds the status strip along the board's foot: a 36-pixel frame with six labels in fixed
 * columns, and it formats the score caption. build writes each label pointer through a table of
 * member addresses, so all six labels are made in the same way. setScore relies on build having
 * run first.
 */
#include "ui/boards/sidegame/side_status_bar.h"

#include "ui/kit/accessibility.h"
#include "core/captions.h"
#include "ui/kit/click_label.h"
#include "ui/kit/ui_helpers.h"

#include <QCoreApplication>
#include <QLabel>

namespace zentaro {

namespace {
const QColor kStatusText(20, 20, 90);
} // namespace

void SideStatusBar::build(QWidget* board, QSize size) {
    // The strip takes the bottom 36 pixels. On a 480-high board it starts at y=444, and the labels
    // sit at y=450, 26 pixels high, leaving 4 pixels below them.
    const int top = size.height() - 36;
    setAccessibleSilent(makeFrame(board, "status_bar", QRect(0, top, size.width(), 36),
                                  QStringLiteral("background: rgb(255,250,220); border-top: 2px solid rgb(20,50,140);")));
    const QFont font = arialFont(10, true);
    struct Slot {
        QLabel** label;
        const char* name;
        int left, width;
    };
    // Each column ends 2 pixels before the next one starts: for example 6+78 is 84 and the next
    // column is at 86. The last column ends at 678.
    const Slot places[] = {
        {&game_level_label, "game_level_label", 6, 78},
        {&Problem_number_label, "Problem_number_label", 86, 124},
        {&average_score_label, "average_score_label", 212, 144},
        {&time_bonus, "time_bonus", 358, 118},
        {&score_label, "score_label", 478, 86},
        {&total_game_score_label, "total_game_score_label", 566, 112},
    };
    for (const Slot& s : places) *s.label = makeLabel(board, s.name, QString(), QRect(s.left, top + 6, s.width, 26), font, kStatusText);
}

void SideStatusBar::setScore(int score) {
    // The caption is translated under the side game screen's context, and the number is formatted
    // by signSlot.
    score_label->setText(QCoreApplication::translate("zentaro::SideGameScreen", "Score %1").arg(QString::fromStdString(signSlot(score))));
}

} // namespace zentaro
