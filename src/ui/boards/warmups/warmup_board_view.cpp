// The ways the warm-up board changes: a problem cleared, a pop revealed, the signs, the
// chalk board, the start button and the instruction line.
#include "ui/boards/warmups/warmup_board_view.h"

#include "ui/boards/warmups/warmup_texts.h"
#include "ui/kit/board_pictures.h"
#include "ui/kit/ui_helpers.h"
#include "games/warmups/warmup_rules.h"

#include <QFrame>
#include <QLabel>

namespace zentaro {

namespace {
// A sign that stands alone sits at kFoundSignPlace. In the advanced block, the signs take the four
// corners in plus, minus, times, divide order, so plus and minus form the left column.
constexpr QPoint kFoundSignPlace(270, 50);
constexpr QPoint kBlockPlaces[4] = {{245, 33}, {245, 66}, {298, 33}, {298, 66}};

// Turns an int into a std::array index. Callers pass 0 to 6, or op - 1.
std::size_t at(int i) { return static_cast<std::size_t>(i); }
} // namespace

// Null-safe. It reads the widget's own hidden flag, so it stays true for a shown widget while the
// board itself is off screen.
bool WarmupBoardView::shown(const QWidget* w) { return w && !w->isHidden(); }

void WarmupBoardView::refreshNames() {
    for (GameButton* square : squares) square->refreshName();
}

// Squares 0 and 1 are the given numbers and 2 to 6 are the choices; only the choices get the
// no-drop pointer until openChoices. red_x is checked for null because only slots 2 to 6 hold
// crosses. The signs are placed before they are hidden, so each reappears in the right layout.
void WarmupBoardView::clearForProblem(bool basic) {
    hideChalkRows();
    equal_sign->hide();
    for (int i = 0; i < 7; ++i) {
        squares[at(i)]->hide();
        backgrounds[at(i)]->hide();
        if (red_x[at(i)]) red_x[at(i)]->hide();
    }
    yellow_frame->hide();
    answer_square->hide();
    answer_background->hide();
    for (int i = 0; i < 7; ++i) paintSquare(i);
    for (int i = 2; i < 7; ++i) setPointer(squares[at(i)], Pointer::no_drop);
    correct_image->hide();
    answer_square->setText(QStringLiteral("?"));
    placeSignsInBlock(basic);
    for (QLabel* sign : signs) sign->hide();
}

void WarmupBoardView::paintSquare(int square) {
    // Only squares 0 and 1 count as given.
    const bool given = square < 2;
    squares[at(square)]->setFill(given ? colours::green : colours::magenta);
    squares[at(square)]->setCaptionColour(given ? colours::blue : colours::yellow);
}

void WarmupBoardView::showPopped(int square, int value) {
    GameButton* s = squares[at(square)];
    s->setText(QString::number(value));
    // The background is shown first and the square raised after it, so the number stays on top.
    backgrounds[at(square)]->show();
    s->show();
    s->raise();
}

void WarmupBoardView::showSign(int op) {
    signOf(op)->show();
    signOf(op)->raise();
}

void WarmupBoardView::showEqualSign() { equal_sign->show(); }

void WarmupBoardView::showQuestionMark() {
    answer_square->setText(QStringLiteral("?"));
    answer_background->show();
    answer_square->show();
    answer_square->raise();
}

void WarmupBoardView::openChoices() {
    for (int i = 2; i < 7; ++i) setPointer(squares[at(i)], Pointer::hand);
    setTextColour(answer_square, colours::yellow);
    setFill(answer_square, colours::magenta);
}

void WarmupBoardView::markWrong(int square) {
    QLabel* cross = red_x[at(square)];
    const QWidget* s = squares[at(square)];
    // The cross sits 9 pixels left of and 16 pixels above its square: a square at (300, 200) puts
    // it at (291, 184). It expects a choice index from 2 to 6.
    cross->move(s->x() - 9, s->y() - 16);
    cross->show();
    cross->raise();
}

void WarmupBoardView::hideChoice(int square) {
    squares[at(square)]->hide();
    backgrounds[at(square)]->hide();
    // The cross is dereferenced without a check, so this is meant for choices 2 to 6.
    red_x[at(square)]->hide();
}

void WarmupBoardView::hideChoices() {
    for (int i = 2; i < 7; ++i) hideChoice(i);
    yellow_frame->hide();
}

void WarmupBoardView::showCorrect() {
    correct_image->show();
    correct_image->raise();
}

void WarmupBoardView::showChalkBoard() {
    chalk_board->show();
    chalk_board->raise();
}

void WarmupBoardView::writeChalkRow(int row, int first, int op, int second, int value) {
    // Rows outside 0 to 3 are ignored. The other positions come from chalkRowPlaces, which uses
    // the row, the first number and the value.
    if (row < 0 || row > 3) return;
    const ChalkRow& r = chalk_rows[at(row)];
    const ChalkRowPlaces places = chalkRowPlaces(row, first, value);
    r.first->setText(QString::number(first));
    r.operation->setText(QString::fromLatin1(operationSign(op)));
    r.second->setText(QString::number(second));
    r.answer->setText(QString::number(value));
    r.first->move(places.first_left, places.top);
    r.operation->move(places.sign_left, places.top);
    r.second->move(places.second_left, places.top);
    r.equal->move(places.equal_left, places.top);
    r.answer->move(places.answer_left, places.top);
    r.setVisible(true);
}

void WarmupBoardView::hideChalkRows() {
    for (const ChalkRow& row : chalk_rows) row.setVisible(false);
}

void WarmupBoardView::placeSignsInBlock(bool basic) {
    // The basic layout stacks all four signs at the single place; the advanced one spreads them
    // into the block.
    for (int op = 1; op <= 4; ++op) signOf(op)->move(basic ? kFoundSignPlace : kBlockPlaces[op - 1]);
}

void WarmupBoardView::showOnlySign(int op) {
    // Only the chosen sign is moved to the single place and shown; an op outside 1 to 4 leaves all
    // four hidden.
    for (int o = 1; o <= 4; ++o) {
        if (o == op) {
            signOf(o)->move(kFoundSignPlace);
            showSign(o);
        } else {
            signOf(o)->hide();
        }
    }
}

void WarmupBoardView::restoreSigns(const std::array<bool, 4>& found, int answer_operation, bool basic) {
    placeSignsInBlock(basic);
    // A sign stays hidden if its operation was found or it is the answer's operation. For example,
    // with only plus found and answer operation 3, just minus and divide show.
    for (int op = 1; op <= 4; ++op) signOf(op)->setVisible(!found[at(op - 1)] && op != answer_operation);
    answer_square->setText(QStringLiteral("?"));
}

void WarmupBoardView::setStartVisible(bool on) {
    start_panel->setVisible(on);
    start_button->setVisible(on);
    // Nothing is raised or focused when the button is hidden. When it is shown, focus lets Enter
    // and Space reach it.
    if (!on) return;
    start_panel->raise();
    start_button->raise();
    start_button->setFocus();
}

void WarmupBoardView::setStartCaption(const QString& text) {
    start_button->setCaption(text, arialFont(12, true), start_button->captionColour());
}

void WarmupBoardView::setStartBlink(bool black) {
    start_button->setCaptionColour(black ? colours::black : colours::yellow);
}

QString WarmupBoardView::say(const QString& text, bool opaque) {
    instruction->setText(text);
    // An opaque line gets a pale yellow fill; otherwise the background fill is turned off and the
    // board shows through.
    if (opaque) setFill(instruction, QColor(255, 255, 140));
    else instruction->setAutoFillBackground(false);
    instruction->show();
    instruction->raise();
    // While the correct picture is up, the spoken text gets "Correct!" in front, so callers must
    // show that picture before calling say.
    return shown(correct_image) ? WarmupBoardTexts::tr("Correct! %1").arg(text) : text;
}

} // namespace zentaro
