#include "test_assets.h"
#include "games/numprops/riddle_file.h"
#include "games/numprops/clues.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace zentaro;
namespace fs = std::filesystem;

namespace {
// A fresh folder per test, removed afterwards; the working directory is put back too.
class RiddleFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / (std::string("zentaro_riddles_") + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        old_cwd_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(old_cwd_);
        fs::remove_all(dir_);
    }
    fs::path write(const fs::path& rel, const std::string& bytes) {
        const fs::path p = dir_ / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    fs::path dir_;
    fs::path old_cwd_;
};
} // namespace

// A line is a number in 0..99, a comma and a quoted text; anything else is refused.
TEST(RiddleLine, ParsesGoodLinesAndRefusesDamagedOnes) {
    const struct { const char* line; bool ok; int answer; const char* text; } cases[] = {
        {"23,\"The first two-digit prime number.\"\r\n", true, 23, "The first two-digit prime number."},
        {"  7 , \"Commas, inside, stay.\"  \r", true, 7, "Commas, inside, stay."},
        {"0,\"Zero is fine.\"", true, 0, "Zero is fine."},
        {"99,\"So is 99.\"", true, 99, "So is 99."},
        {"+5,\"A plus sign is a number too.\"", true, 5, "A plus sign is a number too."},
        {"100,\"Above 99 would leave the choices nowhere to go.\"", false, 0, ""},
        {"-1,\"Negative.\"", false, 0, ""},
        {"99999999999,\"Too big for a number.\"", false, 0, ""},
        {"seven,\"Not a number.\"", false, 0, ""},
        {"7.5,\"Not whole.\"", false, 0, ""},
        {",\"No number.\"", false, 0, ""},
        {"7 \"No comma.\"", false, 0, ""},
        {"7,No quotes.", false, 0, ""},
        {"7,\"No closing quote.", false, 0, ""},
        {"7,\"A \"quote\" inside.\"", false, 0, ""},
        {"7,\"\"", false, 0, ""},
        {"7,\"   \"", false, 0, ""},
        {"7,\"Text\" and more", false, 0, ""},
    };
    for (const auto& c : cases) {
        const auto record = parseRiddleLine(c.line);
        ASSERT_EQ(record.has_value(), c.ok) << c.line;
        if (record) {
            EXPECT_EQ(record->answer, c.answer) << c.line;
            EXPECT_EQ(record->text, c.text) << c.line;
        }
    }
}

// Damaged lines are skipped and counted; blank lines and a byte order mark are passed over.
TEST(RiddleTable, SkipsAndCountsDamagedLines) {
    const RiddleTable t = parseRiddleTable(
        "\xEF\xBB\xBF" "3,\"First.\"\r\n"
        "\r\n"
        "oops\r\n"
        "4,\"Second.\"\r\n"
        "150,\"Too big.\"\r\n"
        "5,\"Third, no line end.\"");
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t.records[0].answer, 3);
    EXPECT_EQ(t.records[0].text, "First.");
    EXPECT_EQ(t.records[1].text, "Second.");
    EXPECT_EQ(t.records[2].text, "Third, no line end.");
    EXPECT_EQ(t.skipped_lines, 2);
    EXPECT_EQ(t.first_skipped_line, 3);
}

// A missing, empty or unreadable file gives a message naming the file, not a table.
TEST_F(RiddleFileTest, MissingOrEmptyFileGivesAMessage) {
    const RiddleLoadResult missing = loadRiddleTable(dir_ / "numbp2.dat");
    EXPECT_FALSE(missing.loaded);
    EXPECT_NE(missing.message.find("\"numbp2.dat\""), std::string::npos) << missing.message;
    EXPECT_EQ(missing.table.size(), 0);

    const RiddleLoadResult empty = loadRiddleTable(write("empty/numbp2.dat", "oops\r\n\r\n"));
    EXPECT_FALSE(empty.loaded);
    EXPECT_NE(empty.message.find("numbp2.dat"), std::string::npos);

    fs::create_directories(dir_ / "folder" / "numbp2.dat");
    const RiddleLoadResult folder = loadRiddleTable(dir_ / "folder" / "numbp2.dat");
    EXPECT_FALSE(folder.loaded);
    EXPECT_NE(folder.message.find("numbp2.dat"), std::string::npos);
}

TEST_F(RiddleFileTest, LoadsAGoodFile) {
    const RiddleLoadResult r = loadRiddleTable(write("numbp2.dat", "1,\"One.\"\r\n2,\"Two.\"\r\n"));
    ASSERT_TRUE(r.loaded) << r.message;
    EXPECT_TRUE(r.message.empty());
    EXPECT_EQ(r.table.size(), 2);
    EXPECT_EQ(r.table.skipped_lines, 0);
}

// The working directory's file wins; without one the fallback folder's file is read.
TEST_F(RiddleFileTest, FallbackFolderIsUsedOnlyWhenTheWorkingDirectoryHasNoFile) {
    write("assets/numbp2.dat", "5,\"From the assets.\"\r\n");
    fs::create_directories(dir_ / "run");
    fs::current_path(dir_ / "run");

    RiddleLoadResult r = loadRiddleTableWithFallback(dir_ / "assets");
    ASSERT_TRUE(r.loaded) << r.message;
    EXPECT_EQ(r.table.records[0].text, "From the assets.");

    write("run/numbp2.dat", "6,\"From the working directory.\"\r\n");
    r = loadRiddleTableWithFallback(dir_ / "assets");
    ASSERT_TRUE(r.loaded) << r.message;
    EXPECT_EQ(r.table.records[0].text, "From the working directory.");

    fs::remove(dir_ / "run" / "numbp2.dat");
    r = loadRiddleTableWithFallback(dir_ / "nowhere");
    EXPECT_FALSE(r.loaded);
    EXPECT_NE(r.message.find("numbp2.dat"), std::string::npos);
}
// Each language reads its own file, where the working directory or the fallback folder has
// one; without it, or for a language with no riddles of its own, the English file.
TEST_F(RiddleFileTest, EachLanguageReadsItsOwnFileOrElseTheEnglish) {
    const struct { const char* language; const char* file; } names[] = {
        {"en", "numbp2.dat"}, {"de", "numbp2_de.dat"}, {"es", "numbp2_es.dat"}, {"pseudo", "numbp2.dat"}, {"", "numbp2.dat"}};
    for (const auto& n : names) EXPECT_EQ(riddleFileName(n.language), n.file) << n.language;

    write("assets/numbp2.dat", "5,\"I am five.\"\r\n");
    write("assets/numbp2_de.dat", "5,\"Ich bin fünf.\"\r\n");
    fs::create_directories(dir_ / "run");
    fs::current_path(dir_ / "run");
    const struct { const char* language; const char* text; } cases[] = {
        {"de", "Ich bin fünf."}, {"en", "I am five."}, {"es", "I am five."}, {"pseudo", "I am five."}};
    for (const auto& c : cases) {
        const RiddleLoadResult r = loadRiddleTableWithFallback(dir_ / "assets", c.language);
        ASSERT_TRUE(r.loaded) << c.language << ": " << r.message;
        EXPECT_EQ(r.table.records[0].text, c.text) << c.language;
    }
    // The working directory's own file comes first, as for English.
    write("run/numbp2_de.dat", "6,\"Ich bin sechs.\"\r\n");
    EXPECT_EQ(loadRiddleTableWithFallback(dir_ / "assets", "de").table.records[0].text, "Ich bin sechs.");
    // A German file that holds no riddle leaves the English.
    write("run/numbp2_de.dat", "");
    EXPECT_EQ(loadRiddleTableWithFallback(dir_ / "assets", "de").table.records[0].text, "I am five.");
}

// German and Spanish riddles get the clue boxes of their English twins (the clue words are
// English words); a record whose twin has another answer gets none.
TEST(CommittedRiddleFile, GermanAndSpanishRiddlesShowTheCluesOfTheirEnglishTwins) {
    const RiddleLoadResult english = loadRiddleTableWithFallback(zentaro::testing::committedRiddleFolder(), "en");
    ASSERT_TRUE(english.loaded);
    for (const char* language : {"de", "es"}) {
        const RiddleLoadResult own = loadRiddleTableWithFallback(zentaro::testing::committedRiddleFolder(), language);
        ASSERT_TRUE(own.loaded) << language;
        ASSERT_EQ(own.table.size(), english.table.size()) << language;
        ASSERT_NE(own.table.records[200].text, english.table.records[200].text) << language;
        int with_clues = 0;
        for (int k = 0; k < own.table.size(); ++k) {
            const std::string& twin = english.table.records[static_cast<std::size_t>(k)].text;
            EXPECT_EQ(own.table.records[static_cast<std::size_t>(k)].clue_text, twin) << language << " record " << k + 1;
            with_clues += buildShownClueList(twin).clue_count() > 0;
        }
        EXPECT_GT(with_clues, own.table.size() / 2) << language;
    }
}

TEST_F(RiddleFileTest, ARiddleWithoutAnEnglishTwinGetsNoClues) {
    write("assets/numbp2.dat", "5,\"I am odd and prime.\"\r\n7,\"I am odd.\"\r\n");
    write("assets/numbp2_de.dat", "5,\"Ich bin ungerade und eine Primzahl.\"\r\n8,\"Ich bin gerade.\"\r\n");
    const RiddleLoadResult r = loadRiddleTableWithFallback(dir_ / "assets", "de");
    ASSERT_TRUE(r.loaded) << r.message;
    EXPECT_EQ(buildShownClueList(r.table.records[0].clue_text).clue_count(), 2);
    EXPECT_EQ(buildShownClueList(r.table.records[1].clue_text).clue_count(), 0);
}

// The riddle file that ships with the game reads whole through the game's own reader, in
// difficulty order: records 1-116 answer 0..10, 1-361 answer 0..25, the rest 0..99.
TEST(CommittedRiddleFile, ReadsWholeAndKeepsTheDifficultyOrder) {
    const RiddleLoadResult r = loadRiddleTable(zentaro::testing::committedRiddleFolder() / kRiddleFileName);
    ASSERT_TRUE(r.loaded) << r.message;
    EXPECT_EQ(r.table.skipped_lines, 0);
    ASSERT_GE(r.table.size(), 1007);
    for (int k = 1; k <= r.table.size(); ++k) {
        const int answer = r.table.records[static_cast<std::size_t>(k - 1)].answer;
        const int largest = k <= 116 ? 10 : k <= 361 ? 25 : 99;
        EXPECT_GE(answer, 0) << "record " << k;
        EXPECT_LE(answer, largest) << "record " << k;
    }
}

// A line longer than the line limit is a damaged line, skipped and counted; the lines around
// it still count, and a riddle of just the limit's length is read.
TEST(RiddleTable, OverlongLineIsDamaged) {
    const std::string prefix = "7,\"";
    const std::string at_limit = prefix + std::string(kRiddleLineMaxBytes - prefix.size() - 1, 'x') + "\"";
    const std::string over = prefix + std::string(kRiddleLineMaxBytes, 'x') + "\"";
    const RiddleTable t = parseRiddleTable("1,\"One.\"\n" + over + "\r\n" + at_limit + "\n2,\"Two.\"\n");
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t.records[1].text.size(), kRiddleLineMaxBytes - prefix.size() - 1);
    EXPECT_EQ(t.skipped_lines, 1);
    EXPECT_EQ(t.first_skipped_line, 2);
}

// What is no ordinary riddle file gives the message that names the file and says why, and
// the riddle levels stay closed: a FIFO and a device are not waited on or read, a file over
// the size limit is not read at all.
TEST_F(RiddleFileTest, WhatIsNoRiddleFileIsRefusedWithAMessage) {
    const fs::path fifo = dir_ / "fifo" / "numbp2.dat";
    fs::create_directories(fifo.parent_path());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const fs::path zero = dir_ / "zero" / "numbp2.dat";
    fs::create_directories(zero.parent_path());
    fs::create_symlink("/dev/zero", zero);
    const fs::path big = write("big/numbp2.dat", "1,\"One.\"\r\n");
    fs::resize_file(big, kRiddleFileMaxBytes + 1);
    const fs::path limit = write("limit/numbp2.dat", "1,\"One.\"\r\n");
    fs::resize_file(limit, kRiddleFileMaxBytes);
    fs::create_directories(dir_ / "folder" / "numbp2.dat");
    const struct { fs::path path; bool loaded; const char* why; } cases[] = {
        {fifo, false, "\" is not an ordinary file, so the riddle levels cannot start."},
        {zero, false, "\" is not an ordinary file, so the riddle levels cannot start."},
        {dir_ / "folder" / "numbp2.dat", false, "\" is a folder, not a file, so the riddle levels cannot start."},
        {big, false, "\" is too big for a riddle file (over 4 MB), so the riddle levels cannot start."},
        {limit, true, ""},  // the rest of it is one long line of zero bytes: damaged
    };
    for (const auto& c : cases) {
        const RiddleLoadResult r = loadRiddleTable(c.path);
        EXPECT_EQ(r.loaded, c.loaded) << c.path;
        if (c.loaded) {
            EXPECT_EQ(r.table.size(), 1);
            EXPECT_EQ(r.table.skipped_lines, 1);
        } else {
            EXPECT_EQ(r.message.rfind("The riddle file \"numbp2.dat", 0), 0u) << r.message;
            EXPECT_NE(r.message.find(c.why), std::string::npos) << r.message;
            EXPECT_NE(r.message.find(c.path.string()), std::string::npos) << r.message;
            EXPECT_EQ(r.table.size(), 0);
        }
    }
}

// A riddle file in the working folder that another account made as a link is not followed;
// a link the player made is.
TEST_F(RiddleFileTest, LinkMadeByAnotherAccountIsRefused) {
    const fs::path real = write("real/numbp2.dat", "1,\"One.\"\r\n");
    fs::create_directories(dir_ / "own");
    fs::create_symlink(real, dir_ / "own" / "numbp2.dat");
    EXPECT_TRUE(loadRiddleTable(dir_ / "own" / "numbp2.dat").loaded);
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another account needs root";
    fs::create_directories(dir_ / "planted");
    fs::create_symlink(real, dir_ / "planted" / "numbp2.dat");
    ASSERT_EQ(::lchown((dir_ / "planted" / "numbp2.dat").c_str(), 65534, 65534), 0);
    const RiddleLoadResult r = loadRiddleTable(dir_ / "planted" / "numbp2.dat");
    EXPECT_FALSE(r.loaded);
    EXPECT_NE(r.message.find("\" is a link made by another account, so the riddle levels cannot start."), std::string::npos)
        << r.message;
}

// A conditions line is the record number, the frame and each condition with its parameters;
// anything else is refused, so a damaged line gives no reasons rather than wrong ones.
TEST(RiddleConditionsLine, ReadsWhatIsWrittenAndRefusesDamagedLines) {
    using namespace zentaro::riddlegen;
    const RiddleConditions written{Frame::Smallest,
                                   {makeCondition(Kind::TwoDigit), makeCondition(Kind::Remainder, 5, 3),
                                    makeCondition(Kind::OffsetFromProduct, -4, 3, 7), makeCondition(Kind::ConsecutiveRun, 3, 1, 0, 2, 45)}};
    const std::string line = formatConditionsLine(17, written);
    EXPECT_EQ(line, "17 Smallest TwoDigit Remainder:5,3 OffsetFromProduct:-4,3,7 ConsecutiveRun:3,1,0,2,45");
    const auto read = parseConditionsLine(line + "\r");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->first, 17);
    EXPECT_EQ(read->second.frame, Frame::Smallest);
    EXPECT_EQ(read->second.conditions, written.conditions);

    for (const char* damaged : {"", "17", "17 Smallest", "0 Smallest Odd", "x Smallest Odd", "17 Smalest Odd",
                                "17 Smallest Oddd", "17 Smallest LessThan:", "17 Smallest LessThan:2x",
                                "17 Smallest LessThan:1,2,3,4,5,6", "17 Smallest Remainder:0,1", "17 Smallest MultipleOf:0",
                                "17 Smallest OffsetFromPower:1,2,99999999", "17 Smallest OffsetFromPower:1,2,40",
                                "17 Smallest MoreThanOneOf:3,9", "17 Smallest ConsecutiveRun:9,0,0,0,45",
                                "99999999 Smallest Odd"}) {
        EXPECT_FALSE(parseConditionsLine(damaged).has_value()) << damaged;
    }
}

// Conditions reach a record only when they give its answer: a line of another file, a line
// moved to another record or a "smallest" that is not, is left out and that record alone goes
// without. Damaged and overlong lines are passed over.
TEST(RiddleConditionsLine, OnlyConditionsThatGiveTheRecordsAnswerAreKept) {
    RiddleTable table = parseRiddleTable("15,\"a\"\n4,\"b\"\n11,\"c\"\n9,\"d\"\n");
    const int attached = attachRiddleConditions(table,
        "1 Smallest Odd GreaterThan:10 MultipleOf:5\r\n"
        "2 Statement SumOf:3,2\r\n"                      // gives 5, not 4
        "3 Largest TwoDigit Prime LessThan:20\r\n"       // gives 19, not 11
        "4 Sentences Square Odd\n" +                     // 9 fits, and so do 1, 25, 49, 81
        std::string(kRiddleLineMaxBytes, ' ') + "4 Statement SumOf:4,5\n"
        "4 Statement SumOf:4,5\n"
        "9 Statement SumOf:4,5\n");                       // no record 9
    EXPECT_EQ(attached, 2);
    ASSERT_NE(table.conditionsOf(1), nullptr);
    EXPECT_EQ(table.conditionsOf(1)->conditions.size(), 3u);
    EXPECT_EQ(table.conditionsOf(2), nullptr);
    EXPECT_EQ(table.conditionsOf(3), nullptr);
    ASSERT_NE(table.conditionsOf(4), nullptr) << "the first line of record 4 that fits it";
    EXPECT_EQ(table.conditionsOf(4)->frame, riddlegen::Frame::Statement);
    EXPECT_EQ(table.conditionsOf(0), nullptr);
    EXPECT_EQ(table.conditionsOf(5), nullptr);
}

// The conditions file beside the riddles is read with the riddle file's bounds; whatever is
// wrong with it, the riddles still load, only without conditions, and nothing waits on a FIFO.
TEST_F(RiddleFileTest, ConditionsBesideTheRiddlesAreReadSafelyOrLeftOut) {
    const std::string riddles = "15,\"I am the smallest odd number over 10 that is a multiple of 5.\"\r\n";
    const std::string conditions = "1 Smallest Odd GreaterThan:10 MultipleOf:5\r\n";
    write("good/numbp2.dat", riddles);
    write("good/" + std::string(kRiddleConditionsFileName), conditions);
    write("none/numbp2.dat", riddles);
    write("big/numbp2.dat", riddles);
    const fs::path big = write("big/" + std::string(kRiddleConditionsFileName), conditions);
    fs::resize_file(big, kRiddleConditionsMaxBytes + 1);
    write("fifo/numbp2.dat", riddles);
    ASSERT_EQ(::mkfifo((dir_ / "fifo" / kRiddleConditionsFileName).c_str(), 0666), 0);
    write("folder/numbp2.dat", riddles);
    fs::create_directories(dir_ / "folder" / kRiddleConditionsFileName);
    write("damaged/numbp2.dat", riddles);
    write("damaged/" + std::string(kRiddleConditionsFileName), "1 Smallest Odd GreaterThan:10 MultipleOf:0\r\n");
    const struct { const char* folder; bool has_conditions; } cases[] = {
        {"good", true}, {"none", false}, {"big", false}, {"fifo", false}, {"folder", false}, {"damaged", false},
    };
    for (const auto& c : cases) {
        const RiddleLoadResult r = loadRiddleTable(dir_ / c.folder / "numbp2.dat");
        ASSERT_TRUE(r.loaded) << c.folder << ": " << r.message;
        EXPECT_EQ(r.table.size(), 1) << c.folder;
        EXPECT_EQ(r.table.conditionsOf(1) != nullptr, c.has_conditions) << c.folder;
    }
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another account needs root";
    write("planted/numbp2.dat", riddles);
    fs::create_symlink(dir_ / "good" / kRiddleConditionsFileName, dir_ / "planted" / kRiddleConditionsFileName);
    ASSERT_EQ(::lchown((dir_ / "planted" / kRiddleConditionsFileName).c_str(), 65534, 65534), 0);
    const RiddleLoadResult r = loadRiddleTable(dir_ / "planted" / "numbp2.dat");
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.table.conditionsOf(1), nullptr) << "a link another account made is not followed";
}

// The committed conditions file gives every committed riddle its conditions.
TEST(CommittedRiddleFile, EveryRecordHasItsConditions) {
    for (const std::string& name : {std::string(kRiddleFileName), riddleFileName("de"), riddleFileName("es")}) {
        const RiddleLoadResult r = loadRiddleTable(zentaro::testing::committedRiddleFolder() / name);
        ASSERT_TRUE(r.loaded) << r.message;
        EXPECT_EQ(r.table.skipped_lines, 0) << name;
        EXPECT_EQ(r.table.size(), 1007) << name;
        for (int k = 1; k <= r.table.size(); ++k) EXPECT_NE(r.table.conditionsOf(k), nullptr) << name << " record " << k;
    }
}
