/*
 * Runs the typed-answer part of a board. It places the request labels, the answer box, OK and
 * ERASE at fixed positions on the board, keeps the box to at most two digits, and emits answered()
 * once submit accepts an entry. A caller resets for each new problem and opens to ask for an
 * answer. After that it either receives answered() or marks the entry wrong and tells the right
 * answer. The taking_ callback is asked on every submit, so the caller decides when an answer
 * counts. Every refusal is shown in entry_problem_label and also passed to the controller's say.
 */
#include "typed_answer_entry.h"

#include "play/game_controller.h"
#include "ui/kit/pictures.h"
#include "ui/kit/ui_helpers.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zentaro {

namespace {

// The answers run from 0 to 99.
constexpr int kMaxAnswerDigits = 2;

// Set on reset and on open, replacing the dark red style that markWrong puts on the box.
const QString kWhiteBoxStyle = QStringLiteral("background: white;");
// A wrong answer: white on dark red, so the child can still read what was typed.
const QString kWrongAnswerStyle = QStringLiteral(
    "QLineEdit, QLineEdit:disabled { background: rgb(170,0,0); color: white; }");
// Red on the blue board is hard to read: the red lines stand on a pale back of their own.
const QString kRedMessageStyle = QStringLiteral("color: rgb(160,0,0); background: rgb(255,240,240);"
                                                " border-radius: 4px; padding: 0px 4px;");

const char* const kTypeFirst = QT_TRANSLATE_NOOP("zentaro::TypedAnswerEntry", "Please type in your answer first.");
const char* const kOutOfRange = QT_TRANSLATE_NOOP("zentaro::TypedAnswerEntry", "Please type a number from 0 to 99.");
const char* const kDigitsOnly = QT_TRANSLATE_NOOP("zentaro::TypedAnswerEntry", "Please type digits only.");

} // namespace

TypedAnswerEntry::TypedAnswerEntry(QWidget* board, GameController& controller, std::function<bool()> taking,
                                   QObject* parent)
    : QObject(parent), board_(board), controller_(controller), taking_(std::move(taking)) {
    setObjectName("typed_answer_entry");
    type_in_answer_label = makeLabel(board, "type_in_answer_label", tr("Type in your answer in the box."),
                                     QRect(120, 120, 232, 20), arialFont(11, true), QColor(0, 0, 120), Qt::AlignRight);
    type_in_answer_label_2 = makeLabel(board, "type_in_answer_label_2", tr("Then hit Enter or click OK."),
                                       QRect(120, 140, 232, 20), arialFont(11, true), QColor(0, 0, 120), Qt::AlignRight);
    answer_textbox = new QLineEdit(board);
    answer_textbox->setObjectName("answer_textbox");
    answer_textbox->setGeometry(360, 120, 70, 30);
    answer_textbox->setFont(arialFont(14, true));
    answer_textbox->installEventFilter(this);
    answer_textbox->setAccessibleName(tr("Type in your answer in the box."));
    OK_command = makeButton(board, "OK_command", tr("OK"), QRect(440, 120, 60, 30), arialFont(11, true));
    erase_command = makeButton(board, "erase_command", tr("ERASE"), QRect(360, 156, 70, 28), arialFont(10, true));
    wrong_answer_label = makeLabel(board, "wrong_answer_label", QString(), QRect(4, 116, 346, 46), arialFont(10, true),
                                   QColor(200, 0, 0), Qt::AlignRight | Qt::AlignVCenter);
    wrong_answer_label->setWordWrap(true);
    wrong_answer_label->setStyleSheet(kRedMessageStyle);
    // Beside ERASE, clear of the player labels that combat shows below.
    entry_problem_label = makeLabel(board, "entry_problem_label", QString(), QRect(438, 154, 236, 28),
                                    arialFont(10, true), QColor(160, 0, 0));
    entry_problem_label->setWordWrap(true);
    entry_problem_label->setStyleSheet(kRedMessageStyle);
    // Everything starts hidden. Close hides the request, box and buttons, and the told-answer
    // label is hidden separately because close leaves it as it is.
    close();
    wrong_answer_label->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{OK_command, erase_command}) w->setCursor(handCursor());

    // textChanged also fires on setText and clear, so any change to the box's text turns OK and
    // ERASE back on, even after disable().
    connect(answer_textbox, &QLineEdit::textChanged, this, [this] {
        OK_command->setEnabled(true);
        erase_command->setEnabled(true);
    });
    // Only digits go in, whatever is typed or pasted; anything else is dropped with a word why.
    connect(answer_textbox, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString digits;
        for (QChar c : text)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
        if (digits.size() > kMaxAnswerDigits) {
            answer_textbox->setText(digits.left(kMaxAnswerDigits));
            refuse(tr(kOutOfRange));
        } else if (digits != text) {
            answer_textbox->setText(digits);
            refuse(tr(kDigitsOnly));
        } else {
            entry_problem_label->hide();
        }
    });
    connect(answer_textbox, &QLineEdit::returnPressed, this, &TypedAnswerEntry::submit);
    connect(OK_command, &QPushButton::clicked, this, &TypedAnswerEntry::submit);
    connect(erase_command, &QPushButton::clicked, this, [this] {
        // ERASE plays the click cue, empties the box, drops any refusal and gives the focus back
        // to the box.
        controller_.cue(Cue::click);
        answer_textbox->clear();
        entry_problem_label->hide();
        answer_textbox->setFocus();
    });
}

void TypedAnswerEntry::reset() {
    wrong_answer_label->hide();
    answer_textbox->clear();
    answer_textbox->setStyleSheet(kWhiteBoxStyle);
    answer_textbox->setEnabled(true);
    close();
}

void TypedAnswerEntry::open() {
    answer_textbox->clear();
    answer_textbox->setStyleSheet(kWhiteBoxStyle);
    for (QWidget* w : std::initializer_list<QWidget*>{type_in_answer_label, type_in_answer_label_2, answer_textbox,
                                                      OK_command, erase_command})
        w->show();
    // controls() is the box and both buttons, so this undoes whatever disable() or tellAnswer
    // turned off.
    for (QWidget* w : controls()) w->setEnabled(true);
    answer_textbox->setFocus();
}

void TypedAnswerEntry::close() {
    for (QWidget* w : std::initializer_list<QWidget*>{type_in_answer_label, type_in_answer_label_2, answer_textbox,
                                                      OK_command, erase_command, entry_problem_label})
        w->hide();
}

void TypedAnswerEntry::disable() {
    for (QWidget* w : controls()) w->setEnabled(false);
}

void TypedAnswerEntry::tellAnswer(const QString& line) {
    wrong_answer_label->setText(line);
    wrong_answer_label->show();
    type_in_answer_label->hide();
    type_in_answer_label_2->hide();
    // After the answer is told, the box and buttons stay disabled until open() enables them again.
    disable();
}

void TypedAnswerEntry::markWrong() { answer_textbox->setStyleSheet(kWrongAnswerStyle); }

// isVisibleTo(board_) checks the label's own shown state relative to the board, so the result does
// not depend on whether the board itself is on screen.
bool TypedAnswerEntry::answerTold() const { return wrong_answer_label->isVisibleTo(board_); }

bool TypedAnswerEntry::typeDigit(int digit) {
    // A hidden or disabled box takes no digit, and the caller learns this from the false result.
    if (!answer_textbox->isVisibleTo(board_) || !answer_textbox->isEnabled()) return false;
    answer_textbox->setFocus();
    // The key press goes through the line edit's own key handling, so it counts as a user edit.
    // textEdited then applies the two-digit filter: a third digit is cut off and refused.
    // Qt::Key_0 + digit gives Key_0 to Key_9 for digits 0 to 9.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, QString::number(digit));
    QCoreApplication::sendEvent(answer_textbox, &key);
    return true;
}

QStringList TypedAnswerEntry::request() const {
    // Returns an empty list once submit or tellAnswer has hidden the request.
    if (!type_in_answer_label->isVisibleTo(board_)) return {};
    return {type_in_answer_label->text(), type_in_answer_label_2->text()};
}

QList<QWidget*> TypedAnswerEntry::controls() const { return {answer_textbox, OK_command, erase_command}; }

void TypedAnswerEntry::submit() {
    // This uses isVisible rather than isVisibleTo, so the board and its window must also be shown.
    if (!taking_() || !answer_textbox->isVisible() || !answer_textbox->isEnabled()) return;
    const QString text = answer_textbox->text().trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    // An empty box asks for an answer first. Text that does not parse, or is longer than two
    // characters, gets the 0 to 99 message. The focus goes back to the box so the player can keep
    // typing.
    if (text.isEmpty() || !ok || text.size() > kMaxAnswerDigits) {
        refuse(tr(text.isEmpty() ? kTypeFirst : kOutOfRange));
        answer_textbox->setFocus();
        return;
    }
    // The request and any refusal are hidden and the controls disabled before answered() is
    // emitted. A second Enter or click then stops at the isEnabled check above.
    entry_problem_label->hide();
    type_in_answer_label->hide();
    type_in_answer_label_2->hide();
    disable();
    emit answered(value);
}

void TypedAnswerEntry::refuse(const QString& why) {
    entry_problem_label->setText(why);
    entry_problem_label->show();
    // The same words are shown beside ERASE and handed to the controller.
    controller_.say(why);
}

bool TypedAnswerEntry::eventFilter(QObject* watched, QEvent* event) {
    // Releasing P or Q in the answer box empties it: a buzzer key is never an answer.
    if (watched == answer_textbox && event->type() == QEvent::KeyRelease) {
        // Only key releases in the box are watched. Pressing P or Q is already refused by the
        // digit filter, and the release then empties the box. The event still goes on to the base
        // filter.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_P || key == Qt::Key_Q) answer_textbox->clear();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zentaro
