#pragma once
// `definitions_form`: the glossary window of both side programs. It shows one topic, a
// term of the number vocabulary or a help text, beside the screen that opened it, without
// blocking it. Each program hands in its own book of topic texts.

#include <QString>
#include <QWidget>

#include <array>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTextEdit;

namespace zentaro {

class ShellContext;

inline constexpr int kGlossaryTopics = 21;

struct GlossaryBook {
    // Titles and texts of topics 1..21 at [topic - 1]; an empty text is a topic this program
    // never opens.
    std::array<QString, kGlossaryTopics> titles;
    std::array<QString, kGlossaryTopics> texts;
};

// The topic titles both programs share; topic 16 is the program's own.
std::array<QString, kGlossaryTopics> glossaryTitles(const QString& topic16_title);

class DefinitionsForm final : public QWidget {
    Q_OBJECT
public:
    DefinitionsForm(ShellContext& context, const GlossaryBook& book, int topic);

    int topic() const { return topic_; }
    QLabel* titleLabel() const { return definition_label_; }
    QTextEdit* textBox() const { return explanation_; }
    QPushButton* okButton() const { return ok_; }

    // Opens the window with `topic` (setting AppState glossary_topic), beside `beside`.
    // When the window is already open it is brought forward with the topic it shows.
    static DefinitionsForm* open(ShellContext& context, const GlossaryBook& book, int topic, QWidget* beside);
    // The window that is open, if any.
    static DefinitionsForm* current();

protected:
    // Esc, and Enter on OK, close the window as its OK button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ShellContext& context_;
    int topic_;
    QLabel* definition_label_ = nullptr;
    QTextEdit* explanation_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace zentaro
