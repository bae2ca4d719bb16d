/*
 * Lays out the status bar as plain labels on the board: a picture label across the bottom 34
 * pixels, six caption labels in a row on top of it, and a warning label just above. The captions
 * share one bold white font; only the score is tinted yellow.
 */
#include "ui/kit/status_bar.h"

#include "ui/kit/board_pictures.h"
#include "ui/kit/ui_helpers.h"
#include "core/game_record_writer.h"

#include <QLabel>

namespace zentaro {

StatusBar StatusBar::build(QWidget* board, QSize board_size) {
    constexpr int kHeight = 34;
    const int top = board_size.height() - kHeight;
    StatusBar bar;
    bar.image = makeLabel(board, "status_bar_image", QString(), QRect(0, top, board_size.width(), kHeight),
                          arialFont(11, true));
    bar.image->setPixmap(pictures::statusBar(bar.image->size()));
    const QFont f = arialFont(11, true);
    const QColor white(255, 255, 255);
    auto item = [&](const char* name, int left, int width) {
        return makeLabel(board, name, QString(), QRect(left, top + 2, width, 30), f, white);
    };
    // Each caption starts 4 pixels after the previous one ends: 10 + 76 = 86, so the next sits at
    // 90, then 236, 390, 522 and 626.
    bar.game_level = item("game_level_label", 10, 76);
    bar.problem_number = item("Problem_number_label", 90, 142);
    bar.average_score = item("average_score_label", 236, 150);
    bar.time_bonus = item("time_bonus", 390, 128);
    bar.score = item("score_label", 522, 100);
    bar.total_game_score = item("total_game_score_label", 626, 132);
    setTextColour(bar.score, QColor(255, 255, 120));
    bar.score_not_saved = makeLabel(board, "score_not_saved_label", shownRecordText(kScoreNotSavedText),
                                    QRect(8, top - 30, board_size.width() - 16, 26), arialFont(11, true),
                                    QColor(170, 0, 0), Qt::AlignCenter);
    setFill(bar.score_not_saved, QColor(255, 255, 210));
    bar.score_not_saved->hide();
    return bar;
}

} // namespace zentaro
