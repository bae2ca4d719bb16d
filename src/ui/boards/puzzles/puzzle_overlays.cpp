/*
 * Builds, shows and speaks the three pictures laid over a puzzle board: the "Correct!" label, the
 * game-over box and the bonus box. build must run first, because every other method uses the label
 * and frame pointers it fills. show and hide go through picture(), which maps an Overlay to its
 * widget and yields null for none, so those calls then do nothing. The show... methods set the
 * texts, put the picture on top and hand one sentence to announce; greet and nameWinner fill the
 * greetings that showGameOver and showBonus read back when they speak.
 */
#include "ui/boards/puzzles/puzzle_overlays.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "ui/boards/puzzles/puzzle_screen_table.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/board_pictures.h"
#include "ui/kit/pictures.h"
#include "ui/kit/ui_helpers.h"
#include "core/captions.h"

#include <QFrame>
#include <QLabel>

namespace zentaro {

// Moves a number's left edge rightward as it has fewer digits, so the three numbers line up on the
// right: 7 starts at 413, 42 at 402, 350 at 392, and 1000 or more at kBonusNumberLeft (381). Any
// negative value is below 10 and gets 413.
int PuzzleOverlays::bonusNumberLeft(int value) {
    if (value < 10) return 413;
    if (value < 100) return 402;
    if (value < 1000) return 392;
    return kBonusNumberLeft;
}

void PuzzleOverlays::build(QWidget* board, const PuzzleScreenTable& table) {
    correct = makeLabel(board, "correct_image", QString(), QRect(table.correct_image, QSize(330, 110)), arialFont(12));
    correct->setPixmap(pictures::correct(correct->size()));
    // Clicks pass through the picture to the board beneath, so a showing "Correct!" never blocks a
    // control.
    correct->setAttribute(Qt::WA_TransparentForMouseEvents);
    correct->hide();

    // The outer frame stays transparent; the inner frame of the same 560 by 230 size carries the
    // gradient and the rounded border.
    game_over = makeFrame(board, "GAME_OVER", QRect(table.game_over, QSize(560, 230)),
                          QStringLiteral("background: transparent;"));
    auto* inner = makeFrame(game_over, "advanced_game_over", QRect(0, 0, 560, 230),
                            QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff7b0,"
                                           " stop:1 #ffc640); border: 4px solid #d05000; border-radius: 26px;"));
    // Starts empty: greet or nameWinner fills it, and showGameOver reads its text back for the
    // spoken sentence.
    well_done = makeLabel(inner, "advanced_well_done_label", QString(), QRect(20, 22, 520, 44), arialFont(22, true),
                          QColor(180, 0, 120));
    makeLabel(inner, "advanced_game_over_label", PuzzleBoardTexts::tr("Game Over "), QRect(20, 90, 400, 80),
              arialFont(40, true), QColor(30, 40, 160));
    auto* face = makeLabel(inner, "happy_face", QString(), QRect(420, 60, 110, 110), arialFont(12));
    face->setPixmap(happyFacePicture(110));
    game_over->hide();

    bonus = makeFrame(board, "hint_bonus_screen", QRect(table.hint_bonus_screen, QSize(580, 300)),
                      QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdff,"
                                     " stop:1 #c8e6ff); border: 4px solid #2050c0; border-radius: 26px;"));
    congratulations = makeLabel(bonus, "congratulations_label", QString(), QRect(24, 16, 532, 40),
                                arialFont(22, true), QColor(200, 0, 120), Qt::AlignCenter);
    auto* bonusText = makeLabel(bonus, "bonus_label",
                                PuzzleBoardTexts::tr("You get a 20 percent bonus because you didn't use any hints!"),
                                QRect(24, 60, 532, 30), arialFont(12, true), QColor(20, 40, 140), Qt::AlignCenter);
    bonusText->setWordWrap(true);
    const QFont lineFont = arialFont(16, true);
    const QColor ink(20, 40, 140);
    makeLabel(bonus, "your_score_label", PuzzleBoardTexts::tr("Your Score:"), QRect(150, 110, 200, 34), lineFont, ink,
              Qt::AlignRight | Qt::AlignVCenter);
    makeLabel(bonus, "plus_label", QStringLiteral("+"), QRect(360, 148, 24, 34), lineFont, ink, Qt::AlignCenter);
    makeLabel(bonus, "your_bonus_label", PuzzleBoardTexts::tr("Your Bonus:"), QRect(150, 148, 200, 34), lineFont, ink,
              Qt::AlignRight | Qt::AlignVCenter);
    makeFrame(bonus, "bonus_line", QRect(360, 190, 100, 3), QStringLiteral("background: rgb(20,40,140);"));
    makeLabel(bonus, "your_new_score_label", PuzzleBoardTexts::tr("Your New Score:"), QRect(150, 200, 200, 34),
              lineFont, ink, Qt::AlignRight | Qt::AlignVCenter);
    // All three numbers start at kBonusNumberLeft showing "0"; showBonus moves each one to the
    // left edge its value needs.
    auto number = [&](const char* name, int top) {
        return makeLabel(bonus, name, QStringLiteral("0"), QRect(kBonusNumberLeft, top, 80, 34), lineFont,
                         QColor(200, 0, 60));
    };
    your_score = number("your_score_number_label", 110);
    your_bonus = number("your_bonus_number_label", 148);
    your_new_score = number("your_new_score_number_label", 200);
    bonus->hide();
}

void PuzzleOverlays::greet(const std::string& first_name) {
    const QString name = QString::fromStdString(first_name);
    setFittedText(congratulations, PuzzleBoardTexts::tr("Congratulations, %1!!!").arg(name));
    setFittedText(well_done, PuzzleBoardTexts::tr("Well Done, %1!!! ").arg(name));
}

// Only the game-over greeting changes; the bonus box keeps the player's own name.
void PuzzleOverlays::nameWinner(const std::string& winner) {
    setFittedText(well_done, PuzzleBoardTexts::tr("Well Done, %1!!! ").arg(QString::fromStdString(winner)));
}

// Raised in this order, the bonus box ends above the game-over box, which ends above "Correct!".
void PuzzleOverlays::raise() {
    correct->raise();
    game_over->raise();
    bonus->raise();
}

QWidget* PuzzleOverlays::picture(Overlay which) const {
    switch (which) {
    case Overlay::correct: return correct;
    case Overlay::bonus: return bonus;
    case Overlay::game_over: return game_over;
    case Overlay::none: break;
    }
    return nullptr;
}

// Raising as well as showing puts the newly shown picture above any other overlay already on view.
void PuzzleOverlays::show(Overlay which) {
    if (QWidget* w = picture(which)) {
        w->show();
        w->raise();
    }
}

void PuzzleOverlays::hide(Overlay which) {
    if (QWidget* w = picture(which)) w->hide();
}

void PuzzleOverlays::showCorrect(const QString& spoken) {
    show(Overlay::correct);
    announce(correct, spoken);
}

// trimmed drops the trailing space of "Well Done, %1!!! "; `more` is joined with no space of its
// own, so the caller supplies any leading space.
void PuzzleOverlays::showGameOver(const QString& more) {
    show(Overlay::game_over);
    announce(game_over, PuzzleBoardTexts::tr("Game Over. %1").arg(well_done->text().trimmed()) + more);
}

void PuzzleOverlays::showBonus(int score, int bonus_points, int total) {
    // The left edge comes from the value, not from the width of the text signSlot makes.
    auto place = [](QLabel* label, int value) {
        label->setText(QString::fromStdString(signSlot(value)));
        label->move(bonusNumberLeft(value), label->y());
        label->show();
    };
    place(your_score, score);
    place(your_bonus, bonus_points);
    place(your_new_score, total);
    show(Overlay::bonus);
    // The sentence is read from the labels after they were set, so it speaks the total exactly as
    // displayed.
    announce(bonus, PuzzleBoardTexts::tr("Game Over. %1 You get a 20 percent bonus because you didn't use any hints! "
                                         "Your New Score: %2")
                        .arg(congratulations->text().trimmed(), your_new_score->text().trimmed()));
}

// Only the bonus number resets; the score and new-score labels keep their last text until the next
// showBonus.
void PuzzleOverlays::clearBonus() { your_bonus->setText(QStringLiteral("0")); }

} // namespace zentaro
