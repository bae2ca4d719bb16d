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

// Topics 1..16 are terms, 17..21 help texts; fendorra adds two terms of its rules, 22 and 23.
inline constexpr int kGlossaryTopics = 23;
inline constexpr int kHelpTopicLast = 21;

struct GlossaryBook {
    // Titles and texts of topics 1..23 at [topic - 1]; an empty text is a topic this program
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
    // When the window is already open it is brought forward showing the topic chosen now.
    static DefinitionsForm* open(ShellContext& context, const GlossaryBook& book, int topic, QWidget* beside);
    // The window that is open, if any.
    static DefinitionsForm* current();

protected:
    // Esc, and Enter on OK, close the window as its OK button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showTopic(const GlossaryBook& book, int topic);

    ShellContext& context_;
    int topic_;
    QLabel* definition_label_ = nullptr;
    QTextEdit* explanation_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace zentaro
