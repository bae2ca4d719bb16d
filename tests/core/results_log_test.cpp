#include "core/player_names.h"
#include "core/results_log.h"
#include "bounded_child.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace zentaro;
namespace fs = std::filesystem;

namespace {

class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/zentaro-log-XXXXXX";
        path_ = ::mkdtemp(tmpl);
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    std::string file(const char* name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

GameRecord record(std::string name, int code, bool trial, int score, int delay = 15) {
    return {std::move(name), "03-15-1998", code, trial, score, delay};
}

} // namespace

// The exact bytes of a line: quoted text, #TRUE#/#FALSE#, minus signs, CR LF.
TEST(ResultsLogFormat, WritesTheExactBytes) {
    const ResultsLog six("x", 6), five("x", 5);
    const struct { GameRecord r; const ResultsLog* log; const char* bytes; } cases[] = {
        {record("Ann Lee", 5, false, 1258), &six, "\"Ann Lee\",\"03-15-1998\",5,#FALSE#,1258,15\r\n"},
        {record("Bob", -3, true, 640, 1000), &six, "\"Bob\",\"03-15-1998\",-3,#TRUE#,640,1000\r\n"},
        {record("Smith, Jo", 0, false, 0, 60), &six, "\"Smith, Jo\",\"03-15-1998\",0,#FALSE#,0,60\r\n"},
        {record("Cy", 3, false, 1090), &five, "\"Cy\",\"03-15-1998\",3,#FALSE#,1090\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.log->formatLine(c.r), c.bytes);
}

// What the program writes it reads back whole, a comma inside a name included.
TEST(ResultsLogFormat, LinesReadBackAsWritten) {
    for (int fields : {5, 6}) {
        const ResultsLog log("x", fields);
        for (const auto& r : {record("Smith, Jo", -5, true, 77, 30), record("ann", 12, false, 1300, 1000)}) {
            std::string line = log.formatLine(r);
            line.resize(line.size() - 2);
            const auto back = log.parseLine(line);
            ASSERT_TRUE(back.has_value()) << line;
            EXPECT_EQ(back->player_name, r.player_name);
            EXPECT_EQ(back->game_code, r.game_code);
            EXPECT_EQ(back->time_trial, r.time_trial);
            EXPECT_EQ(back->score, r.score);
            if (fields == 6) {
                EXPECT_EQ(back->hint_delay, r.hint_delay);
            }
        }
    }
}

// Lines that are not six fields of the right kinds are refused, not half-read.
TEST(ResultsLogFormat, RefusesDamagedLines) {
    const ResultsLog log("x", 6);
    const char* bad[] = {
        "\"Ann\",\"03-15-1998\",5,#FALSE#,1258",          // five fields
        "\"Ann\",\"03-15-1998\",5,#FALSE#,1258,15,9",     // seven
        "\"Ann\",\"03-15-1998\",5,#FALSE#,1258,15,",      // trailing comma
        "\"Ann\",\"03-15-1998\",5,FALSE,1258,15",         // not a boolean
        "\"Ann\",\"03-15-1998\",five,#FALSE#,1258,15",    // not a number
        "\"Ann,\"03-15-1998\",5,#FALSE#,1258,15",         // quote never closed properly
        "\"Ann\",\"03-15-1998\",5,#FALSE#,12",            // cut short by a crash
        "Ann,\"03-15-1998\",5,#FALSE#,1258,15",           // name not quoted
        "\"Ann\",\"03-15-1998\",\"5\",#FALSE#,1258,15",   // number quoted
        "garbage",
    };
    for (const char* line : bad) EXPECT_FALSE(log.parseLine(line).has_value()) << line;
    EXPECT_TRUE(log.parseLine("\"Ann\",\"03-15-1998\",-1,#TRUE#,0,5").has_value());
}

// A damaged line is skipped and the games after it still count.
TEST(ResultsLog, DamagedLineHidesNothingAfterIt) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    writeBytes(path,
               "\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n"
               "\"Bob\",\"01-01-2020\",1,#FAL\r\n"
               "\r\n"
               "\"Cy\",\"01-01-2020\",2,#TRUE#,300,20\r\n"
               "\"Ann\",\"01-02-2020\",1,#FALSE#,950,15");  // no line end at the very end
    const ResultsLog log(path, 6);
    std::size_t skipped = 0;
    int seen = 0;
    ASSERT_TRUE(log.forEachRecord([&](const GameRecord&) { ++seen; }, &skipped));
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(skipped, 1u);
    EXPECT_EQ(log.buildRoster(), (std::vector<std::string>{"Ann", "Cy"}));
    EXPECT_EQ(log.history("Ann", 1, false), (std::vector<int>{900, 950}));
}

// The roster keeps first-appearance order and tells names apart by case.
TEST(ResultsLog, RosterInFirstAppearanceOrderCaseSensitive) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    const ResultsLog log(path, 6);
    for (const char* n : {"Ann", "Bob", "Ann", "Cy", "ann"}) ASSERT_TRUE(log.append(record(n, 1, false, 100)));
    EXPECT_EQ(log.buildRoster(), (std::vector<std::string>{"Ann", "Bob", "Cy", "ann"}));
}

// Every distinct name is kept, far past the old limit of 501.
TEST(ResultsLog, RosterHoldsTenThousandNames) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    std::string bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += "\"Player " + std::to_string(i) + "\",\"01-01-2020\",1,#FALSE#,900,15\r\n";
    bytes += "\"Player 5\",\"01-01-2020\",2,#FALSE#,900,15\r\n";
    writeBytes(path, bytes);
    const auto roster = ResultsLog(path, 6).buildRoster();
    ASSERT_EQ(roster.size(), 10000u);
    EXPECT_EQ(roster.front(), "Player 0");
    EXPECT_EQ(roster.back(), "Player 9999");
}

// Create-if-missing makes an empty file and never touches an existing one.
TEST(ResultsLog, CreateIfMissingKeepsExistingLines) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    const ResultsLog log(path, 6);
    ASSERT_TRUE(log.createIfMissing());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_TRUE(log.buildRoster().empty());
    ASSERT_TRUE(log.append(record("Ann", 1, false, 900)));
    const std::string before = readBytes(path);
    ASSERT_TRUE(log.createIfMissing());
    EXPECT_EQ(readBytes(path), before);
}

// Appending adds exactly one line to what is there.
TEST(ResultsLog, AppendAddsOneLine) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    const ResultsLog log(path, 6);
    ASSERT_TRUE(log.append(record("Ann", 5, false, 1258)));
    ASSERT_TRUE(log.append(record("Bob", -3, true, 640)));
    EXPECT_EQ(readBytes(path),
              "\"Ann\",\"03-15-1998\",5,#FALSE#,1258,15\r\n"
              "\"Bob\",\"03-15-1998\",-3,#TRUE#,640,15\r\n");
}

// A line cut short by a crash stays on its own line: the next game does not run into it.
TEST(ResultsLog, AppendAfterCutLineStartsAFreshLine) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    writeBytes(path, "\"Ann\",\"03-15-1998\",5,#FALSE#,1258,15\r\n\"Bob\",\"03-1");
    const ResultsLog log(path, 6);
    ASSERT_TRUE(log.append(record("Cy", 2, false, 700)));
    EXPECT_EQ(readBytes(path),
              "\"Ann\",\"03-15-1998\",5,#FALSE#,1258,15\r\n\"Bob\",\"03-1\r\n"
              "\"Cy\",\"03-15-1998\",2,#FALSE#,700,15\r\n");
    EXPECT_EQ(log.buildRoster(), (std::vector<std::string>{"Ann", "Cy"}));
}

// A log that cannot be created or written reports it instead of crashing.
TEST(ResultsLog, UnwritableLogFailsCleanly) {
    TempDir dir;
    const ResultsLog missingFolder(dir.file("no-such-folder/math.txt"), 6);
    EXPECT_FALSE(missingFolder.createIfMissing());
    EXPECT_FALSE(missingFolder.append(record("Ann", 1, false, 900)));
    EXPECT_TRUE(missingFolder.buildRoster().empty());
    const ResultsLog folder(dir.path().string(), 6);  // a folder where the file should be
    EXPECT_FALSE(folder.forEachRecord([](const GameRecord&) {}));
    EXPECT_TRUE(folder.buildRoster().empty());

    if (::geteuid() != 0) {  // root writes through permissions
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        const ResultsLog readOnly(dir.file("math.txt"), 6);
        EXPECT_FALSE(readOnly.createIfMissing());
        EXPECT_FALSE(readOnly.append(record("Ann", 1, false, 900)));
    }
    if (fs::exists("/dev/full")) {
        const ResultsLog full("/dev/full", 6);
        EXPECT_FALSE(full.append(record("Ann", 1, false, 900)));
    }
}

// Restore takes the last line's settings and sets each flag from any line.
TEST(ResultsLog, SummaryOfOnePlayer) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    const ResultsLog log(path, 6);
    ASSERT_TRUE(log.append(record("Ann", 7, false, 1100, 15)));
    ASSERT_TRUE(log.append(record("ann", 0, true, 50, 5)));
    ASSERT_TRUE(log.append(record("Ann", -1, false, 600, 20)));
    ASSERT_TRUE(log.append(record("Ann", 2, true, 400, 30)));
    const PlayerSummary s = log.summarize("Ann");
    EXPECT_EQ(s.games, 3);
    EXPECT_EQ(s.last_game_code, 2);
    EXPECT_TRUE(s.last_time_trial);
    EXPECT_EQ(s.last_hint_delay, 30);
    EXPECT_TRUE(s.any_puzzle);
    EXPECT_TRUE(s.any_time_trial);
    EXPECT_TRUE(s.any_unsolvable_level);
    EXPECT_TRUE(s.any_intermediate_warmup);
    EXPECT_FALSE(s.any_advanced_warmup);  // only "ann" played it

    const PlayerSummary none = log.summarize("Nobody");
    EXPECT_EQ(none.games, 0);
    EXPECT_EQ(none.last_game_code, 0);
}

// The history keeps one game and one kind apart, in file order.
TEST(ResultsLog, HistoryFiltersByPlayerGameAndKind) {
    TempDir dir;
    const ResultsLog log(dir.file("math.txt"), 6);
    for (const auto& r : {record("Ann", 5, false, 900), record("Ann", 5, true, 300), record("Bob", 5, false, 1000),
                          record("Ann", 6, false, 800), record("Ann", 5, false, 950)})
        ASSERT_TRUE(log.append(r));
    EXPECT_EQ(log.history("Ann", 5, false), (std::vector<int>{900, 950}));
    EXPECT_EQ(log.history("Ann", 5, true), (std::vector<int>{300}));
    EXPECT_TRUE(log.history("Ann", 7, false).empty());
}

// The score is read from the end of the total-score caption.
TEST(ResultsLog, ScoreFromCaption) {
    const struct { const char* caption; int score; } cases[] = {
        {"Total Score 1258", 1258}, {"Total Score  845", 845}, {"Total Score   0", 0},
        {"Score  12", 12}, {"Total 12", 0}, {"", 0}, {"Score 10x5", 10},
    };
    for (const auto& c : cases) EXPECT_EQ(scoreFromCaption(c.caption), c.score) << c.caption;
}

// Names the line format cannot hold are refused; a comma is fine.
TEST(ResultsLog, NameStorageProblems) {
    EXPECT_FALSE(nameStorageProblem("Smith, Jo").has_value());
    EXPECT_FALSE(nameStorageProblem(" Mary Lou").has_value());
    EXPECT_FALSE(nameStorageProblem("Zoë").has_value());
    for (const char* bad : {"Jo \"JJ\" Smith", "tab\there", "line\nbreak", "bell\a"})
        EXPECT_TRUE(nameStorageProblem(bad).has_value()) << bad;
}

// Bytes at the start and end of a file that editors and other systems leave behind do not
// cost a record: a UTF-8 byte-order mark, a last line ended by a bare CR, blank CR-only lines.
TEST(ResultsLog, ByteOrderMarkAndBareCarriageReturn) {
    const struct { const char* what; std::string bytes; std::vector<std::string> roster; } cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n\"Bob\",\"01-01-2020\",1,#FALSE#,9,15\r\n",
         {"Ann", "Bob"}},
        {"mark alone", "\xEF\xBB\xBF", {}},
        {"last line ends in CR", "\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n\"Bob\",\"01-01-2020\",1,#FALSE#,9,15\r",
         {"Ann", "Bob"}},
        {"CR CR LF", "\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\r\n\r\n", {"Ann"}},
        {"mark and CR only", "\xEF\xBB\xBF\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r", {"Ann"}},
    };
    TempDir dir;
    const std::string path = dir.file("math.txt");
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        std::size_t skipped = 9;
        ASSERT_TRUE(ResultsLog(path, 6).forEachRecord([](const GameRecord&) {}, &skipped));
        EXPECT_EQ(skipped, 0u) << c.what;
        EXPECT_EQ(ResultsLog(path, 6).buildRoster(), c.roster) << c.what;
    }
}

// Writing after a last line that ends in a bare CR completes its line end instead of
// leaving the record with a CR inside it.
TEST(ResultsLog, AppendAfterBareCarriageReturnKeepsThatRecord) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    writeBytes(path, "\"Ann\",\"03-15-1998\",5,#FALSE#,1258,15\r");
    const ResultsLog log(path, 6);
    ASSERT_TRUE(log.append(record("Cy", 2, false, 700)));
    EXPECT_EQ(readBytes(path), "\"Ann\",\"03-15-1998\",5,#FALSE#,1258,15\r\n\"Cy\",\"03-15-1998\",2,#FALSE#,700,15\r\n");
    EXPECT_EQ(log.buildRoster(), (std::vector<std::string>{"Ann", "Cy"}));
}

// A line far longer than any the program writes is damage: it is skipped whole and the
// lines around it still count. A line just under the limit is still read.
TEST(ResultsLog, OverlongLineIsSkipped) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    const std::string longName(ResultsLog::kMaxLineBytes - 64, 'x');
    writeBytes(path, "\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n" + std::string(3 * ResultsLog::kMaxLineBytes, 'y') +
                         "\r\n\"" + longName + "\",\"01-01-2020\",1,#FALSE#,900,15\r\n" +
                         "\"Bob\",\"01-01-2020\",1,#FALSE#,9,15\r\n");
    std::size_t skipped = 0;
    ASSERT_TRUE(ResultsLog(path, 6).forEachRecord([](const GameRecord&) {}, &skipped));
    EXPECT_EQ(skipped, 1u);
    EXPECT_EQ(ResultsLog(path, 6).buildRoster(), (std::vector<std::string>{"Ann", longName, "Bob"}));
}

// A name written elsewhere in Latin-1 and the same name in UTF-8 are one player: the roster
// lists it once (in UTF-8), and the restore and the history read the lines of both forms.
TEST(ResultsLog, Latin1AndUtf8FormsOfANameAreOnePlayer) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    const std::string latin1 = "Ren\xE9 M\xFCller";
    const std::string utf8 = "Ren\xC3\xA9 M\xC3\xBCller";
    writeBytes(path, "\"" + latin1 + "\",\"01-01-2020\",7,#TRUE#,900,30\r\n\"Ann\",\"01-01-2020\",1,#FALSE#,9,15\r\n"
                     "\"" + utf8 + "\",\"01-02-2020\",7,#TRUE#,950,20\r\n\"Ren\xE9\",\"01-02-2020\",7,#TRUE#,1,15\r\n");
    const ResultsLog log(path, 6);
    EXPECT_EQ(log.buildRoster(), (std::vector<std::string>{utf8, "Ann", "Ren\xC3\xA9"}));
    for (const std::string& asked : {latin1, utf8}) {
        const PlayerSummary s = log.summarize(asked);
        EXPECT_EQ(s.games, 2);
        EXPECT_EQ(s.last_hint_delay, 20);  // the later line, written in UTF-8
        EXPECT_EQ(log.history(asked, 7, true), (std::vector<int>{900, 950}));
    }
    EXPECT_EQ(canonicalName(latin1), utf8);
    EXPECT_EQ(canonicalName(utf8), utf8);
}

// One form for a name however its spaces were typed: blanks at the ends dropped, runs inside
// made one space; a log's names in other forms are listed once and restore together.
TEST(PlayerNames, OneFormForSpaces) {
    const struct { std::string bytes; std::string canonical; } cases[] = {
        {"Maya", "Maya"},
        {" Maya", "Maya"},
        {"Maya  ", "Maya"},
        {"Mary  Lou   Smith", "Mary Lou Smith"},
        {"\tAnn\r\nLee\v", "Ann Lee"},
        {"  Ren\xE9   M\xFCller ", "Ren\xC3\xA9 M\xC3\xBCller"},  // Latin-1 too
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(canonicalName(c.bytes), c.canonical) << "[" << c.bytes << "]";
        EXPECT_EQ(isCanonicalName(c.bytes), c.bytes == c.canonical) << "[" << c.bytes << "]";
    }

    TempDir dir;
    const std::string path = dir.file("math.txt");
    writeBytes(path, "\"Maya\",\"01-01-2020\",2,#FALSE#,700,15\r\n\" Maya\",\"01-02-2020\",2,#FALSE#,800,15\r\n"
                     "\"Tom  Smith \",\"01-02-2020\",3,#FALSE#,600,15\r\n\" \",\"01-02-2020\",3,#FALSE#,1,15\r\n");
    const ResultsLog log(path, 6);
    EXPECT_EQ(log.buildRoster(), (std::vector<std::string>{"Maya", "Tom Smith"}));
    EXPECT_EQ(log.history("Maya ", 2, false), (std::vector<int>{700, 800}));
    EXPECT_EQ(log.summarize("Tom Smith").games, 1);
}

// Names are cut by characters, never inside one.
TEST(PlayerNames, CutByCharacters) {
    const struct { std::string name; std::size_t max; std::string cut; } cases[] = {
        {"Ann", 40, "Ann"},
        {std::string(50, 'x'), 40, std::string(40, 'x')},
        {"Zo\xC3\xAB Lee", 3, "Zo\xC3\xAB"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 1, "\xF0\x9F\x98\x80"},
        {"", 5, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(cutName(c.name, c.max), c.cut) << c.name;
    EXPECT_EQ(cutName(std::string(5000, 'y')).size(), kMaxNameChars);
}

TEST(ResultsLog, Utf8Validity) {
    const struct { const char* bytes; bool valid; } cases[] = {
        {"Ann", true},          {"Zo\xC3\xAB", true},         {"\xE2\x82\xAC", true},  {"\xF0\x9F\x98\x80", true},
        {"Ren\xE9", false},     {"\xC3", false},              {"\xC0\xAF", false},     // cut short; overlong
        {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false}, {"\xE0\x80\xAF", false}, // surrogate; too large; overlong
        {"\xFF", false},        {"", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
}

namespace {

// Runs `body` in a child process whose address space is capped at `limit_bytes` above what it
// already uses, and returns its exit status (0: the body returned true).
int runUnderMemoryCap(std::size_t limit_bytes, const std::function<bool()>& body) {
    return zentaro::testing::runInBoundedChild(limit_bytes, 0, body).status;
}

} // namespace

// A 2 GB log (a sparse file: a line, two gigabytes of hole, a line) is read in bounded memory:
// the hole reads as one overlong damaged line, and both players are found around it.
TEST(ResultsLog, TwoGigabyteLogReadInBoundedMemory) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << "\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n";
        out.seekp(std::streamoff(2) << 30, std::ios::cur);
        out << "\r\n\"Bob\",\"01-01-2020\",4,#TRUE#,650,20\r\n";
        ASSERT_TRUE(out.good());
    }
    ASSERT_GT(fs::file_size(path), std::uintmax_t(2) << 30);
    const int status = runUnderMemoryCap(std::size_t(64) << 20, [&] {
        const ResultsLog log(path, 6);
        std::size_t skipped = 0;
        std::vector<std::string> names;
        if (!log.forEachRecord([&](const GameRecord& r) { names.push_back(r.player_name); }, &skipped)) return false;
        return names == std::vector<std::string>{"Ann", "Bob"} && skipped == 1;
    });
    EXPECT_EQ(status, 0) << "1: wrong result, 3: out of memory, above 128: killed by a signal";
}

// A pupil's `truncate -s` on a shared log: the hole is stepped over, not read through, so
// the log still opens at once and the hole counts as one damaged line.
TEST(ResultsLog, HugeHoleIsSteppedOver) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << "\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n";
    }
    std::error_code ec;
    fs::resize_file(path, std::uintmax_t(256) << 30, ec);
    if (ec) GTEST_SKIP() << "this file system takes no 256 GB sparse file: " << ec.message();
    const int status = runUnderMemoryCap(std::size_t(64) << 20, [&] {
        ::alarm(20);  // read through, 256 GB would take many minutes
        const ResultsLog log(path, 6);
        std::size_t skipped = 0;
        std::vector<std::string> names;
        if (!log.forEachRecord([&](const GameRecord& r) { names.push_back(r.player_name); }, &skipped)) return false;
        return names == std::vector<std::string>{"Ann"} && skipped == 1;
    });
    EXPECT_EQ(status, 0) << "1: wrong result, 3: out of memory, above 128: killed by a signal";
}

// Several programs appending at once: every line whole, none lost, none doubled, no empty
// line, each writer's lines in its own order. The log starts with a line cut short, which
// exactly one writer must end.
TEST(ResultsLog, ConcurrentAppendsKeepEveryLineWhole) {
    constexpr int kWriters = 4;
    constexpr int kLinesEach = 1500;
    TempDir dir;
    const std::string path = dir.file("math.txt");
    writeBytes(path, "\"Ann\",\"03-15-1998\",5,#FALSE#,1258,15\r\n\"Bob\",\"03-1");
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(go[1]);
            char c;
            (void)!::read(go[0], &c, 1);  // all writers start together
            const ResultsLog log(path, 6);
            bool ok = true;
            for (int i = 0; i < kLinesEach; ++i)
                ok = log.append(record("Writer " + std::to_string(w), 1 + w, i % 2 == 0, i, 15)) && ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]);  // releases every writer at once
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string bytes = readBytes(path);
    const std::string head = "\"Ann\",\"03-15-1998\",5,#FALSE#,1258,15\r\n\"Bob\",\"03-1\r\n";
    ASSERT_EQ(bytes.compare(0, head.size(), head), 0);
    const ResultsLog log(path, 6);
    std::vector<int> next(kWriters, 0);
    std::size_t pos = head.size(), lines = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", pos);
        ASSERT_NE(end, std::string::npos) << "last line not ended";
        const std::string line = bytes.substr(pos, end - pos);
        pos = end + 2;
        ++lines;
        const auto r = log.parseLine(line);
        ASSERT_TRUE(r.has_value()) << "line " << lines << " is not whole: [" << line << "]";
        const int w = r->game_code - 1;
        ASSERT_EQ(r->player_name, "Writer " + std::to_string(w));
        EXPECT_EQ(r->score, next[w]) << "writer " << w << " lost or reordered a line";
        next[w] = r->score + 1;
    }
    EXPECT_EQ(lines, std::size_t(kWriters * kLinesEach));
    for (int w = 0; w < kWriters; ++w) EXPECT_EQ(next[w], kLinesEach) << "writer " << w;
}

// The moment the race is about: several writers find the same line cut short and each would
// end it. Released together, round after round, exactly one of them ends it.
TEST(ResultsLog, WritersRacingToEndACutLineEndItOnce) {
    TempDir dir;
    const std::string path = dir.file("math.txt");
    constexpr int kWriters = 4;
    for (int round = 0; round < 100; ++round) {
        writeBytes(path, "\"Bob\",\"03-1");
        std::atomic<int> ready{0};
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w)
            writers.emplace_back([&, w] {
                ++ready;
                while (ready.load() < kWriters) {
                }
                EXPECT_TRUE(ResultsLog(path, 6).append(record("W" + std::to_string(w), 1, false, round)));
            });
        for (auto& t : writers) t.join();
        const std::string bytes = readBytes(path);
        ASSERT_EQ(bytes.find("\r\n\r\n"), std::string::npos) << "round " << round << ":\n" << bytes;
        ASSERT_EQ(bytes.compare(0, 13, "\"Bob\",\"03-1\r\n"), 0) << "round " << round;
        ASSERT_EQ(ResultsLog(path, 6).buildRoster().size(), std::size_t(kWriters)) << "round " << round;
    }
}

namespace {

// Runs `body` in a child process that is stopped after `seconds`, so a call that would block
// or spin for ever fails the test instead of hanging it. 0: the body returned true; 1: false;
// above 128: killed by that signal (SIGALRM: it did not finish in time).
int runInChildWithin(unsigned seconds, const std::function<bool()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(seconds);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

// A write cut short at any byte (a full disk, here a file-size limit) is reported as not
// stored and leaves the file byte for byte as it was: no piece of the line, nor of the line
// end that would have closed an earlier cut line, is left to read back as a game.
TEST(ResultsLog, WriteCutAtAnyByteLeavesTheFileAsItWas) {
    const struct { int fields; const char* before; } cases[] = {
        {6, "\"Ann\",\"12-13-2026\",5,#FALSE#,1258,15\r\n"},
        {5, "\"Ann\",\"12-13-2026\",5,#FALSE#,1258\r\n"},
        {6, "\"Ann\",\"12-13-2026\",5,#FALSE#,1258,15\r\n\"Bob\",\"03-1"},  // ends in a cut line
        {5, ""},
    };
    const GameRecord robin{"Robin", "12-13-2026", -2, false, 531, 15};
    TempDir dir;
    const std::string path = dir.file("math.txt");
    for (const auto& c : cases) {
        const ResultsLog log(path, c.fields);
        const std::string before = c.before;
        const bool cutLine = !before.empty() && before.back() != '\n';
        const std::size_t added = log.formatLine(robin).size() + (cutLine ? 2 : 0);
        for (std::size_t cut = 0; cut <= added; ++cut) {
            writeBytes(path, before);
            const int status = runInChildWithin(10, [&] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlim_t limit = before.size() + cut;
                const rlimit r{limit, limit};
                if (::setrlimit(RLIMIT_FSIZE, &r) != 0) return false;
                // Stored exactly when the whole line fits under the limit.
                return log.append(robin) == (cut == added);
            });
            EXPECT_EQ(status, 0) << c.fields << " fields, cut at " << cut << " of " << added;
            if (cut < added) {
                EXPECT_EQ(readBytes(path), before) << c.fields << " fields, cut at " << cut;
            }
        }
        const std::vector<int> robinScores = log.history("Robin", -2, false);
        EXPECT_EQ(robinScores, std::vector<int>{531}) << "the last round had room for the whole line";
    }
}

// A log that is not a regular file (a FIFO, a link to an endless device, a folder) neither
// blocks nor spins: it is refused at once, like an unreadable log, and nothing is written.
TEST(ResultsLog, ALogThatIsNotARegularFileIsRefusedAtOnce) {
    TempDir dir;
    const std::string fifo = dir.file("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir.file("zero.txt");
    fs::create_symlink("/dev/zero", zero);
    const std::string full = dir.file("full.txt");
    fs::create_symlink("/dev/full", full);
    const std::string folder = dir.file("folder.txt");
    fs::create_directory(folder);
    for (const std::string& path : {fifo, zero, full, folder}) {
        const int status = runInChildWithin(5, [&] {
            const ResultsLog log(path, 6);
            return !log.createIfMissing() && log.buildRoster().empty() &&
                   !log.forEachRecord([](const GameRecord&) {}) && !log.append(record("Ann", 1, false, 900));
        });
        EXPECT_EQ(status, 0) << path << " (1: accepted, 142: still running after 5 s)";
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_empty(folder));

    // A link to a regular file, as a shared class folder may use, is still read and written.
    const std::string real = dir.file("real.txt");
    const std::string link = dir.file("link.txt");
    writeBytes(real, "");
    fs::create_symlink(real, link);
    EXPECT_TRUE(ResultsLog(link, 6).append(record("Ann", 1, false, 900)));
    EXPECT_EQ(ResultsLog(real, 6).buildRoster(), std::vector<std::string>{"Ann"});
}
