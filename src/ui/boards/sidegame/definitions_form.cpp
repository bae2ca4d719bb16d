#include "ui/boards/sidegame/definitions_form.h"

#include "ui/kit/help_placement.h"
#include "ui/kit/pictures.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace zentaro {

namespace {
QPointer<DefinitionsForm> g_open;
constexpr int kWidth = 400;
constexpr int kHeight = 360;
} // namespace

std::array<QString, kGlossaryTopics> glossaryTitles(const QString& topic16_title) {
    return {QStringLiteral("Composite Numbers"), QStringLiteral("Consecutive Numbers"),
            QStringLiteral("Counting Numbers"), QStringLiteral("Cubes"), QStringLiteral("Distance"),
            QStringLiteral("Even Numbers"), QStringLiteral("Factors"), QStringLiteral("Non-consecutive Numbers"),
            QStringLiteral("Non-prime Numbers"), QStringLiteral("Odd Numbers"),
            QStringLiteral("One-digit Counting Number"), QStringLiteral("Prime Numbers"), QStringLiteral("Product"),
            QStringLiteral("Remainder After Division"), QStringLiteral("Square Numbers"), topic16_title,
            QStringLiteral("Scoring"), QStringLiteral("Why Play?"), QStringLiteral("Benchmark Numbers"),
            QStringLiteral("Game Tips and Strategies"), QStringLiteral("Combat! Game Instructions"),
            QStringLiteral("Number Bases"), QStringLiteral("Largest Prime Not Bigger Than x"),
            QStringLiteral("Integers"), QStringLiteral("Largest Factor Besides Itself"),
            QStringLiteral("Between"), QStringLiteral("Double and Twice"), QStringLiteral("Half and Halve"),
            QStringLiteral("Multiples"), QStringLiteral("Number Line"), QStringLiteral("The Same Both Ways"),
            QStringLiteral("Swapping Digits"), QStringLiteral("Tens and Ones")};
}

DefinitionsForm::DefinitionsForm(ShellContext& context, const GlossaryBook& book, int topic)
    : QWidget(nullptr, Qt::Window), context_(context), topic_(topic) {
    setObjectName("definitions_form");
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

    ok_ = makeButton(this, "OK_command", QStringLiteral("OK"), QRect(kWidth / 2 - 45, 310, 90, 36), arialFont(13, true));
    ok_->setCursor(handCursor());
    connect(ok_, &QPushButton::clicked, this, [this] {
        // The OK click sounds whatever the sound setting.
        context_.sounds.playAlways(Cue::click);
        close();
    });
}

void DefinitionsForm::showTopic(const GlossaryBook& book, int topic) {
    topic_ = topic;
    const int index = topic - 1;
    const bool known = index >= 0 && index < kGlossaryTopics;
    const QString title = known ? book.titles[static_cast<std::size_t>(index)] : QString();
    // Help texts carry their own title; the terms keep the window's name.
    const bool help_text = known && book.help_text[static_cast<std::size_t>(index)];
    setWindowTitle(help_text && known ? title : QStringLiteral("Glossary"));
    definition_label_->setText(title);
    explanation_->setProperty("index", topic);
    explanation_->setPlainText(known ? book.texts[static_cast<std::size_t>(index)] : QString());
    // A screen reader names the text by its title.
    explanation_->setAccessibleName(title);
}

void DefinitionsForm::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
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
        g_open->activateWindow();
        return g_open.data();
    }
    auto* form = new DefinitionsForm(context, book, topic);
    g_open = form;
    placeBesideGame(form, beside);
    form->show();
    form->raise();
    return form;
}

} // namespace zentaro
