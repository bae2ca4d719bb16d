// The results log in a class folder other accounts write: the lock, the games kept while the
// folder cannot be reached, file modes and links.
#include "temp_folder.h"
#include "core/game_record_writer.h"
#include "core/pending_games.h"
#include "core/results_log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace zentaro;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class FixedClock final : public Clock {
public:
    double secondsSinceMidnight() const override { return 3600; }
    std::string dateText() const override { return "12-13-2026"; }
};

GameRecord game(int score, const std::string& name = "Ann") { return {name, "12-13-2026", 2, false, score, 15}; }

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How many times each score of `name` is in the log; every line must read back as a game.
std::map<int, int> scoresIn(const ResultsLog& log, const std::string& name = "Ann") {
    std::map<int, int> count;
    std::size_t skipped = 0;
    log.forEachRecord([&](const GameRecord& r) {
        if (r.player_name == name) ++count[r.score];
    }, &skipped);
    EXPECT_EQ(skipped, 0u) << "a damaged line in " << log.path();
    return count;
}

void waitFor(pid_t child) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

class SharedLog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp_.path().empty());
        root_ = temp_.path();
        class_folder_ = root_ / "class";
        data_folder_ = root_ / "data";
        fs::create_directories(class_folder_);
        fs::create_directories(data_folder_);
    }
    ResultsLog classLog() const {
        ResultsLog log((class_folder_ / "math.txt").string(), 6);
        log.inSharedFolder(class_folder_).keepingGamesIn(pendingFile());
        return log;
    }
    fs::path pendingFile() const { return data_folder_ / "pending-games.txt"; }
    // The server goes away and comes back: the folder is out of reach while renamed.
    void unreachable() { fs::rename(class_folder_, root_ / "away"); }
    void back() { fs::rename(root_ / "away", class_folder_); }

    zentaro::testing::TempFolder temp_{"zentaro-class"};
    fs::path root_, class_folder_, data_folder_;
};

} // namespace

// The append waits for a POSIX record lock that another process holds on the log (as a
// program on another machine would through the file server), and goes on once it is released.
TEST_F(SharedLog, AppendWaitsForAnotherProcesssRecordLock) {
    const ResultsLog log = classLog();
    ASSERT_TRUE(log.append(game(100)));
    int locked[2], release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open(log.path().c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const bool held = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
        char c = held ? 'y' : 'n';
        if (::write(locked[1], &c, 1) != 1) ::_exit(1);
        if (::read(release[0], &c, 1) != 1) ::_exit(1);
        ::_exit(0);  // the lock goes with the process
    }
    char answer = '?';
    ASSERT_EQ(::read(locked[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    std::atomic<bool> done{false};
    std::thread appender([&] {
        EXPECT_TRUE(log.append(game(200)));
        done = true;
    });
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(done) << "the append did not wait for the record lock";
    EXPECT_EQ(scoresIn(log).count(200), 0u);
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    appender.join();
    waitFor(holder);
    EXPECT_TRUE(done);
    EXPECT_EQ(scoresIn(log), (std::map<int, int>{{100, 1}, {200, 1}}));
    for (int fd : {locked[0], locked[1], release[0], release[1]}) ::close(fd);
}

// While the log is locked for a write, another process asking with F_GETLK sees a write lock.
TEST_F(SharedLog, LockIsSeenByFcntlFromAnotherProcess) {
    const ResultsLog log = classLog();
    char seen = '?';
    ASSERT_TRUE(log.whileLocked([&](ResultsLog::Locked&) {
        int out[2];
        if (::pipe(out) != 0) return false;
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(log.path().c_str(), O_RDONLY);
            struct flock probe {};
            probe.l_type = F_RDLCK;
            probe.l_whence = SEEK_SET;
            char c = 'e';
            if (fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0) c = probe.l_type == F_WRLCK ? 'w' : 'u';
            ::_exit(::write(out[1], &c, 1) == 1 ? 0 : 1);
        }
        ::close(out[1]);
        const bool read_one = ::read(out[0], &seen, 1) == 1;
        ::close(out[0]);
        waitFor(child);
        return read_one;
    }));
    EXPECT_EQ(seen, 'w');
}

// A game finished while the class folder is away is kept in the player's data folder, the
// player is told so in words a child reads, and it goes into the log once when the folder is
// back: before the next game's line, and at most once however often the merge runs.
TEST_F(SharedLog, GameKeptWhileFolderAwayIsAddedOnceWhenBack) {
    const ResultsLog log = classLog();
    const FixedClock clock;
    AppState state;
    state.player_name = "Ann";
    state.game_code = 2;
    ASSERT_TRUE(recordFinishedGame(state, log, clock, 300));
    unreachable();
    EXPECT_FALSE(recordFinishedGame(state, log, clock, 410));
    EXPECT_FALSE(state.last_game_saved);
    EXPECT_TRUE(state.last_game_kept);
    EXPECT_STREQ(scoreNotSavedText(state), "Your score is kept on this computer and will go to your class later.");
    EXPECT_FALSE(recordFinishedGame(state, log, clock, 420));
    EXPECT_EQ(PendingGames(pendingFile()).waiting(), 2);
    EXPECT_EQ(PendingGames(pendingFile()).addTo(log).waiting, 2);  // still away: nothing lost
    back();

    ASSERT_TRUE(recordFinishedGame(state, log, clock, 500));
    EXPECT_TRUE(state.last_game_saved);
    EXPECT_FALSE(state.last_game_kept);
    EXPECT_EQ(PendingGames(pendingFile()).addTo(log).added, 0);
    EXPECT_EQ(PendingGames(pendingFile()).waiting(), 0);
    EXPECT_EQ(fs::file_size(pendingFile()), 0u);
    EXPECT_EQ(log.history("Ann", 2, false), (std::vector<int>{300, 410, 420, 500}));

    // Not kept anywhere either: the player hears that the score could not be saved.
    unreachable();
    fs::remove_all(data_folder_);
    EXPECT_FALSE(recordFinishedGame(state, log, clock, 600));
    EXPECT_FALSE(state.last_game_kept);
    EXPECT_STREQ(scoreNotSavedText(state), kScoreNotSavedText);
}

// A game whose line is too long for the log's reader is not kept for later either: the player
// hears that the score could not be saved, not that it will reach the class. Such a line kept
// by an older program is no game: the games kept after it still reach the log, and no line
// there reads back as damaged.
TEST_F(SharedLog, GameTooLongForTheReaderIsNeitherKeptNorAdded) {
    const ResultsLog log = classLog();
    const FixedClock clock;
    AppState state;
    state.player_name = std::string(ResultsLog::kMaxLineBytes, 'x');
    state.game_code = 2;
    unreachable();
    EXPECT_FALSE(recordFinishedGame(state, log, clock, 300));
    EXPECT_FALSE(state.last_game_kept);
    EXPECT_STREQ(scoreNotSavedText(state), kScoreNotSavedText);
    EXPECT_EQ(PendingGames(pendingFile()).waiting(), 0);
    EXPECT_FALSE(fs::exists(pendingFile()));
    back();

    const std::string too_long = log.formatLine(game(300, state.player_name));
    const std::string ann = log.formatLine(game(700));
    std::ofstream(pendingFile(), std::ios::binary | std::ios::trunc)
        << "game 1 " << too_long << "game 2 " << ann;
    EXPECT_EQ(PendingGames(pendingFile()).waiting(), 1);
    const PendingGames::Outcome outcome = PendingGames(pendingFile()).addTo(log);
    EXPECT_EQ(outcome.added, 1);
    EXPECT_EQ(outcome.waiting, 0);
    EXPECT_EQ(readAll(log.path()), ann);
    EXPECT_EQ(scoresIn(log)[700], 1);
}

// The program may stop anywhere (power cut, kill -9): the journal tells what was done. Each
// row is the journal as a stop at that point leaves it, over the log as it was then.
TEST_F(SharedLog, StopAtAnyPointAddsEachGameOnce) {
    const ResultsLog log = classLog();
    ASSERT_TRUE(log.append(game(1, "Ben")));
    const std::string ann = log.formatLine(game(700));
    const std::string ann_line = ann.substr(0, ann.size() - 2);
    const std::uint64_t at = fs::file_size(log.path());
    const struct {
        const char* stop;
        std::string journal;
        bool appended_before;
    } cases[] = {
        {"after keeping", "game 1 " + ann_line + "\r\n", false},
        {"while keeping (cut line)", "game 1 " + ann_line.substr(0, 20), false},
        {"after try, before the append", "game 1 " + ann_line + "\r\ntry 1 " + std::to_string(at) + "\r\n", false},
        {"while writing try (cut line)", "game 1 " + ann_line + "\r\ntry 1 " + std::to_string(at).substr(0, 1), false},
        {"after the append, before done", "game 1 " + ann_line + "\r\ntry 1 " + std::to_string(at) + "\r\n", true},
        {"after done, before emptying", "game 1 " + ann_line + "\r\ntry 1 " + std::to_string(at) + "\r\ndone 1\r\n", true},
        {"while writing done (cut line)", "game 1 " + ann_line + "\r\ntry 1 " + std::to_string(at) + "\r\ndon", true},
    };
    for (const auto& c : cases) {
        fs::resize_file(log.path(), at);
        if (c.appended_before) std::ofstream(log.path(), std::ios::binary | std::ios::app) << ann;
        std::ofstream(pendingFile(), std::ios::binary | std::ios::trunc) << c.journal;
        const bool complete_game_line = c.journal.find("\r\n") != std::string::npos;
        PendingGames(pendingFile()).addTo(log);
        const int expected = complete_game_line || c.appended_before ? 1 : 0;
        EXPECT_EQ(scoresIn(log)[700], expected) << c.stop;
        EXPECT_EQ(scoresIn(log, "Ben")[1], 1) << c.stop;
        EXPECT_EQ(PendingGames(pendingFile()).waiting(), 0) << c.stop;
    }
}

// A real kill -9 at many moments of a merge of many kept games: after one more merge every
// game is in the log exactly once and every line is whole.
TEST_F(SharedLog, KilledMergeAddsEachGameOnceAfterwards) {
    const ResultsLog log = classLog();
    const PendingGames pending(pendingFile());
    constexpr int kGames = 60;
    unreachable();
    for (int i = 1; i <= kGames; ++i) ASSERT_TRUE(pending.keep(log, game(i)));
    back();
    for (int delay_us : {0, 200, 500, 1000, 2000, 4000, 8000}) {
        const pid_t child = ::fork();
        if (child == 0) {
            pending.addTo(log);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
        ::kill(child, SIGKILL);
        waitFor(child);
    }
    pending.addTo(log);
    const std::map<int, int> counts = scoresIn(log);
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(kGames));
    for (const auto& [score, times] : counts) EXPECT_EQ(times, 1) << "game " << score;
    EXPECT_EQ(pending.waiting(), 0);
}

// Two programs of the same player come back at once (processes, and threads of one program)
// while another account adds its own kept games to the same log: every game once.
TEST_F(SharedLog, ProgramsReturningAtOnceAddEachGameOnce) {
    const ResultsLog log = classLog();
    ResultsLog other_log = classLog();
    other_log.keepingGamesIn(root_ / "other-pending.txt");
    const PendingGames mine(pendingFile());
    const PendingGames others(root_ / "other-pending.txt");
    constexpr int kGames = 40;
    unreachable();
    for (int i = 1; i <= kGames; ++i) {
        ASSERT_TRUE(mine.keep(log, game(i)));
        ASSERT_TRUE(others.keep(other_log, game(i, "Cy")));
    }
    back();

    std::vector<pid_t> children;
    for (int p = 0; p < 4; ++p) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (p == 3) others.addTo(other_log);
            else mine.addTo(log);
            ::_exit(0);
        }
        children.push_back(child);
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) threads.emplace_back([&] { mine.addTo(log); });
    for (auto& t : threads) t.join();
    for (pid_t child : children) waitFor(child);

    for (const char* name : {"Ann", "Cy"}) {
        const std::map<int, int> counts = scoresIn(log, name);
        EXPECT_EQ(counts.size(), static_cast<std::size_t>(kGames)) << name;
        for (const auto& [score, times] : counts) EXPECT_EQ(times, 1) << name << " game " << score;
    }
    EXPECT_EQ(mine.waiting(), 0);
    EXPECT_EQ(others.waiting(), 0);
}

// Logs are created with 0666 less the umask, so a group class folder (umask 002) lets every
// account of the group append.
TEST_F(SharedLog, LogModeFollowsTheUmask) {
    const struct { mode_t umask; mode_t mode; } cases[] = {{002, 0664}, {022, 0644}, {077, 0600}, {0, 0666}};
    for (const auto& c : cases) {
        fs::remove(class_folder_ / "math.txt");
        const mode_t before = ::umask(c.umask);
        const bool stored = classLog().append(game(1));
        ::umask(before);
        ASSERT_TRUE(stored);
        struct stat st {};
        ASSERT_EQ(::stat((class_folder_ / "math.txt").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode) << std::oct << c.umask;
    }
}

// A link the player made in their own folder is followed; in the class folder a link that
// leads out of it, or one another account made, is refused like a device, and what it points
// at is left alone.
TEST_F(SharedLog, LinksInTheClassFolder) {
    const fs::path outside = root_ / "teacher-notes.txt";
    std::ofstream(outside) << "private\n";
    const fs::path inside = class_folder_ / "old-math.txt";
    std::ofstream(inside).flush();

    // Own link in own folder (a terminal start in the home folder).
    const fs::path own_folder = root_ / "home";
    fs::create_directories(own_folder);
    fs::create_symlink(outside, own_folder / "math.txt");
    EXPECT_TRUE(ResultsLog((own_folder / "math.txt").string(), 6).append(game(5)));
    EXPECT_NE(readAll(outside).find("\"Ann\""), std::string::npos);
    std::ofstream(outside, std::ios::trunc) << "private\n";

    // Own link inside the class folder, leading to a file in it.
    fs::create_symlink(inside, class_folder_ / "math.txt");
    EXPECT_TRUE(classLog().append(game(6)));
    EXPECT_EQ(scoresIn(ResultsLog(inside.string(), 6))[6], 1);
    fs::remove(class_folder_ / "math.txt");

    // Own link leading out of the class folder.
    fs::create_symlink(outside, class_folder_ / "math.txt");
    EXPECT_FALSE(classLog().append(game(7)));
    EXPECT_FALSE(classLog().createIfMissing());
    EXPECT_FALSE(classLog().forEachRecord([](const GameRecord&) {}));
    EXPECT_EQ(readAll(outside), "private\n");
    fs::remove(class_folder_ / "math.txt");

    if (::geteuid() != 0) GTEST_SKIP() << "a link of another account needs root to make";
    // Another account's link, even to a file inside the class folder.
    fs::create_symlink(inside, class_folder_ / "math.txt");
    ASSERT_EQ(::lchown((class_folder_ / "math.txt").c_str(), 65534, 65534), 0);
    const std::string inside_before = readAll(inside);
    EXPECT_FALSE(classLog().append(game(8)));
    EXPECT_FALSE(classLog().forEachRecord([](const GameRecord&) {}));
    EXPECT_EQ(readAll(inside), inside_before);
    fs::remove(class_folder_ / "math.txt");
    fs::create_symlink(outside, own_folder / "fendo.txt");
    ASSERT_EQ(::lchown((own_folder / "fendo.txt").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(ResultsLog((own_folder / "fendo.txt").string(), 6).append(game(9)));
    EXPECT_EQ(readAll(outside), "private\n");
}

// Two pupils' accounts of one group play into one group folder (setgid, 2775) with umask
// 002: the first creates the log, the second appends to it, and both games are there.
TEST_F(SharedLog, TwoAccountsOfOneGroupShareTheFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "playing as two accounts needs root to switch to them";
    constexpr gid_t kClassGroup = 47000;
    fs::permissions(root_, fs::perms(0755));
    ASSERT_EQ(::chown(class_folder_.c_str(), 0, kClassGroup), 0);
    ASSERT_EQ(::chmod(class_folder_.c_str(), 02775), 0);
    for (uid_t pupil : {47001u, 47002u}) {
        const pid_t child = ::fork();
        if (child == 0) {
            const gid_t groups[] = {kClassGroup};
            if (::setgroups(1, groups) != 0 || ::setresgid(pupil, pupil, pupil) != 0 ||
                ::setresuid(pupil, pupil, pupil) != 0)
                ::_exit(2);
            ::umask(002);
            ResultsLog log((class_folder_ / "math.txt").string(), 6);
            log.inSharedFolder(class_folder_);
            ::_exit(log.append(game(static_cast<int>(pupil), "pupil " + std::to_string(pupil))) ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "account " << pupil;
    }
    struct stat st {};
    ASSERT_EQ(::stat((class_folder_ / "math.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(st.st_gid, kClassGroup);
    const ResultsLog log((class_folder_ / "math.txt").string(), 6);
    EXPECT_EQ(scoresIn(log, "pupil 47001")[47001], 1);
    EXPECT_EQ(scoresIn(log, "pupil 47002")[47002], 1);
}
