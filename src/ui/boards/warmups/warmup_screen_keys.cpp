// Keyboard play and screen readers on the warm-up screen: 1-5 pick a choice by its place,
// Enter is the big button; the choices, the numbers and the button are named for what the
// player needs to know. Keys press the control a click would, so nothing else differs.
#include "ui/boards/warmups/warmup_screen.h"

#include "ui/boards/warmups/warmup_texts.h"
#include "games/puzzles/game_texts.h"
#include "play/flask_widget.h"
#include "ui/kit/accessibility.h"
#include "play/input_table.h"
#include "ui/screens/game_menus.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMenu>

namespace zentaro {

void WarmupScreen::setUpAccess() {
    for (int i = 0; i < 7; ++i) {
        setAccessibleSilent(view_.backgrounds[static_cast<std::size_t>(i)]);
        setAccessibleSilent(view_.red_x[static_cast<std::size_t>(i)]);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{view_.yellow_frame, view_.answer_background, view_.start_panel,
                                                       view_.bottle})
        setAccessibleSilent(w);
    view_.correct_image->setAccessibleName(WarmupBoardTexts::tr("Correct!"));
    view_.equal_sign->setAccessibleName(WarmupBoardTexts::tr("equals"));
    // The given numbers and the signs answer a click with a hint where to click: they are
    // controls as well, so keys and screen readers meet the same answer.
    for (int i = 0; i < 2; ++i) {
        GameButton* given = view_.squares[static_cast<std::size_t>(i)];
        const QString which =
            i == 0 ? WarmupBoardTexts::tr("first number %1") : WarmupBoardTexts::tr("second number %1");
        given->setName([given, which] { return which.arg(given->text()); });
    }
    for (int op = 0; op < 4; ++op) {
        const QString name = spokenOperation(op + 1);
        view_.signs[static_cast<std::size_t>(op)]->makeControl([name] { return name; });
    }
    for (int i = 2; i < 7; ++i) {
        GameButton* choice = view_.choice(i);
        choice->setName([this, i] { return choiceName(i); });
        setKeyTip(choice, QString::number(i - 1));
    }
    setKeyTip(view_.start_button, QStringLiteral("Enter"));
    // Tab order: the question first (its numbers and signs, as they are read), then the
    // choices, then the big button.
    std::vector<QWidget*> order{view_.squares[0]};
    for (ClickLabel* sign : view_.signs) order.push_back(sign);
    for (int i = 1; i < 7; ++i) order.push_back(view_.squares[static_cast<std::size_t>(i)]);
    order.push_back(view_.start_button);
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // One table for keys, clicks and a screen reader's press: each runs the same action.
    using Input = InputTable::Input;
    InputTable input;
    input.add({.keys = QStringLiteral("Enter"),
               .does = WarmupBoardTexts::tr("the big button: start, Next Problem, show scores"),
               .qt_keys = {Qt::Key_Return, Qt::Key_Enter},
               .control = QStringLiteral("start_image"),
               .action = [this](const Input&) { onStartClicked(); }});
    input.add({.keys = QStringLiteral("1-5"),
               .does = WarmupBoardTexts::tr("pick the purple choice at that place, from the left"),
               .matches = [](const QKeyEvent& e) { return InputTable::digitOf(e) >= 1 && InputTable::digitOf(e) <= 5; },
               .value_of = InputTable::digitOf,
               .control = QStringLiteral("puzzle_square"),
               .action =
                   [this](const Input& in) {
                       if (!in.key) {
                           // A click or press: the given numbers only explain.
                           if (in.value < 2)
                               onGivenClicked();
                           else
                               onChoiceClicked(in.value);
                           return;
                       }
                       // A key presses the choice at its place, so the focus follows it.
                       GameButton* choice = view_.choice(in.value + 1);
                       if (!WarmupBoardView::shown(choice)) return;
                       choice->setFocus();
                       choice->click();
                       refreshAccess();
                   }});
    input.add(WarmupBoardTexts::tr("Arrow keys"), WarmupBoardTexts::tr("move between the choices"),
              {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}, [this](const QKeyEvent& e) {
                  moveAmongChoices(e.key() == Qt::Key_Left || e.key() == Qt::Key_Up ? -1 : 1);
              });
    for (const char* sign : {"plus_sign_image", "minus_sign_image", "multiplication_sign_image", "division_sign_image"})
        input.add({.control = QString::fromLatin1(sign), .action = [this](const Input&) { onSignClicked(); }});
    input.install(*this, game_menus_->help_menu, game_menus_->about_item);
    view_.start_button->setFocus();
}

QString WarmupScreen::choiceName(int square) const {
    const GameButton* choice = view_.choice(square);
    if (WarmupBoardView::shown(view_.red_x[static_cast<std::size_t>(square)]))
        return WarmupBoardTexts::tr("choice %1 of 5: %2, wrong").arg(square - 1).arg(choice->text());
    return WarmupBoardTexts::tr("choice %1 of 5: %2").arg(square - 1).arg(choice->text());
}

// After every tick and key: new names reach screen readers, and the focus never rests on
// a control that has gone.
void WarmupScreen::refreshAccess() {
    view_.refreshNames();
    const QWidget* focus = focusWidget();
    if (focus && focus != this && focus->isVisible()) return;
    if (WarmupBoardView::shown(view_.start_button)) {
        view_.start_button->setFocus();
        return;
    }
    for (int i = 2; i < 7; ++i)
        if (WarmupBoardView::shown(view_.squares[static_cast<std::size_t>(i)])) {
            view_.squares[static_cast<std::size_t>(i)]->setFocus();
            return;
        }
}

void WarmupScreen::moveAmongChoices(int delta) {
    std::vector<GameButton*> choices;
    for (int i = 2; i < 7; ++i)
        if (WarmupBoardView::shown(view_.choice(i))) choices.push_back(view_.choice(i));
    if (choices.empty()) return;
    const auto at = std::find(choices.begin(), choices.end(), focusWidget());
    const int n = static_cast<int>(choices.size());
    const int i = at == choices.end() ? (delta > 0 ? 0 : n - 1)
                                      : (static_cast<int>(at - choices.begin()) + delta + n) % n;
    choices[static_cast<std::size_t>(i)]->setFocus(Qt::TabFocusReason);
}

} // namespace zentaro
