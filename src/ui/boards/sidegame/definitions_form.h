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

// The context of the topic titles and of the menu items that open them: mark them with
// QT_TRANSLATE_NOOP("Glossary", "...").
inline constexpr const char* kGlossaryContext = "Glossary";

// Topics 1..16 are terms, 17..21 help texts; fendorra adds terms of its rules, 22 to 25, and
// tovanix words its riddles use, 26 to 33.
inline constexpr int kGlossaryTopics = 33;

// Topics 17 to 21: the help texts both programs have.
constexpr std::array<bool, kGlossaryTopics> sharedHelpTopics() {
    std::array<bool, kGlossaryTopics> help{};
    for (int topic = 17; topic <= 21; ++topic) help[static_cast<std::size_t>(topic - 1)] = true;
    return help;
}

struct GlossaryBook {
    // Titles and texts of topics 1..33 at [topic - 1]; an empty text is a topic this program
    // never opens.
    std::array<QString, kGlossaryTopics> titles;
    std::array<QString, kGlossaryTopics> texts;
    // The help texts among them: their window is named by their title, a term's "Glossary".
    std::array<bool, kGlossaryTopics> help_text = sharedHelpTopics();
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
