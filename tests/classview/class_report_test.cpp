/*
 * Tests the class report built from a folder of program logs: each player's figures per program,
 * the date and program filters, the footnote on damaged or undated lines, and the CSV export with
 * its quoting and its decimal point under any locale. It also tests the helpers on their own: week
 * and month ranges, log dates, the score chart, per-level chart lines and level names. Before each
 * report test, ClassReportTest writes the fixture logs into a new temporary folder, then looks up
 * rows by name and checks a program's figures through of(). Parameterised suites check the helpers
 * against tables of inputs and expected outputs.
 */
#include "fixture.h"

#include "classview/class_report.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

using namespace zentaro::classview;
using zentaro::classview::testing::writeFixture;

namespace {

// Each test gets its own QTemporaryDir, removed when the test ends, so a log one test adds (as
// fendo.txt below) never reaches another test.
class ClassReportTest : public ::testing::Test {
protected:
    // SetUp runs before every TEST_F body, so folder() always holds the fixture logs when
    // buildClassReport reads it.
    void SetUp() override { writeFixture(dir.path()); }
    std::filesystem::path folder() const { return dir.path().toStdString(); }
    // A linear search by exact name. A miss records a non-fatal failure and returns an empty row,
    // so the caller's checks still run and fail on zero figures instead of stopping the test.
    const PlayerRow& row(const ClassReport& r, const std::string& name) {
        for (const PlayerRow& p : r.players)
            if (p.name == name) return p;
        ADD_FAILURE() << "no row for " << name;
        // Static, so the returned reference outlives the call.
        static PlayerRow none;
        return none;
    }
    QTemporaryDir dir;
};

// The expected table of the fixture, one row per player and program that has games.
struct Expected {
    const char* name;
    Program program;
    int games;
    // Empty when the date cannot be read, as in Ann's tovanix row.
    const char* first;
    const char* last;
    int highest, current;
    bool trial;
    // level_games counts only games at the current level. Ann has 4 zentaro games but only 2 at
    // her current level.
    int level_games, best;
    double average;
    const char* best_rank;
    const char* average_rank;
    std::vector<int> last_scores;
};

// Every player's figures as the class view shows them.
TEST_F(ClassReportTest, FiguresPerPlayerAndProgram) {
    const ClassReport r = buildClassReport(folder());
    std::vector<std::string> names;
    for (const PlayerRow& p : r.players) names.push_back(p.name);
    // By name; the name written in Latin-1 is read as UTF-8.
    EXPECT_EQ(names, (std::vector<std::string>{"=cmd", "Ann", "Bob", "Cy", "J\xC3\xB6rg"}));

    // The figures follow only the current level. Ann's zentaro average 775.0 is (700 + 850) / 2
    // from her two games at level 2, and her rank names differ because best and average are ranked
    // apart.
    const Expected table[] = {
        {"Ann", Program::zentaro, 4, "2026-01-30", "2026-02-03", 2, 2, false, 2, 850, 775.0, "LEARNER", "NOVICE", {700, 850}},
        {"Bob", Program::zentaro, 2, "2025-12-31", "2026-01-31", 5, 5, true, 1, 400, 400.0, "VETERAN", "VETERAN", {400}},
        {"=cmd", Program::zentaro, 1, "2026-02-03", "2026-02-03", -3, -3, false, 1, 500, 500.0, "NOVICE", "NOVICE", {500}},
        {"Ann", Program::tovanix, 1, "", "", -1, -1, false, 1, 300, 300.0, "NOVICE", "NOVICE", {300}},
        {"Bob", Program::tovanix, 1, "2026-02-01", "2026-02-01", 3, 3, false, 1, 1200, 1200.0, "MATH GENIUS", "MATH GENIUS", {1200}},
        {"Cy", Program::tovanix, 1, "2026-02-02", "2026-02-02", 0, 0, false, 1, 950, 950.0, "VETERAN", "VETERAN", {950}},
        {"J\xC3\xB6rg", Program::tovanix, 1, "2026-02-05", "2026-02-05", 1, 1, true, 1, 160, 160.0, "LEARNER", "LEARNER", {160}},
    };
    for (const Expected& e : table) {
        // Labels any failure inside the loop with the player and the program's title.
        SCOPED_TRACE(std::string(e.name) + " in " + programLog(e.program).title);
        const ProgramFigures& f = row(r, e.name).of(e.program);
        EXPECT_EQ(f.games, e.games);
        EXPECT_EQ(isoDate(f.first_date), e.first);
        EXPECT_EQ(isoDate(f.last_date), e.last);
        EXPECT_EQ(f.highest_level, e.highest);
        EXPECT_EQ(f.current_level, e.current);
        EXPECT_EQ(f.current_time_trial, e.trial);
        EXPECT_EQ(f.level_games, e.level_games);
        EXPECT_EQ(f.best, e.best);
        EXPECT_DOUBLE_EQ(f.recent_average, e.average);
        // A rank's name depends on the score and also on whether the current level is a time
        // trial.
        EXPECT_EQ(rankNameOf(f.bestRank(), f.current_time_trial), e.best_rank);
        EXPECT_EQ(rankNameOf(f.averageRank(), f.current_time_trial), e.average_rank);
        EXPECT_EQ(f.last_scores, e.last_scores);
    }
    // 5 = Ann's 4 zentaro games + 1 tovanix game.
    EXPECT_EQ(row(r, "Ann").totalGames(), 5);
    EXPECT_EQ(isoDate(row(r, "Ann").firstDate()), "2026-01-30");
    EXPECT_EQ(row(r, "Cy").of(Program::zentaro).games, 0);
    EXPECT_EQ(row(r, "Cy").of(Program::fendorra).games, 0);

    // The missing fendo.txt is an empty column; the two damaged lines are counted.
    EXPECT_EQ(r.log_found, (std::array<bool, 3>{true, true, false}));
    // The footnote puts the count in words, with "lines" in the plural for 2.
    EXPECT_EQ(r.damaged_lines, 2u);
    EXPECT_EQ(r.footnote(), "2 lines could not be read.");
}

// Best and average follow the last line's level; the trend keeps the last 20, the average the last 10.
TEST_F(ClassReportTest, LongHistoryKeepsLastTwentyAndAveragesLastTen) {
    // Scores 10, 20 … 250 at level 7, then 999 at level 6, then 260 at level 7 again, so the
    // current level is 7.
    std::string log;
    for (int i = 1; i <= 25; ++i)
        log += "\"Dee\",\"03-01-2026\",7,#FALSE#," + std::to_string(i * 10) + ",15\r\n";
    log += "\"Dee\",\"03-02-2026\",6,#FALSE#,999,15\r\n";
    log += "\"Dee\",\"03-03-2026\",7,#FALSE#,260,15\r\n";
    zentaro::classview::testing::writeFile(dir.path() + "/fendo.txt", log);
    const ProgramFigures f = row(buildClassReport(folder()), "Dee").of(Program::fendorra);
    // games counts all 27 lines. level_games counts only the 26 at level 7, so the 999 at level 6
    // is never the best.
    EXPECT_EQ(f.games, 27);
    EXPECT_EQ(f.level_games, 26);
    EXPECT_EQ(f.best, 260);
    // The last ten level-7 scores are 170 … 250 and 260, sum 2150, average 215.
    EXPECT_DOUBLE_EQ(f.recent_average, 215.0);  // 170..260
    ASSERT_EQ(f.last_scores.size(), 20u);
    // The last 20 level-7 scores run from 70 to 250, then 260. If the level-6 999 were kept, the
    // first would be 80.
    EXPECT_EQ(f.last_scores.front(), 70);
    EXPECT_EQ(f.last_scores.back(), 260);
}

struct RangeCase {
    const char* name;
    QDate today;
    bool month;
    const char* from;
    const char* to;
};

class DateRanges : public ::testing::TestWithParam<RangeCase> {};

// "This week" (Monday to Sunday) and "this month" across month, year and leap-day ends.
TEST_P(DateRanges, CoverTheCalendar) {
    const RangeCase& c = GetParam();
    // month picks thisMonth, otherwise thisWeek.
    const DateRange r = c.month ? thisMonth(c.today) : thisWeek(c.today);
    EXPECT_EQ(isoDate(r.from), c.from);
    EXPECT_EQ(isoDate(r.to), c.to);
}

// 2025-12-31 is a Wednesday, so its Monday-to-Sunday week crosses into 2026. 2026-03-01 is a
// Sunday and ends its own week.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DateRanges,
    ::testing::Values(RangeCase{"week_over_year_end", QDate(2025, 12, 31), false, "2025-12-29", "2026-01-04"},
                      RangeCase{"week_on_a_sunday", QDate(2026, 3, 1), false, "2026-02-23", "2026-03-01"},
                      RangeCase{"week_over_month_end", QDate(2024, 2, 29), false, "2024-02-26", "2024-03-03"},
                      RangeCase{"leap_february", QDate(2024, 2, 15), true, "2024-02-01", "2024-02-29"},
                      RangeCase{"december", QDate(2025, 12, 31), true, "2025-12-01", "2025-12-31"},
                      RangeCase{"january", QDate(2026, 1, 1), true, "2026-01-01", "2026-01-31"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DateTextCase {
    const char* text;
    // A date key reads as YYYYMMDD, so "03-15-1998" gives 19980315.
    int key;  // 0: not a date
};
class DateTexts : public ::testing::TestWithParam<DateTextCase> {};

// The log's "MM-DD-YYYY" dates; anything else is not a date.
TEST_P(DateTexts, Parse) {
    const DateTextCase& c = GetParam();
    // value_or(0) turns "not a date" into 0, so one column of the table checks both outcomes.
    EXPECT_EQ(parseDateText(c.text).value_or(0), c.key) << c.text;
}

// Refused here: a leap day in a non-leap year, month 13, month 0, a one-digit month, slashes,
// letters and the empty string.
INSTANTIATE_TEST_SUITE_P(Dates, DateTexts,
                         ::testing::Values(DateTextCase{"03-15-1998", 19980315}, DateTextCase{"02-29-2024", 20240229},
                                           DateTextCase{"02-29-2023", 0}, DateTextCase{"13-01-2020", 0},
                                           DateTextCase{"00-10-2020", 0}, DateTextCase{"3-15-1998", 0},
                                           DateTextCase{"03/15/1998", 0}, DateTextCase{"ab-cd-efgh", 0},
                                           DateTextCase{"", 0}));

// Date ranges across the month end and the year end; a line whose date cannot be read is left
// out of a date range (and said so) but counts when no range is set.
TEST_F(ClassReportTest, DateFilterAcrossMonthAndYearEnds) {
    // A two-day window over the month end. Ann's undated tovanix game leaves the range and is
    // counted in undated_lines. Bob's window game is not a time trial, so current_time_trial is
    // false here.
    Filter monthEnd;
    monthEnd.dates = betweenDates(QDate(2026, 1, 31), QDate(2026, 2, 1));
    const ClassReport a = buildClassReport(folder(), monthEnd);
    EXPECT_EQ(row(a, "Ann").of(Program::zentaro).games, 1);
    EXPECT_EQ(row(a, "Ann").of(Program::zentaro).best, 1100);
    EXPECT_EQ(row(a, "Ann").of(Program::tovanix).games, 0);
    EXPECT_EQ(row(a, "Bob").of(Program::zentaro).games, 1);
    EXPECT_EQ(row(a, "Bob").of(Program::zentaro).current_time_trial, false);
    EXPECT_EQ(row(a, "Bob").of(Program::tovanix).games, 1);
    EXPECT_EQ(row(a, "Cy").totalGames(), 0);  // listed: the teacher sees who did not play
    EXPECT_EQ(a.undated_lines, 1u);
    // Both sentences appear, and the second uses "game" in the singular for a count of 1.
    EXPECT_EQ(a.footnote(),
              "2 lines could not be read. 1 game has no readable date and is left out of the date range.");

    Filter yearEnd;
    // The ends are accepted in either order, so the range still runs from 2025-12-31 to 2026-01-30
    // and takes in Bob's 2025-12-31 game.
    yearEnd.dates = betweenDates(QDate(2026, 1, 30), QDate(2025, 12, 31));  // given backwards
    const ClassReport b = buildClassReport(folder(), yearEnd);
    EXPECT_EQ(row(b, "Bob").of(Program::zentaro).games, 1);
    EXPECT_EQ(row(b, "Bob").of(Program::zentaro).best, 400);
    EXPECT_EQ(row(b, "Ann").of(Program::zentaro).games, 1);
    EXPECT_EQ(row(b, "Ann").of(Program::zentaro).best, 900);
    EXPECT_EQ(row(b, "=cmd").totalGames(), 0);
}

// The program filter reads only the chosen logs.
TEST_F(ClassReportTest, ProgramFilter) {
    Filter onlyTovanix;
    // The order is zentaro, tovanix, fendorra, the same as log_found.
    onlyTovanix.programs = {false, true, false};
    const ClassReport r = buildClassReport(folder(), onlyTovanix);
    // Only programs that are read give rows, so a player with games only in zentaro drops out.
    EXPECT_EQ(r.players.size(), 4u);  // =cmd never played tovanix
    EXPECT_EQ(row(r, "Ann").of(Program::zentaro).games, 0);
    // Only the damaged line in the tovanix log is counted, since the zentaro log is not read.
    EXPECT_EQ(r.damaged_lines, 1u);
}

// An empty folder gives an empty class and no footnote.
TEST(ClassReportEmpty, MissingLogsAreEmptyColumns) {
    QTemporaryDir empty;
    const ClassReport r = buildClassReport(empty.path().toStdString());
    EXPECT_TRUE(r.players.empty());
    EXPECT_EQ(r.log_found, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(r.footnote(), "");
}

struct CellCase {
    const char* in;
    const char* out;
};
class CsvCells : public ::testing::TestWithParam<CellCase> {};

// Text cells are quoted (RFC 4180) and cannot start a spreadsheet formula.
TEST_P(CsvCells, QuotedAndDefused) { EXPECT_EQ(csvCell(GetParam().in), GetParam().out); }

// A leading =, +, - or @ gets an apostrophe inside the quotes. A dash inside "Ann-Marie" is left
// alone, and an inner quote is doubled.
INSTANTIATE_TEST_SUITE_P(Cells, CsvCells,
                         ::testing::Values(CellCase{"Ann", "\"Ann\""}, CellCase{"=1+2", "\"'=1+2\""},
                                           CellCase{"+1", "\"'+1\""}, CellCase{"-1", "\"'-1\""},
                                           CellCase{"@SUM(A1)", "\"'@SUM(A1)\""}, CellCase{"a\"b", "\"a\"\"b\""},
                                           CellCase{"a,b", "\"a,b\""}, CellCase{"Ann-Marie", "\"Ann-Marie\""},
                                           CellCase{"", "\"\""}));

// The CSV of the fixture: header, one row per player, Latin-1 names as UTF-8.
TEST_F(ClassReportTest, CsvOfTheFixture) {
    std::ostringstream out;
    // {} is the default Filter, with no date range and all programs.
    ASSERT_TRUE(writeCsv(buildClassReport(folder(), {}, 20260206), out));
    const std::string csv = out.str();
    const std::string header =
        "name,first_date,last_date,total_games,"
        "zentaro_games,zentaro_first_date,zentaro_last_date,zentaro_highest_level,zentaro_current_level,"
        "zentaro_current_kind,zentaro_level_games,zentaro_best,zentaro_recent_average,zentaro_best_rank,"
        "zentaro_average_rank,zentaro_last_scores,"
        "tovanix_games,tovanix_first_date,tovanix_last_date,tovanix_highest_level,tovanix_current_level,"
        "tovanix_current_kind,tovanix_level_games,tovanix_best,tovanix_recent_average,tovanix_best_rank,"
        "tovanix_average_rank,tovanix_last_scores,"
        "fendorra_games,fendorra_first_date,fendorra_last_date,fendorra_highest_level,fendorra_current_level,"
        "fendorra_current_kind,fendorra_level_games,fendorra_best,fendorra_recent_average,fendorra_best_rank,"
        "fendorra_average_rank,fendorra_last_scores,on_class_list,flags,"
        "zentaro_highest_level_name,zentaro_working_level_name,tovanix_highest_level_name,"
        "tovanix_working_level_name,fendorra_highest_level_name,fendorra_working_level_name\r\n";
    // A program with no games writes "0" and then 11 empty cells, filling its 12 columns in the
    // header.
    const std::string empty = ",,,,,,,,,,,";
    // Rows end in CRLF. An unreadable date is an empty cell, last scores are space-separated in
    // quotes, and averages have one decimal. A working level that is a time trial gets "(time
    // trial)", and programs without games have empty level names.
    const std::string expected =
        header +
        "\"'=cmd\",2026-02-03,2026-02-03,1,"
        "1,2026-02-03,2026-02-03,-3,-3,ten problem,1,500,500.0,\"NOVICE\",\"NOVICE\",\"500\",0" + empty + ",0" + empty +
        ",no,\"\",\"Subtraction warm-up\",\"Subtraction warm-up\",,,,\r\n"
        "\"Ann\",2026-01-30,2026-02-03,5,"
        "4,2026-01-30,2026-02-03,2,2,ten problem,2,850,775.0,\"LEARNER\",\"NOVICE\",\"700 850\","
        "1,,,-1,-1,ten problem,1,300,300.0,\"NOVICE\",\"NOVICE\",\"300\",0" + empty +
        ",no,\"\",\"3 Numbers, level 2\",\"3 Numbers, level 2\",\"Level 1\",\"Level 1\",,\r\n"
        "\"Bob\",2025-12-31,2026-02-01,3,"
        "2,2025-12-31,2026-01-31,5,5,time trial,1,400,400.0,\"VETERAN\",\"VETERAN\",\"400\","
        "1,2026-02-01,2026-02-01,3,3,ten problem,1,1200,1200.0,\"MATH GENIUS\",\"MATH GENIUS\",\"1200\",0" + empty +
        ",no,\"\",\"4 Numbers, level 1\",\"4 Numbers, level 1 (time trial)\",\"Level 5\",\"Level 5\",,\r\n"
        "\"Cy\",2026-02-02,2026-02-02,1,0" + empty +
        ",1,2026-02-02,2026-02-02,0,0,ten problem,1,950,950.0,\"VETERAN\",\"VETERAN\",\"950\",0" + empty +
        ",no,\"\",,,\"Level 2\",\"Level 2\",,\r\n"
        "\"J\xC3\xB6rg\",2026-02-05,2026-02-05,1,0" + empty +
        ",1,2026-02-05,2026-02-05,1,1,time trial,1,160,160.0,\"LEARNER\",\"LEARNER\",\"160\",0" + empty +
        ",no,\"\",,,\"Level 3\",\"Level 3 (time trial)\",,\r\n";
    EXPECT_EQ(csv, expected);
}

// The program runs under the system's C locale (Qt takes it on start): one that writes a
// decimal comma leaves the CSV's averages as documented, with a point.
TEST_F(ClassReportTest, CsvAveragesKeepTheirPointUnderACommaLocale) {
    // The name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next call.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "es_ES.UTF-8", "es_ES.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    // Skips rather than passes when no comma locale is installed.
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    std::ostringstream out;
    const bool written = writeCsv(buildClassReport(folder(), {}, 20260206), out);
    // The locale is restored before any assertion, so a failed ASSERT cannot leave later tests
    // under the comma locale.
    std::setlocale(LC_NUMERIC, before.c_str());
    ASSERT_TRUE(written);
    // 775.0 is Ann's zentaro average. With a comma it would read 775,0 and split the cell.
    EXPECT_NE(out.str().find(",775.0,"), std::string::npos) << comma << "\n" << out.str();
}

// The score screen's chart: the last 20 games, the ten-game average at each, this game marked.
TEST(ScoreChartTest, LastTwentyWithRunningAverage) {
    std::vector<int> history;
    // 25 games scoring 10 … 250. The chart shows the last 20, games 6 to 25.
    for (int i = 1; i <= 25; ++i) history.push_back(i * 10);
    const ScoreChart c = scoreChart(history, true);
    ASSERT_EQ(c.scores.size(), 20u);
    EXPECT_EQ(c.game_numbers.front(), 6);
    EXPECT_EQ(c.game_numbers.back(), 25);
    EXPECT_EQ(c.scores.front(), 60);
    // The running average looks back past the chart's left edge: games 1 to 6 score 10 to 60, sum
    // 210, divided by 6 gives 35.
    EXPECT_DOUBLE_EQ(c.averages.front(), 35.0);  // games 1..6
    EXPECT_DOUBLE_EQ(c.averages.back(), 205.0);  // games 16..25
    // 19 is the index of the last point, marked because the game was saved (true).
    EXPECT_EQ(c.marked, 19);

    const ScoreChart unsaved = scoreChart({900, 1000, 1100}, false);
    EXPECT_EQ(unsaved.scores, (std::vector<int>{900, 1000, 1100}));
    // With fewer than ten games, each point averages every game so far: 900, then 950, then 1000.
    EXPECT_EQ(unsaved.averages, (std::vector<double>{900.0, 950.0, 1000.0}));
    EXPECT_EQ(unsaved.marked, -1);
    EXPECT_TRUE(scoreChart({}, true).scores.empty());
    EXPECT_EQ(scoreChart({}, true).marked, -1);
}

// A player's chart: one line per level and kind, numbered by game within the program.
TEST(LevelLinesTest, OneLinePerLevelAndKind) {
    // Each point holds the date, the game code, the time-trial flag and the score.
    const std::vector<GamePoint> games{{20260101, 2, false, 800}, {20260102, 1, false, 700},
                                       {20260103, 2, false, 1000}, {20260104, 2, true, 300}};
    const std::vector<ChartLine> lines = levelLines(games);
    // Lines come ordered by code, and within a code by kind (ten-problem before time trial),
    // giving 1, 2 and 2-trial.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].game_code, 1);
    EXPECT_EQ(lines[0].scores, (std::vector<std::pair<int, int>>{{2, 700}}));
    EXPECT_EQ(lines[1].game_code, 2);
    EXPECT_FALSE(lines[1].time_trial);
    // Each pair holds a game number within the program and a score. Code 2's games are the
    // program's 1st and 3rd, and its running average is 800, then (800 + 1000) / 2 = 900.
    EXPECT_EQ(lines[1].scores, (std::vector<std::pair<int, int>>{{1, 800}, {3, 1000}}));
    EXPECT_EQ(lines[1].averages, (std::vector<std::pair<int, double>>{{1, 800.0}, {3, 900.0}}));
    EXPECT_TRUE(lines[2].time_trial);
}

struct LevelCase {
    Program program;
    int code;
    const char* name;
};
class LevelNames : public ::testing::TestWithParam<LevelCase> {};

// Levels as each program names them.
TEST_P(LevelNames, PerProgram) { EXPECT_EQ(levelName(GetParam().program, GetParam().code), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelNames,
    ::testing::Values(LevelCase{Program::zentaro, 1, "3 Numbers, level 1"}, LevelCase{Program::zentaro, 8, "4 Numbers, level 4"},
                      LevelCase{Program::zentaro, 9, "5 Numbers, level 1"}, LevelCase{Program::zentaro, 0, "Advanced warm-up"},
                      LevelCase{Program::zentaro, -5, "Division warm-up"}, LevelCase{Program::tovanix, -1, "Level 1"},
                      LevelCase{Program::tovanix, 7, "Level 9"}, LevelCase{Program::fendorra, 20, "Level 20"},
                      LevelCase{Program::fendorra, -4, "Function 4"}, LevelCase{Program::fendorra, -22, "Function group 2"}));

} // namespace
