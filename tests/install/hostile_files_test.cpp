// What a pupil can plant in a shared class folder, against every path that reads a file there.
// Each read runs in a child with an alarm and a memory bound: a read that blocks, spins or
// swallows memory fails its row instead of freezing the test.
#include "temp_folder.h"
#include "bounded_child.h"
#include "test_assets.h"

#include "core/class_list.h"
#include "games/numprops/riddle_file.h"
#include "ui/screens/qt_sound_output.h"
#include "core/results_log.h"
#include "core/sound.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace zentaro;
namespace fs = std::filesystem;

namespace {

constexpr unsigned kAlarmSeconds = 120;  // a hang, not a slow machine (a 3 GB log reads in 1-20 s)
constexpr std::size_t kMemoryCap = std::size_t(512) << 20;
constexpr long kMemoryGrowthLimitKb = 64 * 1024;        // every reader here needs far less
constexpr std::uintmax_t kHugeBytes = std::uintmax_t(3) << 30;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One reading path: the file name it reads in the folder, what a good file holds, and the
// read itself, true when the file was refused.
struct Reader {
    std::string name;
    std::string file_name;
    std::string good_content;
    std::function<bool(const fs::path& folder, const fs::path& file)> refused;
    bool may_read_huge = false;  // a file legitimately this big is read (in bounded memory)
};

// One thing a pupil plants at the reader's file name.
struct Attack {
    const char* name;
    bool needs_root;
    bool huge;
    std::function<void(const fs::path& file, const fs::path& elsewhere, const std::string& content)> plant;
};

void linkTo(const fs::path& target, const fs::path& file) { fs::create_symlink(target, file); }

const std::vector<Attack>& attacks() {
    static const std::vector<Attack> all = {
        {"FIFO", false, false, [](const fs::path& f, const fs::path&, const std::string&) { ASSERT_EQ(::mkfifo(f.c_str(), 0666), 0); }},
        {"link to /dev/zero", false, false, [](const fs::path& f, const fs::path&, const std::string&) { linkTo("/dev/zero", f); }},
        {"link to /dev/urandom", false, false, [](const fs::path& f, const fs::path&, const std::string&) { linkTo("/dev/urandom", f); }},
        {"folder", false, false, [](const fs::path& f, const fs::path&, const std::string& content) {
             fs::create_directories(f);
             std::ofstream(f / "inside", std::ios::binary) << content;
         }},
        {"3 GB sparse file", false, true, [](const fs::path& f, const fs::path&, const std::string& content) {
             std::ofstream(f, std::ios::binary) << content;
             fs::resize_file(f, kHugeBytes);
         }},
        // A good file of the pupil's own (the teacher's private notes would do as well), reached
        // through a link the pupil made: refused whatever it leads to.
        {"link made by another account", true, false, [](const fs::path& f, const fs::path& elsewhere, const std::string& content) {
             const fs::path target = elsewhere / f.filename();
             std::ofstream(target, std::ios::binary) << content;
             linkTo(target, f);
             ASSERT_EQ(::lchown(f.c_str(), 65534, 65534), 0);
         }},
    };
    return all;
}

std::vector<Reader> readers() {
    const std::string log_line = "\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n";
    std::vector<Reader> all = {
        {"results log: forEachRecord", "math.txt", log_line,
         [](const fs::path& folder, const fs::path& file) {
             std::size_t records = 0;
             const bool read = ResultsLog(file.string(), 6).inSharedFolder(folder).forEachRecord(
                 [&](const GameRecord&) { ++records; });
             return !read || records == 0;
         },
         true},
        {"results log: buildRoster", "math.txt", log_line,
         [](const fs::path& folder, const fs::path& file) {
             return ResultsLog(file.string(), 6).inSharedFolder(folder).buildRoster().empty();
         },
         true},
        {"class list: ClassList::read", classview::kClassListFile, "Harry Evans | Harry E\n",
         [](const fs::path&, const fs::path& file) {
             std::string error;
             const classview::ClassList list = classview::ClassList::read(file, &error);
             return list.empty() && !error.empty();
         }},
        {"riddle file: loadRiddleTable", std::string(kRiddleFileName), "1,\"One.\"\r\n",
         [](const fs::path&, const fs::path& file) { return !loadRiddleTable(file).loaded; }},
    };
    // Each cue: the planted file in the working folder is passed over for the installed one.
    const fs::path installed = zentaro::testing::committedSoundFolder();
    for (int c = 0; c <= static_cast<int>(Cue::correct); ++c) {
        const std::string file_name = cueFileName(static_cast<Cue>(c));
        all.push_back({"cue " + file_name + ": locate", file_name, bytesOf(installed / file_name),
                       [installed, file_name](const fs::path& folder, const fs::path&) {
                           if (::chdir(folder.c_str()) != 0) return false;
                           const QtSoundOutput out({QString::fromStdString(installed.string())});
                           return out.locate(QString::fromStdString(file_name)).toStdString() ==
                                  (installed / file_name).string();
                       }});
    }
    return all;
}

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp_.path().empty());
        root_ = temp_.path();
    }
    zentaro::testing::TempFolder temp_{"zentaro-hostile"};
    fs::path root_;
};

// Plants each attack (those that need root, or the others) for every reader and checks that
// the read refuses it quickly and in bounded memory (a log may be huge by right: it is read
// through, line by line, in bounded memory). A good file at the same place is read, so a
// refusal is the planted file's doing. Figures per row go to the output.
void runAttackTable(const fs::path& root, bool root_rows) {
    int row = 0;
    for (const Reader& reader : readers()) {
        if (!root_rows) {
            const fs::path folder = root / ("good-" + std::to_string(row++));
            fs::create_directories(folder);
            std::ofstream(folder / reader.file_name, std::ios::binary) << reader.good_content;
            const auto good = zentaro::testing::runInBoundedChild(kMemoryCap, kAlarmSeconds, [&] {
                return !reader.refused(folder, folder / reader.file_name);
            });
            EXPECT_EQ(good.status, 0) << reader.name << ": a good file is not read";
        }
        for (const Attack& attack : attacks()) {
            if (attack.needs_root != root_rows) continue;
            const fs::path folder = root / ("class-" + std::to_string(row));
            const fs::path elsewhere = root / ("private-" + std::to_string(row++));
            fs::create_directories(folder);
            fs::create_directories(elsewhere);
            const fs::path file = folder / reader.file_name;
            attack.plant(file, elsewhere, reader.good_content);
            const bool read_allowed = attack.huge && reader.may_read_huge;
            const auto outcome = zentaro::testing::runInBoundedChild(kMemoryCap, kAlarmSeconds, [&] {
                return reader.refused(folder, file) || read_allowed;
            });
            const std::string cell = reader.name + " x " + attack.name;
            EXPECT_FALSE(outcome.hung()) << cell << ": still reading after " << kAlarmSeconds << " s";
            EXPECT_EQ(outcome.status, 0) << cell << (outcome.status == 1 ? ": not refused" : ": failed") << " (exit "
                                         << outcome.status << ")";
            EXPECT_GE(outcome.memory_growth_kb, 0) << cell;
            EXPECT_LT(outcome.memory_growth_kb, kMemoryGrowthLimitKb) << cell;
            std::printf("%-40s %-30s %s %7.3f s %7ld kB\n", reader.name.c_str(), attack.name,
                        outcome.status != 0 ? "FAILED " : read_allowed ? "read   " : "refused", outcome.seconds,
                        outcome.memory_growth_kb);
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    }
}

} // namespace

// A FIFO, devices, a folder and a huge file, planted at every reader's file name.
TEST_F(HostileFiles, EveryReaderRefusesWhatIsNoFileOfItsKind) { runAttackTable(root_, false); }

// A link another account made, leading to a good file: refused all the same.
TEST_F(HostileFiles, EveryReaderRefusesAnotherAccountsLink) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another account needs root";
    runAttackTable(root_, true);
}
