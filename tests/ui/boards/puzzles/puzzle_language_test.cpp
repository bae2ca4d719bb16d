// The puzzle and warm-up screens in another language: under the pseudo-language no text a
// player or a screen reader meets on the board or in the title stays English, at the start
// and after a problem is done; in Spanish a verdict carries its number in the right place.
#include "language_checks.h"
#include "puzzle_driver.h"
#include "warmup_driver.h"

#include "core/game_record_writer.h"
#include "games/puzzles/scoring.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/board_pictures.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// Words put into the board's texts from outside: the player's name, the key names a tool
// tip gives ("Key: Enter"), which are the same in every language and whose "Key:" the kit
// writes, and the status bar's line for a score not saved, which the shell's catalogue holds.
const QStringList kFromOutside{QStringLiteral("Mary"), QStringLiteral("Key:"), QStringLiteral("Enter"),
                               QStringLiteral("Backspace"), QString::fromLatin1(kScoreNotSavedText)};

struct LanguageCase {
    const char* name;
    int game_code;
    GameKind kind;
};

class PuzzleInPseudo : public ::testing::TestWithParam<LanguageCase> {};

// What stays English on a driver's board and in its window's title.
template <typename Driver>
std::string untranslated(Driver& d) {
    QStringList found = untranslatedTexts(d.widget("board"), kFromOutside);
    QString title = d.screen()->windowTitle();
    for (const QString& w : kFromOutside) title.remove(w);
    if (looksUntranslated(title)) found << QStringLiteral("window title: ") + title;
    return found.join(u'\n').toStdString();
}

TEST_P(PuzzleInPseudo, NoEnglishLeftAtStartAndAfterAProblem) {
    const LanguageCase& c = GetParam();
    ScopedLanguage pseudo("pseudo");
    PuzzleDriver d;
    ASSERT_NE(d.open(c.game_code, c.kind), nullptr);
    EXPECT_EQ(untranslated(d), "") << "at start";

    d.startProblem();
    EXPECT_EQ(untranslated(d), "") << "with the problem on the clock";
    // The board's words went through the catalogue (the walk is not passing plain numbers).
    EXPECT_NE(d.text("start_image"), QStringLiteral("start"));

    if (c.kind == GameKind::combat) QTest::keyClick(d.screen(), 'p');
    d.finish();
    EXPECT_TRUE(d.shown("start_image")) << "the problem is over and the big button waits";
    EXPECT_EQ(untranslated(d), "") << "after the problem";
}

INSTANTIATE_TEST_SUITE_P(Screens, PuzzleInPseudo,
                         ::testing::Values(LanguageCase{"three_numbers", 3, GameKind::ten_problem},
                                           LanguageCase{"four_numbers", 5, GameKind::ten_problem},
                                           LanguageCase{"five_numbers", 10, GameKind::ten_problem},
                                           LanguageCase{"three_numbers_combat", 2, GameKind::combat},
                                           LanguageCase{"four_numbers_combat", 6, GameKind::combat},
                                           LanguageCase{"five_numbers_time_trial", 10, GameKind::time_trial}),
                         [](const auto& info) { return std::string(info.param.name); });

// In Spanish the problem count and the spoken verdict keep their numbers where the
// sentence wants them: "Problema  1 de 10", and "¡Correcto!" followed by the problem's
// points and the total.
TEST(PuzzleInSpanish, VerdictAndProblemCountCarryTheirNumbers) {
    ScopedLanguage spanish("es");
    PuzzleDriver d;
    ASSERT_NE(d.open(5), nullptr);
    d.startProblem();
    EXPECT_EQ(d.text("Problem_number_label"), QStringLiteral("Problema  1 de 10"));
    EXPECT_EQ(QString::fromStdString(scoreCaption(125)), QStringLiteral("Puntos  125"));
    EXPECT_EQ(QString::fromStdString(scoreCaption(-3)), QStringLiteral("Puntos -3"));
    d.finish();
    const QString total = d.text("total_game_score_label").trimmed();
    EXPECT_TRUE(total.startsWith(QStringLiteral("Total  "))) << total.toStdString();
    const QString said = lastAnnouncement(d.screen());
    EXPECT_TRUE(
        said.contains(QRegularExpression(QStringLiteral("^¡Correcto! Puntos \\d+\\. Total \\d+\\.$"))))
        << said.toStdString();
}

// The shown labels of a board whose words are wider than their box (a status-bar caption
// runs into the next one or off the bar).
std::string cutLabels(QWidget* board) {
    std::string cut;
    for (QLabel* l : board->findChildren<QLabel*>()) {
        const QString text = l->text().trimmed();
        if (!l->isVisibleTo(board) || !l->pixmap().isNull() || text.isEmpty() || l->wordWrap()) continue;
        const int need = QFontMetrics(l->font()).horizontalAdvance(text);
        if (need > l->contentsRect().width())
            cut += l->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " + std::to_string(need) +
                   " but has " + std::to_string(l->contentsRect().width()) + "\n";
    }
    return cut;
}

// German and Spanish words are longer than English: after a solved problem every caption on
// the board, the full status bar among them, still fits its box.
class BoardInLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(BoardInLanguage, CaptionsFitAfterASolvedProblem) {
    ScopedLanguage language(GetParam());
    for (int code : {3, 5, 10}) {
        PuzzleDriver d;
        ASSERT_NE(d.open(code), nullptr);
        d.startProblem();
        d.finish();
        EXPECT_TRUE(d.shown("total_game_score_label")) << code;
        EXPECT_EQ(cutLabels(d.widget("board")), "") << "game code " << code;
    }
    WarmupDriver w;
    ASSERT_NE(w.open(-1), nullptr);
    w.startProblem();
    w.answerRight();
    for (int tick = 0; tick < 100 && !w.shown("start_image"); ++tick) w.fast(1, false);
    EXPECT_TRUE(w.shown("total_game_score_label"));
    EXPECT_EQ(cutLabels(w.widget("board")), "") << "warm-up";
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardInLanguage, ::testing::Values("de", "es"),
                         [](const auto& info) { return std::string(info.param); });

// The "Correct!" badge draws its word itself: however long the word in a language, the word and
// its dark shadow end clear of the white rim, at every size a screen shows the badge.
class CorrectBadgeInLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(CorrectBadgeInLanguage, WordEndsInsideTheRim) {
    std::unique_ptr<ScopedLanguage> language;
    if (std::string(GetParam()) != "en") language = std::make_unique<ScopedLanguage>(GetParam());
    for (const QSize size : {QSize(200, 66), QSize(150, 50), QSize(330, 110)}) {
        const QImage badge = pictures::correct(size).toImage();
        // The shadow's dark green is the only dark green on the badge: the rim and tick are white,
        // the fill no darker than (0, 170, 60).
        int right = -1;
        for (int y = 0; y < badge.height(); ++y)
            for (int x = 0; x < badge.width(); ++x) {
                const QColor c = badge.pixelColor(x, y);
                if (c.alpha() > 200 && c.red() < 40 && c.green() < 110 && c.blue() < 50) right = std::max(right, x);
            }
        EXPECT_GT(right, size.width() / 3) << "no word drawn at " << size.width() << "x" << size.height();
        // The white rim is 4 pixels wide; a word reaching past 94 % of the width touches it (the
        // Spanish "¡Correcto!" once did), which reads as cut off.
        EXPECT_LT(right, size.width() * 0.94) << "the word runs into the rim at " << size.width() << "x"
                                              << size.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CorrectBadgeInLanguage, ::testing::Values("en", "de", "es", "pseudo"),
                         [](const auto& info) { return std::string(info.param); });

class WarmupInPseudo : public ::testing::TestWithParam<int> {};

TEST_P(WarmupInPseudo, NoEnglishLeftAtStartAndAfterAProblem) {
    ScopedLanguage pseudo("pseudo");
    WarmupDriver d;
    ASSERT_NE(d.open(GetParam()), nullptr);
    EXPECT_EQ(untranslated(d), "") << "at start";
    EXPECT_NE(d.text("start_image"), QStringLiteral("start"));
    d.startProblem();
    EXPECT_EQ(untranslated(d), "") << "with the choices out";
    EXPECT_FALSE(looksUntranslated(lastAnnouncement(d.screen()))) << lastAnnouncement(d.screen()).toStdString();
    d.answerRight();
    // The totals and the big button come with the ticks after the answer.
    for (int tick = 0; tick < 100 && !d.shown("start_image"); ++tick) d.fast(1, false);
    EXPECT_TRUE(d.shown("start_image")) << "the problem is over and the big button waits";
    EXPECT_EQ(untranslated(d), "") << "after the problem";
}

// The basic addition game and the advanced one (its chalk board of solutions).
INSTANTIATE_TEST_SUITE_P(Games, WarmupInPseudo, ::testing::Values(-2, 0),
                         [](const auto& info) { return info.param == 0 ? "advanced" : "addition"; });

TEST(WarmupInSpanish, WrongPickIsSaidWithItsNumberAndTheScore) {
    ScopedLanguage spanish("es");
    WarmupDriver d;
    ASSERT_NE(d.open(-2), nullptr);
    d.startProblem();
    const int wrong = d.wrongChoice();
    ASSERT_GE(wrong, 0);
    const QString value = d.text("puzzle_square", wrong);
    d.click("puzzle_square", wrong);
    const QString said = lastAnnouncement(d.screen());
    EXPECT_TRUE(
        said.contains(QRegularExpression(QStringLiteral("^El %1 no es correcto\\. Puntos -?\\d+\\.$").arg(value))))
        << said.toStdString();
    EXPECT_TRUE(d.text("score_label").startsWith(QStringLiteral("Puntos"))) << d.text("score_label").toStdString();
}

} // namespace
