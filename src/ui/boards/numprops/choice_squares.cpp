/*
 * Builds and drives the cube (square 0) and the five purple choice squares, each with a back
 * plate, plus a red cross per choice and two yellow frames. A purple square's pointer shape is its
 * only pickable state: setClickable writes it, while clickable and the hover frame read it back.
 * Each problem runs reset, then pop per square during the reveal, then markWrong, hideChoices or
 * frameRight after picks. name refreshes what a screen reader hears after each change. Every click
 * is emitted as squareClicked(k), pickable or not, and the receiver decides what it means.
 */
#include "choice_squares.h"

#include "ui/boards/numprops/riddle_panel.h"
#include "ui/boards/sidegame/side_game_widgets.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/click_label.h"
#include "ui/kit/key_map.h"
#include "ui/kit/ui_helpers.h"

#include <QFrame>
#include <QLabel>

namespace zentaro {

namespace {

const QColor kCubeText(0, 0, 255);
const QColor kCubeFill(0, 255, 0);
const QColor kSquareText(255, 255, 0);
const QColor kSquareFill(255, 0, 255);

// The cube at the start of each problem; the riddle panel widens it.
constexpr QRect kCube = RiddlePanel::kCube;
// The five purple squares, left to right.
constexpr int kSquareTop = 128;
constexpr int kSquareWidth = 56;
constexpr int kSquareHeight = 44;
constexpr int kSquareLefts[5] = {150, 230, 310, 390, 470};

void setColours(QLabel* l, const QColor& text, const QColor& fill) {
    l->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px;").arg(text.name(), fill.name()));
}

std::size_t at(int k) { return static_cast<std::size_t>(k); }

} // namespace

ChoiceSquares::ChoiceSquares(QWidget* b, QObject* parent) : QObject(parent) {
    setObjectName("choice_squares");
    for (int k = 0; k < 6; ++k) {
        auto* bg = new QLabel(b);
        bg->setObjectName("puzzle_square_background");
        bg->setProperty("index", k);
        bg->hide();
        puzzle_square_background[at(k)] = bg;
        auto* sq = new ClickLabel(b);
        sq->setObjectName("puzzle_square");
        sq->setProperty("index", k);
        sq->setAlignment(Qt::AlignCenter);
        // Only the cube wraps its text, since on riddle levels its own text is read back as its
        // name.
        sq->setWordWrap(k == 0);
        setAccessibleSilent(bg);
        sq->hide();
        puzzle_square[at(k)] = sq;
        // Clicks are passed on even for unpickable squares, so the receiver can answer them with a
        // beep and a message.
        connect(sq, &ClickLabel::clicked, this, [this, k] { emit squareClicked(k); });
        connect(sq, &ClickLabel::pressed, this, [this, k] {
            if (k == 0 || pointerOf(puzzle_square[at(k)]) != Pointer::hand) return;
            const QLabel* bgk = puzzle_square_background[at(k)];
            const QLabel* sqk = puzzle_square[at(k)];
            // The hover frame takes its width from the back, 1 inside each side, and its height
            // from the square, 4 beyond top and bottom. For square 1 (back 147, 117, 62, 58;
            // square 150, 128, 56, 44) it is 148, 124, 60 by 52.
            puzzle_square_yellow->setGeometry(bgk->x() + 1, sqk->y() - 4, bgk->width() - 2, sqk->height() + 8);
            puzzle_square_yellow->show();
            puzzle_square_yellow->raise();
        });
        connect(sq, &ClickLabel::leftArea, this, [this] { puzzle_square_yellow->hide(); });
    }
    place(0, kCube);
    for (int k = 1; k <= 5; ++k) place(k, QRect(kSquareLefts[k - 1], kSquareTop, kSquareWidth, kSquareHeight));
    for (int k = 1; k <= 5; ++k) {
        auto* x = new QLabel(b);
        x->setObjectName("Big_red_X");
        x->setProperty("index", k);
        x->setGeometry(kSquareLefts[k - 1] - 9, kSquareTop - 16, 70, 70);
        x->setPixmap(side_pictures::redCross(QSize(70, 70)));
        // Clicks pass through the cross to the square beneath, so a crossed choice still reports
        // its clicks.
        x->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The square's name says it was wrong.
        setAccessibleSilent(x);
        x->hide();
        Big_red_X[at(k)] = x;
    }
    // The purple squares are answered from the keyboard too; the cube is only read.
    for (int k = 1; k <= 5; ++k) {
        puzzle_square[at(k)]->makeControl([this, k] { return squareName(k); });
        setKeyTip(puzzle_square[at(k)], QString::number(k));
    }
    const AnswerFrames frames = makeAnswerFrames(b);
    puzzle_square_yellow = frames.pick;
    puzzle_square_yellow_combat = frames.combat;
}

void ChoiceSquares::place(int k, const QRect& r) {
    // Each back sits 3 left of and 11 above its square; the cube's is 60 wide.
    const int width = k == 0 ? 60 : r.width() + 6;
    QLabel* bg = puzzle_square_background[at(k)];
    puzzle_square[at(k)]->setGeometry(r);
    bg->setGeometry(r.left() - 3, r.top() - 11, width, r.height() + 14);
    bg->setPixmap(side_pictures::plate(bg->size(), QColor(30, 30, 60)));
}

void ChoiceSquares::reset() {
    puzzle_square_yellow_combat->hide();
    puzzle_square_yellow->hide();
    for (int k = 0; k < 6; ++k) {
        puzzle_square[at(k)]->hide();
        puzzle_square_background[at(k)]->hide();
    }
    for (int k = 1; k <= 5; ++k) Big_red_X[at(k)]->hide();
    place(0, kCube);
    QLabel* cube = puzzle_square[0];
    cube->setContentsMargins(0, 0, 0, 0);
    cube->setFont(arialFont(30));
    cube->setText(QStringLiteral("?"));
    setColours(cube, kCubeText, kCubeFill);
    for (int k = 1; k <= 5; ++k) {
        setColours(puzzle_square[at(k)], kSquareText, kSquareFill);
        puzzle_square[at(k)]->setFont(arialFont(18, true));
    }
    // Until the reveal ends the choices cannot be picked, whatever the last problem left.
    setClickable(false);
}

void ChoiceSquares::pop(int k) {
    puzzle_square_background[at(k)]->show();
    puzzle_square[at(k)]->show();
    puzzle_square[at(k)]->raise();
}

void ChoiceSquares::setClickable(bool on) {
    // The pointer is the pickable state itself: hand means pickable, no-drop means not. The cube's
    // pointer is never touched, so clickable(0) stays false.
    for (int k = 1; k <= 5; ++k) setPointer(puzzle_square[at(k)], on ? Pointer::hand : Pointer::no_drop);
}

bool ChoiceSquares::clickable(int k) const { return k != 0 && pointerOf(puzzle_square[at(k)]) == Pointer::hand; }

void ChoiceSquares::markWrong(int k) {
    Big_red_X[at(k)]->show();
    Big_red_X[at(k)]->raise();
}

void ChoiceSquares::hideChoices() {
    for (int k = 1; k <= 5; ++k) {
        puzzle_square[at(k)]->hide();
        puzzle_square_background[at(k)]->hide();
        Big_red_X[at(k)]->hide();
    }
}

void ChoiceSquares::frameRight(int k) {
    // The frame is the back grown by 2 on each side. Round square 1's back at (147, 117, 62, 58)
    // it spans (145, 115, 66, 62).
    puzzle_square_yellow_combat->setGeometry(puzzle_square_background[at(k)]->geometry().adjusted(-2, -2, 2, 2));
    puzzle_square_yellow_combat->show();
    puzzle_square_yellow_combat->raise();
}

void ChoiceSquares::name(bool riddle) {
    QLabel* cube = puzzle_square[0];
    if (!riddle) cube->setAccessibleName(tr("number %1").arg(cube->text()));
    else cube->setAccessibleName(cube->text().isEmpty() ? tr("riddle") : cube->text());
    for (int k = 1; k <= 5; ++k) puzzle_square[at(k)]->refreshAccessibleName();
}

QString ChoiceSquares::squareName(int k) const {
    const QString value = puzzle_square[at(k)]->text();
    // Visibility is tested against the parent rather than the screen, so a cross counts even while
    // the board is hidden. A crossed square 3 showing 12 reads "choice 3 of 5: 12, wrong".
    if (Big_red_X[at(k)]->isVisibleTo(Big_red_X[at(k)]->parentWidget())) return tr("choice %1 of 5: %2, wrong").arg(k).arg(value);
    return tr("choice %1 of 5: %2").arg(k).arg(value);
}

} // namespace zentaro
