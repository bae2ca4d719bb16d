#include "tovanix_test_support.h"

#include "games/numprops/riddle_file.h"
#include "ui/boards/numprops/tovanix_glossary.h"
#include "screen_checks.h"
#include "test_assets.h"
#include "ui/boards/sidegame/definitions_form.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

#include <fstream>
#include <set>
#include <map>

namespace zentaro::testing {
namespace {

class BoardReadabilityTest : public TovanixFixture {
protected:
    QWidget* board(NumberPropForm* s) { return s->findChild<QWidget*>("board"); }
    void expectReadable(NumberPropForm* s, const char* state) {
        EXPECT_EQ(overlappingTexts(board(s)), QStringList()) << state;
        EXPECT_EQ(cutTexts(board(s)), QStringList()) << state;
    }
    // A riddle file of one riddle, so every problem asks it.
    static void oneRiddleFile(int answer, const char* text) {
        std::ofstream out("numbp2.dat");
        out << answer << ",\"" << text << "\"\r\n";
    }
    // Level three on "I am the first two-digit prime number." (11): each wrong square, clicked,
    // shows its line; the one-digit numbers' line and 13's are the ones that vary.
    void expectWrongSquaresSay(const QString& one_digit, const QString& thirteen) {
        std::map<int, QString> lines = {
            {10, QStringLiteral("10 = 2 x 5, so 10 is not a prime number.")},
            {12, QStringLiteral("12 = 2 x 6, so 12 is not a prime number.")},
            {13, thirteen},
            {14, QStringLiteral("14 = 2 x 7, so 14 is not a prime number.")},
            {15, QStringLiteral("15 = 3 x 5, so 15 is not a prime number.")},
        };
        for (int n : {7, 8, 9}) lines[n] = one_digit.arg(n);
        NumberPropForm* s = open(1);
        startAndReveal(s);
        for (int k = 1; k <= 5; ++k) {
            if (k == rightSquare(s)) continue;
            const int value = s->problem()->choices.choice_values[static_cast<std::size_t>(k - 1)];
            ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(k)]));
            EXPECT_EQ(text(s, "why_wrong_label"), lines.at(value));
        }
    }
};

// No two texts are drawn over each other, and none is cut, in the states a player meets.
TEST_F(BoardReadabilityTest, NoTextOverAnotherInAnyState) {
    // Levels one and two: the standing instruction, a refused second click, a wrong box.
    NumberPropForm* s = open(-1);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.drawn_value == 51; });  // ODD, COMPOSITE
    startAndReveal(s);
    expectReadable(s, "level one, revealed");
    ASSERT_TRUE(clickAt(box(s, "odd_checkbox")));
    ASSERT_TRUE(clickAt(box(s, "odd_checkbox")));
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on another checkbox."));
    expectReadable(s, "level one, a box clicked twice");
    ASSERT_TRUE(clickAt(box(s, "prime_checkbox")));
    EXPECT_TRUE(shown(s, "instruction_two_label")) << "an accepted click brings the instruction back";
    expectReadable(s, "level one, a wrong box");

    // Riddle levels: a wrong square with its line under the board; the clues of level seven.
    s = open(2);
    startAndReveal(s);
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(wrongSquare(s))]));
    expectReadable(s, "level four, a wrong square");
    s = open(5);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.clues.clue_count() == 4; });
    startAndReveal(s);
    expectReadable(s, "level seven, four clues");

    // Level nine: a refused entry, then a wrong answer with its lines.
    s = open(7);
    startAndReveal(s);
    QTest::keyClicks(s->typedEntry().answer_textbox, QStringLiteral("4x"));
    EXPECT_EQ(text(s, "entry_problem_label"), QStringLiteral("Please type digits only."));
    expectReadable(s, "level nine, letters typed");
    typeAnswer(s, s->problem()->correct_answer == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    expectReadable(s, "level nine, a wrong answer");

    // Level nine combat: P answers and types a letter; the panel and the entry lines.
    s = open(7, GameKind::combat);
    startAndReveal(s);
    QTest::keyClick(s, Qt::Key_P);
    ASSERT_TRUE(s->game().combat().holder() == CombatPlayer::p);
    QTest::keyClicks(s->typedEntry().answer_textbox, QStringLiteral("a"));
    EXPECT_EQ(text(s, "entry_problem_label"), QStringLiteral("Please type digits only."));
    expectReadable(s, "level nine combat, P typing");
    typeAnswer(s, s->problem()->correct_answer == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    expectReadable(s, "level nine combat, the steal");
}

// A buzzer key held down repeats; the repeats neither buzz nor type into the answer box.
TEST_F(BoardReadabilityTest, HeldBuzzerKeyDoesNotType) {
    NumberPropForm* s = open(7, GameKind::combat);
    startAndReveal(s);
    QTest::keyPress(s, Qt::Key_P);
    ASSERT_TRUE(s->game().combat().holder() == CombatPlayer::p);
    ASSERT_TRUE(s->typedEntry().answer_textbox->hasFocus() || s->typedEntry().answer_textbox->isVisibleTo(s));
    s->typedEntry().answer_textbox->setFocus();
    for (int i = 0; i < 5; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"), true);
        QApplication::sendEvent(s->typedEntry().answer_textbox, &repeat);
    }
    EXPECT_EQ(s->typedEntry().answer_textbox->text(), QString());
    EXPECT_FALSE(shown(s, "entry_problem_label"));
    EXPECT_TRUE(s->game().combat().holder() == CombatPlayer::p);
    QTest::keyClicks(s->typedEntry().answer_textbox, QString::number(s->problem()->correct_answer));
    QTest::keyClick(s->typedEntry().answer_textbox, Qt::Key_Return);
    EXPECT_EQ(text(s, "p_player_score_label"), QStringLiteral("Score 1"));
}

// Problem two: the squares refuse clicks until the reveal is over, with the message and
// without the yellow hover frame that the last problem's pointers used to allow.
TEST_F(BoardReadabilityTest, SecondProblemRefusesEarlyClicksWithoutFrame) {
    NumberPropForm* s = open(1);
    startAndReveal(s);
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(rightSquare(s))]));
    tick(s);
    ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
    for (int i = 0; i < 400 && s->reveal().squares_popped < 3; ++i) {
        f.clock.advance(0.1);
        s->onFastTick();
    }
    ASSERT_TRUE(s->game().revealing());
    ClickLabel* early = s->squares().puzzle_square[1];
    EXPECT_EQ(pointerOf(early), Pointer::no_drop);
    QTest::mousePress(early, Qt::LeftButton, Qt::NoModifier, early->rect().center());
    EXPECT_FALSE(shown(s, "puzzle_square_yellow"));
    QTest::mouseRelease(early, Qt::LeftButton, Qt::NoModifier, early->rect().center());
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please wait until all choices are visible."));
    EXPECT_FALSE(shown(s, "puzzle_square_yellow"));
    EXPECT_EQ(s->game().problemScore(), 100);
    reveal(s);
    EXPECT_EQ(pointerOf(early), Pointer::hand);
    EXPECT_EQ(text(s, "instruction_label"), QStringLiteral("Please click on the correct answer."));
    EXPECT_EQ(s->findChild<QLabel*>("instruction_label")->styleSheet(), QString()) << "no yellow back left over";
}

// A game_code from a damaged log line plays level one with level one's clock and bonus.
TEST_F(BoardReadabilityTest, DamagedLevelPlaysLevelOneWithItsConstants) {
    for (int code : {42, -9, 8}) {
        NumberPropForm* s = open(code, GameKind::time_trial);
        EXPECT_EQ(s->level(), 1) << code;
        EXPECT_EQ(f.state.game_code, -1);
        EXPECT_EQ(f.state.trial_seconds, 30) << code;
        EXPECT_EQ(s->setup().bonus.window_seconds, 25.0) << code;
        startAndReveal(s);
        EXPECT_EQ(text(s, "Problem_number_label"), QStringLiteral("Time Left 30"));
        wait(s, 2.0);
        EXPECT_EQ(text(s, "time_bonus"), QStringLiteral("Time Bonus  29")) << "1.25 x (25 - 2) = 28.75";
    }
}

// A wrong property or answer keeps its words readable: at least 4.5 : 1 against its back.
TEST_F(BoardReadabilityTest, WrongAnswersStayReadable) {
    NumberPropForm* s = open(-1);
    clockForProblem(s, [](const PropertiesProblem& p) { return p.drawn_value == 51; });
    startAndReveal(s);
    ASSERT_TRUE(clickAt(box(s, "even_checkbox")));
    EXPECT_GE(textContrast(box(s, "even_checkbox"), 24), 4.5);

    s = open(7);
    startAndReveal(s);
    QTest::keyClicks(s->typedEntry().answer_textbox, QStringLiteral("x"));
    EXPECT_GE(textContrast(s->typedEntry().entry_problem_label), 4.5);
    typeAnswer(s, s->problem()->correct_answer == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_FALSE(s->typedEntry().answer_textbox->isEnabled());
    EXPECT_GE(textContrast(s->typedEntry().answer_textbox), 4.5);
    EXPECT_GE(textContrast(s->typedEntry().wrong_answer_label), 4.5);
}

// The riddle keeps clear of the panel's edges and corners.
TEST_F(BoardReadabilityTest, RiddleKeepsAMargin) {
    NumberPropForm* s = open(5);
    // The longest riddle of the level: it fills the panel most.
    std::size_t longest = 0;
    for (const RiddleRecord& r : s->riddles().table.records) longest = std::max(longest, r.text.size());
    clockForProblem(s, [longest](const PropertiesProblem& p) { return p.riddle_text.size() + 15 >= longest; });
    startAndReveal(s);
    QLabel* panel = s->squares().puzzle_square[0];
    const QImage img = panel->grab().toImage();
    // The riddle is blue on green: find the blue of its letters.
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            if (c.blue() > 140 && c.green() < 120) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ASSERT_GE(right, 0) << "no letters found";
    EXPECT_GE(left, 8) << s->problem()->riddle_text;
    EXPECT_LE(right, img.width() - 9);
    EXPECT_GE(top, 3);
    EXPECT_LE(bottom, img.height() - 4);
}

// A riddle file with damaged lines is used; the player is told once, on the first riddle level,
// how many lines could not be read and which file it is.
TEST_F(BoardReadabilityTest, DamagedLinesAreToldOnce) {
    {
        std::ofstream out("numbp2.dat");
        out << "5,\"I am 3 plus 2.\"\r\n";
        out << "this line is damaged\r\n";
        out << "6,\"I am the product of 2 and 3.\"\r\n";
        out << "7,\"no closing quote\r\n";
    }
    open(-1);
    EXPECT_TRUE(f.dialogs.shown.empty()) << "levels one and two use no riddles";
    NumberPropForm* s = open(1);
    ASSERT_TRUE(s->riddles().loaded);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, QStringLiteral("Riddle file"));
    EXPECT_TRUE(f.dialogs.shown[0].text.startsWith(
        QStringLiteral("2 lines of the riddle file \"numbp2.dat\" could not be read and are left out.  The game goes "
                       "on with the other 2 riddles.\n(")))
        << f.dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(f.dialogs.shown[0].text.contains(QDir::current().absoluteFilePath(QStringLiteral("numbp2.dat"))));
    open(3);
    open(1);
    EXPECT_EQ(f.dialogs.shown.size(), 1u) << "said once";
    s = current();
    startAndReveal(s);
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(rightSquare(s))]));
    EXPECT_FALSE(s->game().problemOpen());
}

// A wrong property box says why under the board, in the glossary's words.
TEST_F(BoardReadabilityTest, WrongBoxSaysWhy) {
    const struct {
        int n;
        const char* box;
        const char* line;
    } cases[] = {
        {51, "prime_checkbox", "51 = 3 x 17, so 51 is not a prime number."},
        {28, "odd_checkbox", "28 is even, so it is not odd."},
        {13, "composite_checkbox", "13 has only two factors, 1 and 13, so it is not a composite number."},
        {12, "square_checkbox", "12 is not a square number: 3 x 3 = 9 and 4 x 4 = 16."},
    };
    for (const auto& c : cases) {
        NumberPropForm* s = open(-1);
        clockForProblem(s, [&c](const PropertiesProblem& p) { return p.drawn_value == c.n; });
        startAndReveal(s);
        EXPECT_FALSE(shown(s, "why_wrong_label"));
        ASSERT_TRUE(clickAt(box(s, c.box)));
        EXPECT_TRUE(shown(s, "why_wrong_label")) << c.n;
        EXPECT_EQ(text(s, "why_wrong_label"), QString::fromUtf8(c.line));
        EXPECT_EQ(text(s, "score_label"), QStringLiteral("Score  50")) << "scoring as before";
        solveProperties(s);
        tick(s);
        ASSERT_TRUE(clickAt(s->findChild<QWidget*>("start_image")));
        EXPECT_FALSE(shown(s, "why_wrong_label")) << "a new problem starts without it";
    }
}

// A wrong riddle answer says which condition of the riddle it breaks, or names the answer when
// it breaks none that can be read; combat gives no such line (it would help the stealer).
TEST_F(BoardReadabilityTest, WrongRiddleAnswerSaysWhy) {
    oneRiddleFile(11, "I am the first two-digit prime number.");
    expectWrongSquaresSay(QStringLiteral("%1 has one digit, so it is not a two-digit number."), QStringLiteral("The answer is 11."));

    // Level nine names the answer already; the line is there only for a broken condition.
    NumberPropForm* s = open(7);
    startAndReveal(s);
    typeAnswer(s, QStringLiteral("13"));
    EXPECT_FALSE(shown(s, "why_wrong_label"));
    s = open(7);
    startAndReveal(s);
    typeAnswer(s, QStringLiteral("21"));
    EXPECT_EQ(text(s, "why_wrong_label"), QStringLiteral("21 = 3 x 7, so 21 is not a prime number."));

    s = open(2, GameKind::combat);
    startAndReveal(s);
    QTest::keyClick(s, Qt::Key_P);
    ASSERT_TRUE(clickAt(s->squares().puzzle_square[static_cast<std::size_t>(wrongSquare(s))]));
    EXPECT_FALSE(shown(s, "why_wrong_label"));
}

// Every word the riddles lean on has a Glossary item, found by its word, that explains it; the
// game's help promises only what it has (no fractions, percentages, algebra or test scores, no
// "unique", no fractions of three-digit numbers); an item no riddle needs is not offered.
TEST_F(BoardReadabilityTest, GlossaryCoversTheRiddlesWords) {
    const RiddleLoadResult riddles = loadRiddleTable(committedRiddleFolder() / "numbp2.dat");
    ASSERT_GT(riddles.table.records.size(), 1000u);
    const auto riddlesSay = [&](const QString& word) {
        for (const RiddleRecord& r : riddles.table.records)
            if (QString::fromStdString(r.text).contains(word, Qt::CaseInsensitive)) return true;
        return false;
    };
    NumberPropForm* s = open(1);
    const struct {
        const char* item;
        std::vector<const char*> words;  // as the riddles write them
    } cases[] = {
        {"Half and Halve", {"half", "halve"}},        {"Double and Twice", {"double", "twice"}},
        {"Between", {"between"}},                     {"Tens and Ones", {"tens", "ones"}},
        {"Swapping Digits", {"swap"}},                {"The Same Both Ways", {"the same both ways"}},
        {"Multiples", {"multiple"}},                  {"Number Line", {"number line"}},
    };
    for (const auto& c : cases) {
        bool used = false;
        for (const char* w : c.words) used = used || riddlesSay(QString::fromLatin1(w));
        if (!used) continue;
        QAction* item = nullptr;
        for (QAction* a : s->findChildren<QAction*>("glossary_item"))
            if (a->text() == QLatin1String(c.item)) item = a;
        ASSERT_NE(item, nullptr) << c.item;
        item->trigger();
        DefinitionsForm* d = DefinitionsForm::current();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Glossary"));
        EXPECT_EQ(d->titleLabel()->text(), QLatin1String(c.item));
        for (const char* w : c.words)
            EXPECT_TRUE(d->textBox()->toPlainText().contains(QString::fromLatin1(w), Qt::CaseInsensitive))
                << c.item << " explains " << w;
    }
    if (!riddlesSay(QStringLiteral("non-consecutive"))) {
        for (QAction* a : s->findChildren<QAction*>("glossary_item"))
            EXPECT_NE(a->text(), QStringLiteral("Non-consecutive Numbers"));
    }
    // Each item opens a text of its own.
    std::set<QString> texts;
    for (QAction* a : s->findChildren<QAction*>("glossary_item")) {
        a->trigger();
        const QString text = DefinitionsForm::current()->textBox()->toPlainText();
        EXPECT_FALSE(text.isEmpty()) << a->text().toStdString();
        EXPECT_TRUE(texts.insert(text).second) << a->text().toStdString();
    }
    DefinitionsForm::current()->close();

    const GlossaryBook& book = tovanixGlossary();
    QString help;
    for (int topic = 17; topic <= 21; ++topic) help += book.texts[static_cast<std::size_t>(topic - 1)];
    for (const char* promise : {"fraction", "percentage", "algebra", "SAT", "unique", "1/5", "3/10", "one-half of"})
        EXPECT_FALSE(help.contains(QString::fromLatin1(promise))) << promise;
}

// With the conditions file beside the riddles, a wrong pick is told the condition it breaks,
// and one that meets them all is told which number fits better.
TEST_F(BoardReadabilityTest, WrongRiddleAnswerSaysWhyFromTheConditionsBeside) {
    oneRiddleFile(11, "I am the first two-digit prime number.");
    std::ofstream(std::string(kRiddleConditionsFileName)) << "1 Smallest TwoDigit Prime\r\n";
    expectWrongSquaresSay(QStringLiteral("%1 has one digit, and the number has two."),
                          QStringLiteral("13 fits, but 11 is smaller and fits too."));
    NumberPropForm* s = open(7);
    startAndReveal(s);
    typeAnswer(s, QStringLiteral("13"));
    EXPECT_EQ(text(s, "why_wrong_label"), QStringLiteral("13 fits, but 11 is smaller and fits too."));
}

// Glossary texts as corrected: two-digit numbers are 10 to 99, 1 is not a prime, the scoring
// text speaks of this program's levels, and the misspellings are gone.
TEST_F(BoardReadabilityTest, GlossaryTextsSayWhatTheyMean) {
    const GlossaryBook& book = tovanixGlossary();
    const struct {
        int topic;
        const char* says;
    } cases[] = {
        {16, "Two-digit numbers are the counting numbers from 10 to 99."},
        {12, "1 is not a prime number: it has only one factor."},
        {17, "if you score 1230 in a ten-problem game of level 3, your rank for that game will be 'Quixelan.'"},
        {1, "other than themselves and one.  They consist"},
        {5, "a distance of two away from the number six."},
        {15, "Square Numbers to 99:"},
        {6, "e.g. 0, 2, 4, 6, 8"},
        {6, "0 is even too"},
        {12, "73, 79, 83, 89, 97"},
        {7, "The factors of a number are the counting numbers that divide it evenly."},
        {10, "11, 13, 15, 17"},
        {20, "Game Tips and Strategies"},
    };
    for (const auto& c : cases) {
        const QString all = book.titles[static_cast<std::size_t>(c.topic - 1)] + QLatin1Char('\n') +
                            book.texts[static_cast<std::size_t>(c.topic - 1)];
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.says))) << c.topic << ": " << c.says;
    }
    QString everything;
    for (const QString& t : book.texts) everything += t;
    for (const char* wrong : {"more than one digit", "With the exception of the number one", "four-number problems",
                              "one..", "away form", "Squares Numbers", "e.g. , 2", "13,15 ,", "integers",
                              "The number one is not"})
        EXPECT_FALSE(everything.contains(QString::fromUtf8(wrong))) << wrong;
}

} // namespace
} // namespace zentaro::testing
