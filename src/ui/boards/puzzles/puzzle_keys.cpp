// Keyboard play and screen readers on a puzzle screen: the key map, the controls' names,
// the focus and the Tab order. Every key presses the control a click would (ClickLabel::press),
// so the click handlers decide, refuse, score and sound exactly as for the mouse.
#include "ui/boards/puzzles/puzzle_keys.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "games/puzzles/game_texts.h"
#include "games/puzzles/combine.h"
#include "play/input_table.h"
#include "play/flask_widget.h"
#include "ui/kit/trail_overlay.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/board_pictures.h"
#include "ui/kit/click_label.h"
#include "ui/screens/main_screen.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace zentaro {

namespace {
constexpr const char* kUndoNames[4] = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "undo the first step"),
                                       QT_TRANSLATE_NOOP("PuzzleBoardTexts", "undo the second step"),
                                       QT_TRANSLATE_NOOP("PuzzleBoardTexts", "undo the third step"),
                                       QT_TRANSLATE_NOOP("PuzzleBoardTexts", "undo the fourth step")};
// A step's answer as a screen reader names it: its value and whether it is still to use.
constexpr const char* kAnswerNames[4] = {QT_TRANSLATE_NOOP("PuzzleBoardTexts", "first step answer %1, %2"),
                                         QT_TRANSLATE_NOOP("PuzzleBoardTexts", "second step answer %1, %2"),
                                         QT_TRANSLATE_NOOP("PuzzleBoardTexts", "third step answer %1, %2"),
                                         QT_TRANSLATE_NOOP("PuzzleBoardTexts", "fourth step answer %1, %2")};
// Two digits typed within this time make one number.
constexpr int kDigitPauseMs = 900;
} // namespace

PuzzleKeys::PuzzleKeys(MainScreen& screen, PuzzleBoardView& view, const PuzzleScreenTable& table,
                       const PuzzleSteps& steps, Hooks hooks)
    : QObject(&screen), screen_(screen), view_(view), table_(table), steps_(steps), hooks_(std::move(hooks)) {}

void PuzzleKeys::install(QMenu* help, QAction* before) {
    // Decorations: plates, covers, press shadows and frames, the flask, the trail.
    for (int s = 0; s < view_.sourceCount(); ++s) {
        const PuzzleBoardView::Source& src = view_.sources[static_cast<std::size_t>(s)];
        setAccessibleSilent(src.background);
        setAccessibleSilent(src.cover);
        setAccessibleSilent(src.click_cover);
        setAccessibleSilent(src.yellow);
        const int index = s;
        src.label->makeControl([this, index] { return sourceName(index); });
        // A press by mouse, Enter or a typed number ends any number being typed.
        connect(src.label, &ClickLabel::pressed, this, [this] {
            if (digit_timer_) digit_timer_->stop();
            typed_digits_.clear();
        });
        setKeyTip(src.label, PuzzleBoardTexts::tr("type its number"));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{view_.answer_square_background, view_.puzzle_square_yellow,
                                                       view_.operation_yellow, view_.bar.image, view_.bottle, view_.trail})
        setAccessibleSilent(w);
    view_.equal_sign_blue->setAccessibleName(PuzzleBoardTexts::tr("equals"));
    for (int k = 1; k <= table_.rows; ++k) {
        PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(k - 1)];
        for (QWidget* w : std::initializer_list<QWidget*>{row.first_cover, row.second_cover, row.first_gray,
                                                           row.second_gray, row.first_cover_shape,
                                                           row.second_cover_shape, row.panel, row.error_dark})
            setAccessibleSilent(w);
        row.equal->setAccessibleName(PuzzleBoardTexts::tr("equals"));
        for (int op = 0; op < 4; ++op)
            row.operation_pictures[static_cast<std::size_t>(op)]->setAccessibleName(spokenOperation(op + 1));
        for (int op = 0; op < 4; ++op) {
            ClickLabel* l = row.operation_labels[static_cast<std::size_t>(op)];
            if (!l) continue;
            l->makeControl([op] { return spokenOperation(op + 1); });
            setKeyTip(l, op == 0   ? QStringLiteral("+")
                         : op == 1 ? QStringLiteral("-")
                         : op == 2 ? PuzzleBoardTexts::tr("x or *")
                                   : QStringLiteral("/"));
        }
        if (row.error_image) {
            row.error_image->makeControl([k] { return puzzleText(kUndoNames[k - 1]); });
            setKeyTip(row.error_image, QStringLiteral("Backspace"));
        }
    }
    // A picture button is named by its caption; the panels behind are only pictures.
    for (QWidget* panel : {view_.start_panel, view_.erase_panel, view_.claim_panel}) setAccessibleSilent(panel);
    setKeyTip(view_.start, QStringLiteral("Enter"));
    setKeyTip(view_.erase, QStringLiteral("Backspace"));
    setKeyTip(view_.first_hint, QStringLiteral("H"));
    if (view_.second_hint) setKeyTip(view_.second_hint, QStringLiteral("H"));
    if (view_.replay) setKeyTip(view_.replay, QStringLiteral("Enter"));
    if (view_.claim) setKeyTip(view_.claim, QStringLiteral("U"));
    view_.overlays.correct->setAccessibleName(PuzzleBoardTexts::tr("Correct!"));
    // Tab reaches the skip button of the two-player game; Space presses it only from there.
    view_.combat_panel->skipButton()->setFocusPolicy(Qt::TabFocus);

    // Tab order: the target, the numbers, each step's choices, answer and undo, then the
    // buttons beside. The target is read, not pressed: Tab reaches it, a click does nothing.
    view_.answer_square->setFocusPolicy(Qt::TabFocus);
    std::vector<QWidget*> order{view_.answer_square};
    for (int s = 0; s < table_.number_count; ++s) order.push_back(view_.sources[static_cast<std::size_t>(s)].label);
    for (int k = 1; k <= table_.rows; ++k) {
        PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(k - 1)];
        for (ClickLabel* l : row.operation_labels)
            if (l) order.push_back(l);
        order.push_back(view_.sources[static_cast<std::size_t>(steps_.answerSource(k))].label);
        if (row.error_image) order.push_back(row.error_image);
    }
    for (GameButton* b : {view_.start, view_.erase, view_.first_hint, view_.second_hint, view_.replay, view_.claim})
        if (b) order.push_back(b);
    order.push_back(view_.combat_panel->skipButton());
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    digit_timer_ = new QTimer(this);
    digit_timer_->setObjectName("digit_timer");
    digit_timer_->setSingleShot(true);
    digit_timer_->setInterval(kDigitPauseMs);
    connect(digit_timer_, &QTimer::timeout, this, [this] { pickTyped(true); });

    installInput(help, before);
    view_.start->setFocus();
}

// One table for every key of the board; each presses the control a click would.
void PuzzleKeys::installInput(QMenu* help, QAction* before) {
    InputTable input;
    if (table_.combat_item) {
        // A buzzer held a moment too long repeats: in a two-player game no key's repeat counts.
        input.add({.matches = [this](const QKeyEvent& e) { return hooks_.combat_game() && e.isAutoRepeat(); },
                   .action = [](const InputTable::Input&) {}});
    }
    input.add(QStringLiteral("Enter"),
              PuzzleBoardTexts::tr("the big button: start, Next Problem, show scores, SEE THIRD STEP, SEE FOURTH STEP"),
              {Qt::Key_Return, Qt::Key_Enter}, [this](const QKeyEvent&) {
                  if (view_.shown(view_.start))
                      view_.start->press();
                  else if (view_.shown(view_.replay))
                      view_.replay->press();
              });
    input.add(
        QStringLiteral("0-9"),
        PuzzleBoardTexts::tr("pick the available number with that value (type two digits quickly for 10 and more)"),
        InputTable::isDigit, [this](const QKeyEvent& e) { onDigitKey(InputTable::digitOf(e)); });
    input.add(PuzzleBoardTexts::tr("Arrow keys"), PuzzleBoardTexts::tr("move between the numbers"),
              {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}, [this](const QKeyEvent& e) {
                  moveAmongNumbers(e.key() == Qt::Key_Left || e.key() == Qt::Key_Up ? -1 : 1);
              });
    input.add(QStringLiteral("+ - * x /"), PuzzleBoardTexts::tr("pick the operation (x or * for times)"),
              {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_X, Qt::Key_Slash}, [this](const QKeyEvent& e) {
                  const int op = e.key() == Qt::Key_Plus    ? 1
                                 : e.key() == Qt::Key_Minus ? 2
                                 : e.key() == Qt::Key_Slash ? 4
                                                            : 3;
                  pressOperationKey(op);
              });
    input.add(QStringLiteral("Backspace"), PuzzleBoardTexts::tr("Erase Entry (or undo a wrong step)"),
              {Qt::Key_Backspace}, [this](const QKeyEvent&) {
                  for (int k = 1; k <= table_.steps_entered; ++k) {
                      const PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(k - 1)];
                      if (view_.shown(row.error_image)) {
                          row.error_image->press();
                          return;
                      }
                  }
                  if (view_.shown(view_.erase)) view_.erase->press();
              });
    input.add(QStringLiteral("H"), PuzzleBoardTexts::tr("SEE HINT, when a hint is on offer"), {Qt::Key_H},
              [this](const QKeyEvent&) {
                  if (view_.shown(view_.first_hint))
                      view_.first_hint->press();
                  else if (view_.shown(view_.second_hint))
                      view_.second_hint->press();
              });
    if (view_.claim) {
        input.add(QStringLiteral("U"), PuzzleBoardTexts::tr("UNSOLVABLE: claim the puzzle cannot be done"), {Qt::Key_U},
                  [this](const QKeyEvent&) {
                      if (view_.shown(view_.claim)) view_.claim->press();
                  });
    }
    if (table_.combat_item) {
        input.add({.keys = QStringLiteral("P / Q"),
                   .does = PuzzleBoardTexts::tr("two-player game: take the turn when you see the answer"),
                   .matches =
                       [this](const QKeyEvent& e) { return hooks_.combat_game() && buzzerOf(e) != CombatPlayer::none; },
                   .once = true,
                   .action =
                       [this](const InputTable::Input& in) {
                           if (in.key) hooks_.buzz(buzzerOf(*in.key));
                       }});
    }
    input.install(screen_, help, before);
}

// The player whose buzzer a key is: P or Q as typed, with or without Shift.
CombatPlayer PuzzleKeys::buzzerOf(const QKeyEvent& e) {
    const QString t = e.text();
    return t.size() == 1 ? CombatGame::playerOfKey(t.at(0).unicode()) : CombatPlayer::none;
}

QString PuzzleKeys::sourceName(int source) const {
    const PuzzleBoardView::Source& s = view_.sources[static_cast<std::size_t>(source)];
    const QString value = s.label->text();
    // The numbers marked for the program's third step are not used yet.
    const bool unused = steps_.green(source) || (view_.shown(s.label) && fillOf(s.label) == colours::darker_green);
    const QString state = unused ? PuzzleBoardTexts::tr("available") : PuzzleBoardTexts::tr("used");
    if (steps_.isSquare(source)) return PuzzleBoardTexts::tr("%1, %2").arg(value, state);
    const int step = source - table_.number_count + 1;
    return puzzleText(kAnswerNames[step - 1]).arg(value, state);
}

// After every tick and key: screen readers hear names that changed, the target is named,
// and the focus never rests on a control that has gone.
void PuzzleKeys::refresh() {
    for (int s = 0; s < view_.sourceCount(); ++s) view_.sources[static_cast<std::size_t>(s)].label->refreshAccessibleName();
    const QString target = view_.shown(view_.answer_square)
                               ? PuzzleBoardTexts::tr("target %1").arg(view_.answer_square->text())
                               : QString();
    if (view_.answer_square->accessibleName() != target) view_.answer_square->setAccessibleName(target);
    const QWidget* focus = screen_.focusWidget();
    if (focus && focus != &screen_ && focus->isVisible()) return;
    focusLikelyControl();
}

// The control a player most likely wants next.
void PuzzleKeys::focusLikelyControl() {
    for (int k = 1; k <= table_.steps_entered; ++k) {
        const PuzzleBoardView::StepRow& row = view_.rows[static_cast<std::size_t>(k - 1)];
        if (view_.shown(row.error_image)) {
            row.error_image->setFocus();
            return;
        }
    }
    if (view_.shown(view_.start)) {
        view_.start->setFocus();
        return;
    }
    for (int s = 0; s < view_.sourceCount(); ++s)
        if (steps_.green(s)) {
            view_.sources[static_cast<std::size_t>(s)].label->setFocus();
            return;
        }
    if (view_.shown(view_.replay)) view_.replay->setFocus();
}

void PuzzleKeys::onDigitKey(int digit) {
    const QString d = QString::number(digit);
    typed_digits_ = digit_timer_->isActive() ? typed_digits_ + d : d;
    digit_timer_->stop();
    auto prefixOfAvailable = [this](const QString& typed) {
        for (int s = 0; s < view_.sourceCount(); ++s)
            if (steps_.green(s) && view_.sources[static_cast<std::size_t>(s)].label->text().startsWith(typed)) return true;
        return false;
    };
    // A digit that no available number continues starts a new number.
    if (typed_digits_ != d && !prefixOfAvailable(typed_digits_)) typed_digits_ = d;
    pickTyped(false);
}

// Picks the number typed so far: at once when no longer available number begins with it,
// otherwise when the pause after the last digit ends (or Enter presses the focused one).
void PuzzleKeys::pickTyped(bool pause_ended) {
    const QString typed = typed_digits_;
    if (typed.isEmpty()) return;
    int exact = -1;
    int exact_used = -1;
    bool longer = false;
    for (int s = 0; s < view_.sourceCount(); ++s) {
        const ClickLabel* l = view_.sources[static_cast<std::size_t>(s)].label;
        if (!view_.shown(l)) continue;
        const bool green = steps_.green(s);
        if (l->text() == typed) {
            if (green && exact < 0) exact = s;
            if (!green && exact_used < 0) exact_used = s;
        } else if (green && l->text().startsWith(typed)) {
            longer = true;
        }
    }
    if (longer && !pause_ended) {
        // Wait for a second digit; the ring shows which number a pause would pick.
        if (exact >= 0) view_.sources[static_cast<std::size_t>(exact)].label->setFocus();
        digit_timer_->start();
        return;
    }
    typed_digits_.clear();
    // A used number is pressed as a click on it would be: refused the same way.
    const int pick = exact >= 0 ? exact : exact_used;
    if (pick < 0) {
        announce(&screen_, PuzzleBoardTexts::tr("There is no %1 on the board.").arg(typed));
        return;
    }
    ClickLabel* label = view_.sources[static_cast<std::size_t>(pick)].label;
    label->setFocus();
    label->press();
    refresh();
}

void PuzzleKeys::moveAmongNumbers(int delta) {
    std::vector<ClickLabel*> shownNumbers;
    for (int s = 0; s < view_.sourceCount(); ++s)
        if (view_.shown(view_.sources[static_cast<std::size_t>(s)].label)) shownNumbers.push_back(view_.sources[static_cast<std::size_t>(s)].label);
    if (shownNumbers.empty()) return;
    const auto at = std::find(shownNumbers.begin(), shownNumbers.end(), screen_.focusWidget());
    const int n = static_cast<int>(shownNumbers.size());
    int i = at == shownNumbers.end() ? (delta > 0 ? 0 : n - 1)
                                     : (static_cast<int>(at - shownNumbers.begin()) + delta + n) % n;
    shownNumbers[static_cast<std::size_t>(i)]->setFocus(Qt::TabFocusReason);
}

void PuzzleKeys::pressOperationKey(int op) {
    for (int k = 1; k <= table_.steps_entered; ++k) {
        ClickLabel* l = view_.rows[static_cast<std::size_t>(k - 1)].operation_labels[static_cast<std::size_t>(op - 1)];
        if (view_.shown(l)) {
            l->press();
            refresh();
            return;
        }
    }
}

} // namespace zentaro
