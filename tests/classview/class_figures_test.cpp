// The figures of a class folder with a class list: who has a row, which names merge, the
// levels by each program's order, who needs help, and the CSV of it all.
#include "class_fixture.h"

#include "core/class_list.h"
#include "classview/class_report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <sstream>

using namespace zentaro::classview;
using namespace zentaro::classview::testing;

namespace {

class ClassFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeClassFixture(dir.path());
        games = loadClassGames(ClassFiles::inFolder(folder()));
        list = ClassList::read(folder() / kClassListFile);
    }
    std::filesystem::path folder() const { return dir.path().toStdString(); }
    ClassReport report(const Filter& filter = {}) const { return buildClassReport(games, list, filter, kFixtureToday); }
    static const PlayerRow& row(const ClassReport& r, const std::string& name) {
        for (const PlayerRow& p : r.players)
            if (p.name == name) return p;
        ADD_FAILURE() << "no row for " << name;
        static const PlayerRow none;
        return none;
    }
    QTemporaryDir dir;
    ClassGames games;
    ClassList list;
};

// Every listed pupil has a row, in the list's order, played or not; a name not on the list
// comes after them; sign-in names that differ in case, accents, encoding or are listed merge.
TEST_F(ClassFolderTest, RowsFollowTheClassList) {
    const ClassReport r = report();
    std::vector<std::string> names;
    for (const PlayerRow& p : r.players) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Nora Never", "Harry Evans", "Zo\xC3\xAB Quinn", "Wendy Warm", "Finn Fox",
                                               "Stu Still", "Fay Fall", "Olly Old", "Vic Visitor"}));
    for (const PlayerRow& p : r.players) EXPECT_EQ(p.on_class_list, p.name != "Vic Visitor") << p.name;

    EXPECT_EQ(row(r, "Nora Never").totalGames(), 0);
    EXPECT_EQ(row(r, "Harry Evans").of(Program::zentaro).games, 3);
    EXPECT_EQ(row(r, "Harry Evans").other_names, (std::vector<std::string>{"harry evans", "H Evans"}));
    EXPECT_EQ(row(r, "Zo\xC3\xAB Quinn").of(Program::zentaro).games, 2);
    EXPECT_EQ(row(r, "Zo\xC3\xAB Quinn").other_names, (std::vector<std::string>{"zoe quinn"}));
}

struct LevelExpect {
    const char* name;
    Program program;
    int games;
    const char* highest;
    const char* working;
    int current_level;
    int level_games;
};

// Highest by the program's own order of levels (tracks without an order shown each); the
// level worked at is not pulled back by one revision game.
TEST_F(ClassFolderTest, LevelsByTheProgramsOrder) {
    const ClassReport r = report();
    const LevelExpect table[] = {
        {"Harry Evans", Program::zentaro, 3, "3 Numbers, level 2", "3 Numbers, level 2", 2, 1},
        {"Wendy Warm", Program::zentaro, 7, "Advanced warm-up", "Advanced warm-up", -2, 2},
        {"Finn Fox", Program::fendorra, 6, "Level 2; Function 3", "Function 3", -3, 2},
        {"Stu Still", Program::zentaro, 12, "4 Numbers, level 1", "4 Numbers, level 1", 5, 12},
        {"Fay Fall", Program::tovanix, 10, "Level 3", "Level 3", 1, 10},
        {"Vic Visitor", Program::zentaro, 1, "5 Numbers, level 1", "5 Numbers, level 1 (time trial)", 9, 1},
    };
    for (const LevelExpect& e : table) {
        SCOPED_TRACE(e.name);
        const ProgramFigures& f = row(r, e.name).of(e.program);
        EXPECT_EQ(f.games, e.games);
        EXPECT_EQ(f.highest_level_name, e.highest);
        EXPECT_EQ(f.working_level_name, e.working);
        EXPECT_EQ(f.current_level, e.current_level);
        EXPECT_EQ(f.level_games, e.level_games);
    }
    EXPECT_EQ(row(r, "Finn Fox").of(Program::fendorra).highest_level, -3);  // on the track worked at
    EXPECT_EQ(row(r, "Wendy Warm").of(Program::zentaro).highest_level, 0);
}

struct FlagExpect {
    const char* name;
    const char* flags;
};

// Who needs help, with and without dates.
TEST_F(ClassFolderTest, FlagsForWhoNeedsHelp) {
    const ClassReport r = report();
    const FlagExpect table[] = {
        {"Nora Never", "not played"}, {"Harry Evans", ""}, {"Zo\xC3\xAB Quinn", ""}, {"Wendy Warm", ""},
        {"Finn Fox", ""},             {"Stu Still", "stuck"}, {"Fay Fall", "falling"}, {"Olly Old", "not played"},
        {"Vic Visitor", ""},
    };
    for (const FlagExpect& e : table) EXPECT_EQ(flagWords(row(r, e.name).flags), e.flags) << e.name;
    EXPECT_EQ(row(r, "Stu Still").of(Program::zentaro).flags, unsigned{kStuck});
    EXPECT_EQ(row(r, "Fay Fall").of(Program::tovanix).flags, unsigned{kFalling});

    // With dates, "not played" means no game in them.
    Filter last_days;
    last_days.dates = {20260319, 20260320};
    const ClassReport d = report(last_days);
    EXPECT_EQ(flagWords(row(d, "Harry Evans").flags), "not played");
    EXPECT_EQ(flagWords(row(d, "Zo\xC3\xAB Quinn").flags), "");
    // Fay's falling games are all in the dates; Stu's twelve are too.
    EXPECT_EQ(flagWords(row(d, "Fay Fall").flags), "falling");
    EXPECT_EQ(flagWords(row(d, "Stu Still").flags), "stuck");
}

// The thresholds at their edges: ten games make "stuck" possible, nine do not; a drop to
// just under 80 % is "falling", to 80 % is not.
TEST(HelpThresholds, AtTheirEdges) {
    QTemporaryDir dir;
    std::string math;
    for (int i = 0; i < kStuckGames - 1; ++i) math += logLine("Nine", "03-19-2026", 1, false, 500);
    for (int i = 0; i < kStuckGames; ++i) math += logLine("Ten", "03-19-2026", 1, false, 500);
    for (int i = 0; i < kStuckGames; ++i) math += logLine("Ten at the mark", "03-19-2026", 1, false, 800);
    for (int i = 0; i < kFallingGames; ++i) math += logLine("Drop", "03-19-2026", 2, false, 1000);
    for (int i = 0; i < kFallingGames; ++i) math += logLine("Drop", "03-19-2026", 2, false, 799);
    for (int i = 0; i < kFallingGames; ++i) math += logLine("Even", "03-19-2026", 2, false, 1000);
    for (int i = 0; i < kFallingGames; ++i) math += logLine("Even", "03-19-2026", 2, false, 800);
    // A pupil who moved on from a level is not stuck at it: the next level is new ground.
    for (int i = 0; i < kStuckGames; ++i) math += logLine("Moved back", "03-19-2026", 1, false, 500);
    math += logLine("Moved back", "03-19-2026", 2, false, 500);
    math += logLine("Moved back", "03-19-2026", 1, false, 500);
    math += logLine("Moved back", "03-19-2026", 1, false, 500);
    writeFile(dir.path() + "/math.txt", math);
    const ClassReport r = buildClassReport(loadClassGames(ClassFiles::inFolder(dir.path().toStdString())), ClassList{},
                                           Filter{}, kFixtureToday);
    std::map<std::string, std::string> flags;
    for (const PlayerRow& p : r.players) flags[p.name] = flagWords(p.flags);
    EXPECT_EQ(flags, (std::map<std::string, std::string>{{"Nine", ""},
                                                         {"Ten", "stuck"},
                                                         {"Ten at the mark", ""},
                                                         {"Drop", "falling"},
                                                         {"Even", ""},
                                                         {"Moved back", ""}}));
}

// The CSV keeps its columns and adds the class list, the flags and the level names; rows by name.
TEST_F(ClassFolderTest, CsvOfTheClass) {
    std::ostringstream out;
    ASSERT_TRUE(writeCsv(report(), out));
    std::istringstream in(out.str());
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = csvCells(line);
    EXPECT_EQ(header, csvHeader());
    auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    std::vector<std::vector<std::string>> rows;
    while (std::getline(in, line)) rows.push_back(csvCells(line));
    ASSERT_EQ(rows.size(), 9u);
    for (const auto& cells : rows) ASSERT_EQ(cells.size(), header.size()) << cells[0];

    std::vector<std::string> names;
    for (const auto& cells : rows) names.push_back(cells[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"Fay Fall", "Finn Fox", "Harry Evans", "Nora Never", "Olly Old",
                                               "Stu Still", "Vic Visitor", "Wendy Warm", "Zo\xC3\xAB Quinn"}));
    const std::map<std::string, std::vector<std::string>> expected{
        // name: on_class_list, flags, total_games, zentaro_highest_level_name, zentaro_working_level_name,
        // fendorra_highest_level_name, fendorra_working_level_name
        {"Fay Fall", {"yes", "falling", "10", "", "", "", ""}},
        {"Finn Fox", {"yes", "", "6", "", "", "Level 2; Function 3", "Function 3"}},
        {"Harry Evans", {"yes", "", "3", "3 Numbers, level 2", "3 Numbers, level 2", "", ""}},
        {"Nora Never", {"yes", "not played", "0", "", "", "", ""}},
        {"Olly Old", {"yes", "not played", "1", "3 Numbers, level 4", "3 Numbers, level 4", "", ""}},
        {"Stu Still", {"yes", "stuck", "12", "4 Numbers, level 1", "4 Numbers, level 1", "", ""}},
        {"Vic Visitor", {"no", "", "1", "5 Numbers, level 1", "5 Numbers, level 1 (time trial)", "", ""}},
        {"Wendy Warm", {"yes", "", "7", "Advanced warm-up", "Advanced warm-up", "", ""}},
        {"Zo\xC3\xAB Quinn", {"yes", "", "2", "3 Numbers, level 3", "3 Numbers, level 3", "", ""}},
    };
    for (const auto& cells : rows) {
        SCOPED_TRACE(cells[0]);
        const std::vector<std::string> got{cells[column("on_class_list")],
                                           cells[column("flags")],
                                           cells[column("total_games")],
                                           cells[column("zentaro_highest_level_name")],
                                           cells[column("zentaro_working_level_name")],
                                           cells[column("fendorra_highest_level_name")],
                                           cells[column("fendorra_working_level_name")]};
        EXPECT_EQ(got, expected.at(cells[0]));
    }
    // The documented columns stay first and in their order.
    EXPECT_EQ(header[3], "total_games");
    EXPECT_EQ(header[39], "fendorra_last_scores");
    EXPECT_EQ(header[40], "on_class_list");
}

// A filter change works from the games in memory: the logs may be gone.
TEST_F(ClassFolderTest, FiltersNeedNoFile) {
    QDir(dir.path()).removeRecursively();
    Filter only_fendorra;
    only_fendorra.programs = {false, false, true};
    const ClassReport r = report(only_fendorra);
    EXPECT_EQ(row(r, "Finn Fox").totalGames(), 6);
    EXPECT_EQ(row(r, "Harry Evans").totalGames(), 0);
    EXPECT_EQ(flagWords(row(r, "Harry Evans").flags), "not played");
    // Vic played only zentaro: no row in a fendorra report.
    for (const PlayerRow& p : r.players) EXPECT_NE(p.name, "Vic Visitor");
}

// The chart's games of a merged row: every sign-in name's games, in file order.
TEST_F(ClassFolderTest, ChartGamesOfMergedRows) {
    const ClassReport r = report();
    const std::vector<PlayerGames> g = collectGames(games, {&row(r, "Harry Evans"), &row(r, "Nora Never")}, Filter{});
    ASSERT_EQ(g.size(), 2u);
    std::vector<int> scores;
    for (const GamePoint& p : g[0][0]) scores.push_back(p.score);
    EXPECT_EQ(scores, (std::vector<int>{900, 950, 1000}));
    EXPECT_TRUE(g[1][0].empty());
}

// Reading reports its progress and stops when asked.
TEST_F(ClassFolderTest, ProgressAndCancel) {
    std::uint64_t last_done = 0, last_total = 0;
    int calls = 0;
    const ClassGames all = loadClassGames(ClassFiles::inFolder(folder()), [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_GE(done, last_done);
        last_done = done;
        last_total = total;
        ++calls;
        return true;
    });
    EXPECT_GE(calls, 1);
    EXPECT_EQ(last_done, last_total);
    EXPECT_FALSE(all.cancelled);
}

struct OrderCase {
    Program program;
    std::vector<int> codes;  // in the order a child moves along them
};
class LevelOrder : public ::testing::TestWithParam<OrderCase> {};

// Each program's levels rise along the child's way, on one track.
TEST_P(LevelOrder, RisesAlongTheWay) {
    const OrderCase& c = GetParam();
    for (std::size_t i = 1; i < c.codes.size(); ++i) {
        EXPECT_EQ(levelTrack(c.program, c.codes[i]), levelTrack(c.program, c.codes[0])) << c.codes[i];
        EXPECT_LT(levelRank(c.program, c.codes[i - 1]), levelRank(c.program, c.codes[i])) << c.codes[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, LevelOrder,
                         ::testing::Values(OrderCase{Program::zentaro, {-2, -3, -4, -5, -1, 0, 1, 2, 3, 4, 5, 8, 9, 12}},
                                           OrderCase{Program::tovanix, {-1, 0, 1, 2, 3, 4, 5, 6, 7}},
                                           OrderCase{Program::fendorra, {1, 2, 10, 20}},
                                           OrderCase{Program::fendorra, {-1, -2, -3, -20}},
                                           OrderCase{Program::fendorra, {-21, -22, -26}}));

// Fendorra's levels, single functions and groups have no order between them.
TEST(LevelOrderTracks, FendorraKindsAreApart) {
    EXPECT_NE(levelTrack(Program::fendorra, 1), levelTrack(Program::fendorra, -1));
    EXPECT_NE(levelTrack(Program::fendorra, -1), levelTrack(Program::fendorra, -21));
    EXPECT_NE(levelTrack(Program::fendorra, 1), levelTrack(Program::fendorra, -21));
}

// Averages sort only within one level: a weak average at a higher level stays above a strong
// one at a lower level, and kinds stay apart.
TEST(AverageSortKey, OrdersByLevelThenAverage) {
    auto figures = [](Program p, int code, bool trial, double average) {
        ProgramFigures f;
        f.games = 1;
        f.working_level = code;
        f.working_time_trial = trial;
        f.working_track = levelTrack(p, code);
        f.working_rank = levelRank(p, code);
        f.recent_average = average;
        return f;
    };
    const ProgramFigures low_strong = figures(Program::zentaro, -2, false, 1200);
    const ProgramFigures warmup_weak = figures(Program::zentaro, -1, false, 300);
    const ProgramFigures puzzle_weak = figures(Program::zentaro, 1, false, 100);
    const ProgramFigures puzzle_strong = figures(Program::zentaro, 1, false, 1100);
    const ProgramFigures puzzle_trial = figures(Program::zentaro, 1, true, 10);
    EXPECT_LT(low_strong.averageSortKey(), warmup_weak.averageSortKey());
    EXPECT_LT(warmup_weak.averageSortKey(), puzzle_weak.averageSortKey());
    EXPECT_LT(puzzle_weak.averageSortKey(), puzzle_strong.averageSortKey());
    EXPECT_LT(puzzle_strong.averageSortKey(), puzzle_trial.averageSortKey());
    EXPECT_LT(ProgramFigures{}.averageSortKey(), low_strong.averageSortKey());
}

// A level's games are points in runs of consecutive games, never joined across other levels'
// games; each carries its date; lines go by the program's order of levels.
TEST(LevelLinesTest, RunsDatesAndOrder) {
    const std::vector<GamePoint> games{{20260301, -1, false, 800}, {20260302, -1, false, 700}, {20260303, -2, false, 900},
                                       {20260304, -1, false, 1000}, {0, -1, false, 600}};
    const std::vector<ChartLine> lines = levelLines(Program::fendorra, games);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].game_code, -1);  // Function 1 before Function 2
    EXPECT_EQ(lines[0].dates, (std::vector<int>{20260301, 20260302, 20260304, 0}));
    EXPECT_EQ(lines[0].segments(), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {2, 4}}));
    EXPECT_EQ(lines[1].segments(), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}}));
    EXPECT_TRUE(ChartLine{}.segments().empty());
}

} // namespace

namespace {

// Without a class folder, the teacher's entry reads this account's own logs, each where its
// program keeps it when started from the menu.
TEST(ClassFilesOfAccount, EachLogInItsProgramsDataFolder) {
    QTemporaryDir data;
    for (const char* program : {"zentaro", "tovanix", "fendorra"}) ASSERT_TRUE(QDir(data.path()).mkpath(program));
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const ClassFiles files = ClassFiles::ofAccount();
    if (before.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", before);
    const std::filesystem::path base = data.path().toStdString();
    EXPECT_EQ(files.logs[0], base / "zentaro" / "math.txt");
    EXPECT_EQ(files.logs[1], base / "tovanix" / "tovax.txt");
    EXPECT_EQ(files.logs[2], base / "fendorra" / "fendo.txt");
    EXPECT_EQ(files.folder, base / "zentaro");
    EXPECT_TRUE(files.class_list.empty());
}

} // namespace

namespace {

// In a group class folder (set-group-ID), a log the group cannot write is named: every other
// pupil's games would wait on their own computers.
TEST(LogsClosedToGroup, OnlyInAGroupFolder) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    for (const char* log : {"math.txt", "tovax.txt"}) writeFile(dir.filePath(log), "");
    namespace fs = std::filesystem;
    fs::permissions(folder / "math.txt", fs::perms(0644));
    fs::permissions(folder / "tovax.txt", fs::perms(0664));
    const ClassFiles files = ClassFiles::inFolder(folder);
    EXPECT_TRUE(logsClosedToGroup(files).empty()) << "a folder of one account is no group's";
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
    EXPECT_EQ(logsClosedToGroup(files), std::vector<std::string>{"math.txt"});
}

} // namespace
