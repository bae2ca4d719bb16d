#pragma once
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zentaro {

class GameController;

// The typed answer of the riddle levels: the answer box with OK and ERASE, the two lines that
// ask for the answer, and the red lines that refuse an entry or name the right answer. It keeps
// the box to two digits, tells why anything else was dropped, and hands on the number.
class TypedAnswerEntry final : public QObject {
    Q_OBJECT
public:
    // The controls lie on `board`; `taking` says whether an answer may be given now.
    TypedAnswerEntry(QWidget* board, GameController& controller, std::function<bool()> taking, QObject* parent);

    // Controls named as in the design.
    QLineEdit* answer_textbox = nullptr;
    QPushButton* OK_command = nullptr;
    QPushButton* erase_command = nullptr;
    QLabel* type_in_answer_label = nullptr;
    QLabel* type_in_answer_label_2 = nullptr;
    QLabel* wrong_answer_label = nullptr;
    QLabel* entry_problem_label = nullptr;  // a refused entry says why here

    // A new problem: an empty white box, everything hidden.
    void reset();
    // Asks for an answer in an empty box that has the focus.
    void open();
    // Hides what asks for or refuses an answer (the told answer stays).
    void close();
    void disable();
    // Names the answer in place of the request; no more can be typed.
    void tellAnswer(const QString& line);
    // The box shows that what it holds was wrong.
    void markWrong();
    bool answerTold() const;
    // A digit pressed beside the box goes into it; false while the box takes nothing.
    bool typeDigit(int digit);
    // The request as a screen reader reads it with the problem; empty while hidden.
    QStringList request() const;
    QList<QWidget*> controls() const;

    // OK, Enter in the box: a clean entry is handed on by answered(); anything else is refused.
    void submit();

signals:
    void answered(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse(const QString& why);

    QWidget* board_;
    GameController& controller_;
    std::function<bool()> taking_;
};

} // namespace zentaro
