// Every screen of zentaro as a screen reader finds it, and a whole game from sign-in to
// the score screen with the keyboard alone.
#include "player_click.h"
#include "puzzle_driver.h"
#include "shell_fixture.h"
#include "zentaro_profile.h"
#include "zentaro_screens.h"

#include "ui/boards/puzzles/puzzle_screen.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/click_label.h"
#include "ui/kit/focus_ring.h"
#include "ui/boards/warmups/warmup_screen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zentaro::testing {
namespace {

// An accessible node and its widget; widget is null when the node's object is not a widget.
struct Node {
    QAccessibleInterface* iface;
    QWidget* widget;
};

// Depth-first, with each parent before its children and null children skipped. The root itself is
// not added.
void walk(QAccessibleInterface* iface, std::vector<Node>& out) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* c = iface->child(i);
        if (!c) continue;
        out.push_back({c, qobject_cast<QWidget*>(c->object())});
        walk(c, out);
    }
}

// A ClickLabel counts only when isControl says so; otherwise only a button counts.
bool interactive(const QWidget* w) {
    if (auto* l = qobject_cast<const ClickLabel*>(w)) return l->isControl();
    return qobject_cast<const QAbstractButton*>(w) != nullptr;
}

// A label a mouse can click and that does something: a ClickLabel reached by clicks
// (not a caption lying on a picture, not a cover that only catches clicks).
bool clickableLabel(QWidget* w) {
    // All of these must hold: the label is visible, it takes mouse events, it is not silent, and a
    // click reaches it.
    auto* l = qobject_cast<ClickLabel*>(w);
    return l && l->isVisible() && !l->testAttribute(Qt::WA_TransparentForMouseEvents) &&
           !isAccessibleSilent(l) && reachableByClick(l);
}

struct ScreenCase {
    const char* name;
    ScreenId id;
    int game_code;
};

class EveryScreen : public ::testing::TestWithParam<ScreenCase> {};

// Each visible control has a role, a name and a press action, and Tab reaches it; no
// caption is read twice through its shadow; nothing silent is in the tree; the focus ring
// is on a control from the moment the screen opens.
TEST_P(EveryScreen, AccessibleTable) {
    const ScreenCase& c = GetParam();
    ShellFixture f(zentaroProfile());
    registerZentaroScreens(f.context);
    // The state is filled in before opening, so screens that show the player's name or read the
    // game code have values.
    f.state.player_name = "Mary Lou Smith";
    f.state.player_first_name = "Mary";
    f.state.puzzle_instructions_seen = true;
    f.state.game_code = c.game_code;
    // The trial time comes from the game code, as the welcome screen's buttons set it.
    f.state.trial_seconds = trialSecondsForGameCode(c.game_code);
    // The chooser needs a welcome screen behind it, so a welcome screen is opened first and the
    // chooser is opened over it.
    if (c.id == ScreenId::operation_chooser) f.context.open(ScreenId::welcome);
    MainScreen* s = c.id == ScreenId::operation_chooser ? f.context.openOver(c.id) : f.context.open(c.id);
    ASSERT_NE(s, nullptr);
    s->show();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    // The start-up screen has no control, so it needs no focus ring.
    if (c.id != ScreenId::startup) {
        ASSERT_NE(FocusRing::of(s), nullptr) << "no control has the focus at open";
        EXPECT_TRUE(FocusRing::of(s)->isVisible());
    }
    // A game screen is looked at with a problem on the board.
    if (auto* p = qobject_cast<PuzzleScreen*>(s)) {
        // The test stops the screen's timers and drives the ticks itself. Return starts the game,
        // and fast ticks on the fixture clock run at most 400 times until the game clock runs.
        p->fastTimer()->stop();
        p->slowTimer()->stop();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        for (int i = 0; i < 400 && !p->game().score().clock_running; ++i) {
            f.clock.advance(p->table().fast_ms / 1000.0);
            p->onFastTick();
        }
        ASSERT_TRUE(p->game().score().clock_running);
    }
    if (auto* w = qobject_cast<WarmupScreen*>(s)) {
        w->fastTimer()->stop();
        w->slowTimer()->stop();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        for (int i = 0; i < 400 && !w->board().answering; ++i) {
            // A warm-up tick advances the clock 0.07 s, at most 400 times, until the board takes
            // answers.
            f.clock.advance(0.07);
            w->onFastTick();
        }
        ASSERT_TRUE(w->board().answering);
    }

    std::vector<Node> nodes;
    walk(accessibleOf(s), nodes);
    int controls = 0;
    for (const Node& n : nodes) {
        if (!n.widget) continue;  // a menu's items
        // A silent widget must not be in the tree at all, whether it is visible or not.
        EXPECT_FALSE(isAccessibleSilent(n.widget)) << describeWidget(n.widget).toStdString();
        if (!n.widget->isVisible() || !interactive(n.widget)) continue;
        ++controls;
        const std::string who = describeWidget(n.widget).toStdString();
        EXPECT_NE(n.iface->role(), QAccessible::NoRole) << who;
        EXPECT_FALSE(n.iface->text(QAccessible::Name).trimmed().isEmpty()) << who;
        ASSERT_NE(n.iface->actionInterface(), nullptr) << who;
        EXPECT_TRUE(n.iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << who;
        // Tab reaches a widget only when its focus policy includes TabFocus.
        EXPECT_TRUE(n.widget->focusPolicy() & Qt::TabFocus) << who << " is not reached by Tab";
    }
    // The start-up screen takes any key and has no control.
    if (c.id != ScreenId::startup) {
        EXPECT_GT(controls, 0);
    }
    // F1 lists the screen's keys with each menu's Alt letter and the big button's captions.
    if (c.id != ScreenId::startup) {
        // F1's window puts its whole listing in the table label's accessible description.
        QWidget* keys = s->showKeyMap();
        const QString listed = keys->findChild<QLabel*>("keyboard_map_table")->accessibleDescription();
        int letters = 0;
        if (auto* bar = qobject_cast<QMenuBar*>(s->menuWidget()))
            for (const QAction* a : bar->actions()) {
                // The menu text's mnemonic gives a key such as Alt+G for "&Game", which must
                // appear in the listing as "Alt+G: ".
                const QString alt = QKeySequence::mnemonic(a->text()).toString(QKeySequence::PortableText);
                if (alt.isEmpty()) continue;
                ++letters;
                EXPECT_TRUE(listed.contains(alt + QStringLiteral(": "))) << alt.toStdString() << " not in\n"
                                                                         << listed.toStdString();
            }
        // The puzzle screen must list more than two menu letters and the big button's "SEE FOURTH
        // STEP" caption.
        if (qobject_cast<PuzzleScreen*>(s)) {
            EXPECT_GT(letters, 2);
            EXPECT_TRUE(listed.contains(QStringLiteral("SEE FOURTH STEP")));
        }
        keys->close();
    }
    // Every label a mouse can click is a control.
    for (QWidget* w : s->findChildren<QWidget*>()) {
        // The puzzle cover is left out of this check.
        if (clickableLabel(w) && w->objectName() != "label_puzzle_cover") {
            EXPECT_TRUE(static_cast<ClickLabel*>(w)->isControl()) << describeWidget(w).toStdString();
        }
    }
    // A text read twice must not come from a caption and its shadow copy beside it.
    for (std::size_t a = 0; a < nodes.size(); ++a)
        for (std::size_t b = a + 1; b < nodes.size(); ++b) {
            if (!nodes[a].widget || !nodes[b].widget || !nodes[a].widget->isVisible() || !nodes[b].widget->isVisible())
                continue;
            const QString ta = nodes[a].iface->text(QAccessible::Name);
            if (ta.trimmed().isEmpty() || ta != nodes[b].iface->text(QAccessible::Name)) continue;
            const QPoint pa = nodes[a].widget->mapTo(s, QPoint(0, 0));
            const QPoint pb = nodes[b].widget->mapTo(s, QPoint(0, 0));
            EXPECT_GT((pa - pb).manhattanLength(), 6)
                << ta.toStdString() << " read twice: " << describeWidget(nodes[a].widget).toStdString() << " and "
                << describeWidget(nodes[b].widget).toStdString();
        }
    s->setLeaving();
}

// Each case's name becomes its test's name. Codes 3, 5 and 10 are puzzle games, -2 is the basic
// warm-up's Addition, 0 is the advanced warm-up and -1 is the warm-up tutorial.
INSTANTIATE_TEST_SUITE_P(
    Zentaro, EveryScreen,
    ::testing::Values(ScreenCase{"startup", ScreenId::startup, 1}, ScreenCase{"welcome", ScreenId::welcome, 1},
                      ScreenCase{"chooser", ScreenId::operation_chooser, 1},
                      ScreenCase{"threeDM", ScreenId::game, 3}, ScreenCase{"threeD4", ScreenId::game, 5},
                      ScreenCase{"threeDS", ScreenId::game, 10}, ScreenCase{"basic_warmup", ScreenId::game, -2},
                      ScreenCase{"advanced_warmup", ScreenId::game, 0}, ScreenCase{"score", ScreenId::score, 1},
                      ScreenCase{"puzzle_tutorial", ScreenId::puzzle_tutorial, 1},
                      ScreenCase{"warmup_tutorial", ScreenId::warmup_tutorial, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------

void key(MainScreen* fallback, int k) {
    // The key goes to the focused widget, or to the given screen when nothing has focus.
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to ? to : fallback, static_cast<Qt::Key>(k));
}

void typeText(const QString& text) {
    // The focus is read again before each character, so a focus change in the middle of typing is
    // followed.
    for (QChar ch : text) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
}

// A new player signs in by typing, goes to the main games with Tab and Enter, passes the
// tutorial with Enter on Skip, plays ten problems with keys and reaches the score screen.
TEST(KeyboardOnly, NewPlayerFromSignInToTheScoreScreen) {
    ShellFixture f(zentaroProfile());
    registerZentaroScreens(f.context);
    f.context.open(ScreenId::startup);
    auto active = [&] {
        MainScreen* s = f.context.current();
        s->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(s));
        return s;
    };
    // Any key leaves the start-up screen through its keyPressEvent.
    key(active(), Qt::Key_Space);  // "Press Any Key To Continue"
    MainScreen* s = active();
    ASSERT_EQ(s->objectName(), "name_form");
    typeText(QStringLiteral("Kim"));
    key(s, Qt::Key_Return);
    s = active();
    ASSERT_EQ(s->objectName(), "welcome_form");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "basic_button");
    // Focus follows the order the buttons were made in: three Tabs go from basic through
    // intermediate and advanced to the main games.
    for (int i = 0; i < 3; ++i) key(s, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "main_game_command");
    key(s, Qt::Key_Return);
    s = active();
    ASSERT_EQ(s->objectName(), "instructions_form");
    // The tutorial names its Skip button "skip_ommand".
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "skip_ommand");
    key(s, Qt::Key_Return);
    auto* p = qobject_cast<PuzzleScreen*>(active());
    ASSERT_NE(p, nullptr);
    p->fastTimer()->stop();
    p->slowTimer()->stop();
    // One fast period of the fixture clock, then one tick.
    auto fast = [&] {
        f.clock.advance(p->table().fast_ms / 1000.0);
        p->onFastTick();
    };
    auto settle = [&] {
        // Ticks without moving the clock, at most 200 times, until the step animation stops.
        for (int i = 0; i < 200 && p->steps().moving; ++i)
            p->onFastTick();
    };
    // A source below number_count reads the square whose index property matches it. The sources n
    // and n+1 read the first and second step's answer labels.
    auto value = [&](int source) {
        const int n = p->table().number_count;
        static const char* answers[] = {"first_step_answer_label", "SECOND_STEP_ANSWER_LABEL"};
        QLabel* l = source < n ? p->findChildren<QLabel*>("puzzle_square")[0] : nullptr;
        for (QLabel* q : p->findChildren<QLabel*>("puzzle_square"))
            if (q->property("index").toInt() == source) l = q;
        if (source >= n) l = p->findChild<QLabel*>(answers[source - n]);
        return l->text();
    };
    const int opKeys[4] = {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash};
    // Ten problems. For each one, Return starts it, and fast ticks run until its clock runs.
    for (int n = 1; n <= 10; ++n) {
        key(p, Qt::Key_Return);
        for (int i = 0; i < 400 && !p->game().score().clock_running; ++i) fast();
        ASSERT_TRUE(p->game().score().clock_running);
        if (p->game().problem().no_solution_problem) {
            // U answers a problem that has no solution.
            key(p, Qt::Key_U);
            continue;
        }
        // Each planned step types the first value, the operator and the second value. When
        // digit_timer is still running, Return ends the number at once, and settle waits for the
        // moves to finish.
        for (const PlannedStep& step : recordedWay(p->game().problem())) {
            for (QChar ch : value(step.first)) key(p, Qt::Key_0 + ch.digitValue());
            if (auto* t = p->findChild<QTimer*>("digit_timer"); t->isActive()) key(p, Qt::Key_Return);
            settle();
            // Operators 1..4 map to +, -, * and /.
            key(p, opKeys[step.op - 1]);
            for (QChar ch : value(step.second)) key(p, Qt::Key_0 + ch.digitValue());
            if (auto* t = p->findChild<QTimer*>("digit_timer"); t->isActive()) key(p, Qt::Key_Return);
            settle();
        }
    }
    // After the tenth problem, the start button offers the scores.
    EXPECT_EQ(p->findChild<QAbstractButton*>("start_image")->text(), "show scores");
    EXPECT_TRUE(lastAnnouncement(p).startsWith("Game Over. Well Done, Kim!!!")) << lastAnnouncement(p).toStdString();
    key(p, Qt::Key_Return);
    s = active();
    EXPECT_EQ(s->objectName(), "show_scores_form");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "PLAY_AGAIN_COMMAND");
    // The log holds the new player's name in quotes followed by a comma.
    EXPECT_NE(f.readLog().find("\"Kim\","), std::string::npos);
}

} // namespace
} // namespace zentaro::testing
