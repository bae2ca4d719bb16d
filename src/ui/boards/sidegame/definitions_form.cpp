/*
 * Shows one glossary or help topic in a single fixed-size window that is reused while it stays
 * open. open() records the topic in the app state, then either points the open window at the new
 * topic and places it again, or builds a new window. A QPointer tracks the window and empties
 * itself when the window, which deletes itself on close, goes away. showTopic() fills the title,
 * caption and read-only text from a GlossaryBook by topic number, which starts at 1.
 * glossaryTitles() builds the translated title list, and the caller supplies one slot.
 */
#include "definitions_form.h"

#include "ui/kit/help_placement.h"
#include "ui/kit/pictures.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace zentaro {

namespace {
// Becomes null once the open form is deleted on close, so the next open() builds a fresh window.
QPointer<DefinitionsForm> g_open;
constexpr int kWidth = 400;
constexpr int kHeight = 360;
} // namespace

std::array<QString, kGlossaryTopics> glossaryTitles(const QString& topic16_title) {
    // Entries follow topics 1 upward in order. The null entry is topic 16, whose title comes from
    // the caller instead of this table.
    static const char* const kTitles[kGlossaryTopics] = {
        QT_TRANSLATE_NOOP("Glossary", "Composite Numbers"),
        QT_TRANSLATE_NOOP("Glossary", "Consecutive Numbers"),
        QT_TRANSLATE_NOOP("Glossary", "Counting Numbers"),
        QT_TRANSLATE_NOOP("Glossary", "Cubes"),
        QT_TRANSLATE_NOOP("Glossary", "Distance"),
        QT_TRANSLATE_NOOP("Glossary", "Even Numbers"),
        QT_TRANSLATE_NOOP("Glossary", "Factors"),
        QT_TRANSLATE_NOOP("Glossary", "Non-consecutive Numbers"),
        QT_TRANSLATE_NOOP("Glossary", "Non-prime Numbers"),
        QT_TRANSLATE_NOOP("Glossary", "Odd Numbers"),
        QT_TRANSLATE_NOOP("Glossary", "One-digit Counting Number"),
        QT_TRANSLATE_NOOP("Glossary", "Prime Numbers"),
        QT_TRANSLATE_NOOP("Glossary", "Product"),
        QT_TRANSLATE_NOOP("Glossary", "Remainder After Division"),
        QT_TRANSLATE_NOOP("Glossary", "Square Numbers"),
        nullptr,
        QT_TRANSLATE_NOOP("Glossary", "Scoring"),
        QT_TRANSLATE_NOOP("Glossary", "Why Play?"),
        QT_TRANSLATE_NOOP("Glossary", "Benchmark Numbers"),
        QT_TRANSLATE_NOOP("Glossary", "Game Tips and Strategies"),
        QT_TRANSLATE_NOOP("Glossary", "Combat! Game Instructions"),
        QT_TRANSLATE_NOOP("Glossary", "Number Bases"),
        QT_TRANSLATE_NOOP("Glossary", "Largest Prime Not Bigger Than x"),
        QT_TRANSLATE_NOOP("Glossary", "Integers"),
        QT_TRANSLATE_NOOP("Glossary", "Largest Factor Besides Itself"),
        QT_TRANSLATE_NOOP("Glossary", "Between"),
        QT_TRANSLATE_NOOP("Glossary", "Double and Twice"),
        QT_TRANSLATE_NOOP("Glossary", "Half and Halve"),
        QT_TRANSLATE_NOOP("Glossary", "Multiples"),
        QT_TRANSLATE_NOOP("Glossary", "Number Line"),
        QT_TRANSLATE_NOOP("Glossary", "The Same Both Ways"),
        QT_TRANSLATE_NOOP("Glossary", "Swapping Digits"),
        QT_TRANSLATE_NOOP("Glossary", "Tens and Ones")};
    std::array<QString, kGlossaryTopics> titles;
    for (std::size_t i = 0; i < titles.size(); ++i)
        titles[i] = kTitles[i] ? QCoreApplication::translate(kGlossaryContext, kTitles[i]) : topic16_title;
    return titles;
}

DefinitionsForm::DefinitionsForm(ShellContext& context, const GlossaryBook& book, int topic)
    : QWidget(nullptr, Qt::Window), context_(context), topic_(topic) {
    setObjectName("definitions_form");
    // Deleted when closed, which also empties g_open.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setGradientBackground(this, QColor(255, 250, 215), QColor(255, 225, 150), kHeight);
    definition_label_ = makeLabel(this, "definition_label", QString(), QRect(20, 8, kWidth - 40, 34),
                                  arialFont(16, true), QColor(0, 60, 170), Qt::AlignCenter);
    explanation_ = new QTextEdit(this);
    explanation_->setObjectName("explanation_textbox");
    explanation_->setGeometry(32, 47, 337, 251);
    explanation_->setFont(arialFont(12));
    explanation_->setReadOnly(true);
    explanation_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    explanation_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showTopic(book, topic);
    // The text has the focus when the window opens.
    explanation_->setFocus();

    ok_ = makeButton(this, "OK_command", tr("OK"), QRect(kWidth / 2 - 45, 310, 90, 36), arialFont(13, true));
    ok_->setCursor(handCursor());
    connect(ok_, &QPushButton::clicked, this, [this] {
        // The OK click sounds whatever the sound setting.
        context_.sounds.playAlways(Cue::click);
        close();
    });
}

void DefinitionsForm::showTopic(const GlossaryBook& book, int topic) {
    topic_ = topic;
    // Topics start at 1: topic 1 reads index 0. Topic 0 or one past the table gives an empty title
    // and text under the name "Glossary".
    const int index = topic - 1;
    const bool known = index >= 0 && index < kGlossaryTopics;
    const QString title = known ? book.titles[static_cast<std::size_t>(index)] : QString();
    // Help texts carry their own title; the terms keep the window's name.
    const bool help_text = known && book.help_text[static_cast<std::size_t>(index)];
    // help_text is already false when the topic is unknown. So a help topic shows its own title
    // and everything else shows "Glossary".
    setWindowTitle(help_text && known ? title : tr("Glossary"));
    // A long title in another language shrinks rather than being cut.
    setFittedText(definition_label_, title);
    // The topic number is kept on the text box as the dynamic property "index".
    explanation_->setProperty("index", topic);
    explanation_->setPlainText(known ? book.texts[static_cast<std::size_t>(index)] : QString());
    // A screen reader names the text by its title.
    explanation_->setAccessibleName(title);
}

void DefinitionsForm::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Escape always acts as OK. Enter does only when OK holds the focus, so Enter inside the text
    // does not close the window.
    const bool enterOnOk = (key == Qt::Key_Return || key == Qt::Key_Enter) && focusWidget() == ok_;
    if (key == Qt::Key_Escape || enterOnOk) {
        ok_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

DefinitionsForm* DefinitionsForm::current() { return g_open.data(); }

DefinitionsForm* DefinitionsForm::open(ShellContext& context, const GlossaryBook& book, int topic, QWidget* beside) {
    context.state.glossary_topic = topic;
    if (g_open) {
        // A topic chosen while the window is open replaces the one it shows.
        g_open->showTopic(book, topic);
        // Placed again: the board may have moved or filled since it opened.
        placeBesideGame(g_open, beside);
        g_open->show();
        g_open->raise();
        // Only a reused window is activated; a new one is shown and raised.
        g_open->activateWindow();
        return g_open.data();
    }
    // The constructor shows the topic itself, so the new window needs no separate showTopic call.
    auto* form = new DefinitionsForm(context, book, topic);
    g_open = form;
    placeBesideGame(form, beside);
    form->show();
    form->raise();
    return form;
}

} // namespace zentaro
