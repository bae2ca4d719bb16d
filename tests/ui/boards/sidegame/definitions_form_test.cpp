/*
 * These tests drive DefinitionsForm through a ShellFixture. Opening a topic sets the caption, the
 * title label, the read-only text and the shared state's glossary_topic. A second open while a
 * form is shown reuses that window. OK, Esc, and Space or Enter on OK each close it with one click
 * cue. Closing is only complete after deferred deletes are flushed; until then
 * DefinitionsForm::current() can still return the form.
 */
#include "ui/boards/sidegame/definitions_form.h"

#include "keyboard_player.h"
#include "player_click.h"
#include "shell_fixture.h"
#include "zentaro_profile.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace zentaro {
namespace {

using testing::clickAt;
using testing::ShellFixture;

// Text i holds "text i+1", so the checks that topic t shows "text t" mean the form reads topic t
// from index t-1.
GlossaryBook smallBook() {
    GlossaryBook book;
    book.titles = glossaryTitles(QStringLiteral("Two-digit Numbers"));
    for (int i = 0; i < kGlossaryTopics; ++i) book.texts[static_cast<std::size_t>(i)] = QStringLiteral("text %1").arg(i + 1);
    return book;
}

class DefinitionsFormTest : public ::testing::Test {
protected:
    ShellFixture f{zentaroProfile()};
    GlossaryBook book = smallBook();
    // Closes a form left open by a failed assertion and flushes its deferred deletion, so the next
    // test cannot reuse it through current().
    void TearDown() override {
        if (DefinitionsForm* d = DefinitionsForm::current()) d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Help topics (above 16) put their title in the window caption; terms keep "Glossary".
TEST_F(DefinitionsFormTest, CaptionPerTopic) {
    struct Case {
        int topic;
        const char* caption;
        const char* title;
    };
    // Topic 16 is the last that keeps "Glossary" and 17 is the first help topic, so this pair
    // marks the boundary between them.
    const Case cases[] = {
        {17, "Scoring", "Scoring"},
        {6, "Glossary", "Even Numbers"},
        {16, "Glossary", "Two-digit Numbers"},
        {20, "Game Tips and Strategies", "Game Tips and Strategies"},
        {21, "Combat! Game Instructions", "Combat! Game Instructions"},
        {9, "Glossary", "Non-prime Numbers"},
    };
    for (const Case& c : cases) {
        DefinitionsForm* d = DefinitionsForm::open(f.context, book, c.topic, nullptr);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.caption)) << c.topic;
        EXPECT_EQ(d->titleLabel()->text(), QString::fromUtf8(c.title)) << c.topic;
        EXPECT_EQ(d->textBox()->toPlainText(), QStringLiteral("text %1").arg(c.topic));
        EXPECT_TRUE(d->textBox()->isReadOnly());
        // Opening a topic also stores it in the fixture's shared state.
        EXPECT_EQ(f.state.glossary_topic, c.topic);
        d->close();
        // Without this flush the next open would find the old form through current() and reuse it,
        // turning this into the reopen case.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With sound off, OK still plays its click and closes the window.
TEST_F(DefinitionsFormTest, OkClicksEvenWithSoundOff) {
    // The click is still expected with sound off, so OK's cue ignores this flag.
    f.state.sound_on = false;
    DefinitionsForm* d = DefinitionsForm::open(f.context, book, 4, nullptr);
    ASSERT_TRUE(clickAt(d->okButton()));
    ASSERT_EQ(f.output.played.size(), 1u);
    EXPECT_EQ(f.output.played[0], Cue::click);
    // Closing is deferred; current() reads null only once the DeferredDelete event has run.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DefinitionsForm::current(), nullptr);
}

// A topic chosen while the window is open replaces the one it shows, in the same window.
TEST_F(DefinitionsFormTest, OpenAgainShowsTheNewTopicInTheOpenWindow) {
    struct Case {
        int first, second;
        const char* caption;
        const char* title;
    };
    // The pairs cross the 16/17 boundary in both directions, so the caption must switch from help
    // to "Glossary" and back in the same window.
    const Case cases[] = {
        {4, 18, "Why Play?", "Why Play?"},
        {17, 6, "Glossary", "Even Numbers"},
        {12, 7, "Glossary", "Factors"},
        {20, 21, "Combat! Game Instructions", "Combat! Game Instructions"},
        {7, 23, "Glossary", "Largest Prime Not Bigger Than x"},
    };
    for (const Case& c : cases) {
        DefinitionsForm* first = DefinitionsForm::open(f.context, book, c.first, nullptr);
        DefinitionsForm* second = DefinitionsForm::open(f.context, book, c.second, nullptr);
        EXPECT_EQ(first, second) << c.first << " then " << c.second;
        EXPECT_EQ(second->topic(), c.second);
        EXPECT_EQ(second->titleLabel()->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(second->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(second->textBox()->toPlainText(), QStringLiteral("text %1").arg(c.second));
        EXPECT_EQ(f.state.glossary_topic, c.second);
        // Counts visible top-level forms by object name to show that the second open created no
        // extra window.
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("definitions_form") && w->isVisible()) ++windows;
        EXPECT_EQ(windows, 1);
        second->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// By keyboard: the text has the focus and is named by its title; Esc closes the window as OK
// does (its click cue included), and so do Space and Enter on OK.
TEST_F(DefinitionsFormTest, EscAndKeysOnOkClose) {
    // Esc works while the text box has focus; Space and Return act on OK only after tabbing to it.
    const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return};
    for (Qt::Key key : keys) {
        // Cleared on each pass so each key must add exactly one click of its own.
        f.output.played.clear();
        DefinitionsForm* d = DefinitionsForm::open(f.context, book, 15, nullptr);
        EXPECT_EQ(d->focusWidget(), d->textBox());
        // Topic 15's title serves as the text box's accessible name.
        EXPECT_EQ(d->textBox()->accessibleName(), QStringLiteral("Square Numbers"));
        if (key != Qt::Key_Escape) {
            ASSERT_TRUE(testing::tabTo(d, d->okButton()));
        }
        testing::pressKey(d, key);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DefinitionsForm::current(), nullptr) << "key " << key;
        EXPECT_EQ(f.output.played, std::vector<Cue>{Cue::click}) << "key " << key;
    }
}

} // namespace
} // namespace zentaro
