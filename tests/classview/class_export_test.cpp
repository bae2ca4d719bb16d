// Exports into a folder pupils can write: never over a log or the class list, never through
// another account's link, whole or not at all, every failure told; and the command line that
// makes them.
#include "class_fixture.h"

#include "classview/class_command_line.h"
#include "classview/class_export.h"
#include "core/class_list.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zentaro::classview;
using namespace zentaro::classview::testing;

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary, so CR LF bytes are compared exactly as written; a path that
// cannot be opened gives nothing to insert, so the result is an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test gets a fresh temporary folder holding the class fixture, the ClassFiles that
// writeExport checks targets against, and a copy of math.txt taken before any export, so a later
// check can show the log was not touched.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp ends the test before anything is written if the temporary folder
        // could not be made.
        ASSERT_TRUE(dir.isValid());
        writeClassFixture(dir.path());
        // Built after the fixture is written, so the files refer to logs and a class list that
        // already exist.
        files = ClassFiles::inFolder(folder());
        math = readAll(folder() / "math.txt");
    }
    fs::path folder() const { return dir.path().toStdString(); }
    // Joins the name to the folder as it is spelled, so a round-about name such as one with ..
    // parts reaches writeExport unchanged.
    QString at(const std::string& name) const { return dir.path() + "/" + QString::fromStdString(name); }
    QTemporaryDir dir;
    ClassFiles files;
    // The log's contents before the test, compared after each export to prove no export wrote into
    // it.
    std::string math;
};

// One export target: make prepares the folder and names the target, refused says whether
// writeExport must turn it down, and needs_root marks cases that give a link to another account.
struct TargetCase {
    const char* name;
    // Makes what the target names and returns the target, relative to the class folder.
    std::function<std::string(const fs::path& folder)> make;
    bool refused;
    bool needs_root;
};
// Joins the shared fixture with one TargetCase per instantiated test.
class ExportTargets : public ExportTest, public ::testing::WithParamInterface<TargetCase> {};

// Each target is refused with a reason and changes nothing, or is written whole; the logs and
// the class list stay as they were either way.
TEST_P(ExportTargets, RefusedOrWrittenWhole) {
    const TargetCase& c = GetParam();
    // Changing the owner of a link to another account takes root, so without it the case is
    // skipped rather than failed.
    if (c.needs_root && ::geteuid() != 0) GTEST_SKIP() << "needs root to make a link of another account";
    const std::string target = c.make(folder());
    const std::string list = readAll(folder() / "class-list.txt");
    QString error;
    // The CR LF bytes make the later comparison show that the export is written byte for byte.
    const bool ok = writeExport(at(target), QByteArray("name\r\nAnn\r\n"), files, &error);
    EXPECT_EQ(ok, !c.refused) << error.toStdString();
    // A message is required exactly when the export fails: a success may leave none, and a refusal
    // may not be silent.
    EXPECT_EQ(error.isEmpty(), ok);
    // The refusal must match what exportRefusal gives for the same target, so the reason can be
    // known before any write is tried.
    if (c.refused) EXPECT_EQ(error, exportRefusal(at(target), files));
    else EXPECT_EQ(readAll(folder() / target), "name\r\nAnn\r\n");
    // These checks run for every case, including the link cases, where writing through the link
    // would change one of these files.
    EXPECT_EQ(readAll(folder() / "math.txt"), math);
    EXPECT_EQ(readAll(folder() / "class-list.txt"), list);
    EXPECT_EQ(readAll(folder() / "notes.txt"), "private\n");
}

// Each case starts with this private file; the link-of-another-account case points its link at it,
// so the notes check above shows whether the export went through that link.
fs::path withNotes(const fs::path& folder) {
    std::ofstream(folder / "notes.txt") << "private\n";
    return folder / "notes.txt";
}

// The last lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Targets, ExportTargets,
    ::testing::Values(
        TargetCase{"plain", [](const fs::path& f) { withNotes(f); return std::string("class.csv"); }, false, false},
        TargetCase{"replaces_an_old_export",
                   [](const fs::path& f) {
                       // An old export with different contents must be replaced whole; the exact
                       // comparison of the new bytes leaves no room for the old ones.
                       withNotes(f);
                       std::ofstream(f / "class.csv") << "old";
                       return std::string("class.csv");
                   },
                   false, false},
        TargetCase{"a_log", [](const fs::path& f) { withNotes(f); return std::string("math.txt"); }, true, false},
        TargetCase{"the_class_list", [](const fs::path& f) { withNotes(f); return std::string("class-list.txt"); }, true,
                   false},
        TargetCase{"a_log_by_a_path_round_about",
                   [](const fs::path& f) {
                       // sub/.. leads back to the class folder, sub/. is sub, and the last ..
                       // leads back again, so the target is the folder's own tovax.txt; the
                       // refusal has to follow the path, not its spelling.
                       withNotes(f);
                       fs::create_directory(f / "sub");
                       return std::string("sub/../sub/./../tovax.txt");
                   },
                   true, false},
        TargetCase{"a_hard_link_to_a_log",
                   [](const fs::path& f) {
                       // results.csv becomes a second name for the same file as fendo.txt, so the
                       // name is no log's, yet the case expects a refusal.
                       withNotes(f);
                       fs::create_hard_link(f / "fendo.txt", f / "results.csv");
                       return std::string("results.csv");
                   },
                   true, false},
        TargetCase{"own_link_to_a_log",
                   [](const fs::path& f) {
                       // The link is this account's own, but it points at a log; the export test
                       // below shows that an own link to some other file is written through.
                       withNotes(f);
                       fs::create_symlink(f / "math.txt", f / "class.csv");
                       return std::string("class.csv");
                   },
                   true, false},
        TargetCase{"a_log_name_in_another_folder",
                   [](const fs::path& f) {
                       // other/math.txt is not the class folder's log, yet the case expects a
                       // refusal, so a log's name is turned down in any folder.
                       withNotes(f);
                       fs::create_directory(f / "other");
                       return std::string("other/math.txt");
                   },
                   true, false},
        TargetCase{"a_folder",
                   [](const fs::path& f) {
                       // A folder under the export's name must be refused, not replaced.
                       withNotes(f);
                       fs::create_directory(f / "class.csv");
                       return std::string("class.csv");
                   },
                   true, false},
        TargetCase{"link_of_another_account",
                   [](const fs::path& f) {
                       // lchown changes the owner of the link itself, not of the notes file it
                       // points at; if the change fails the case is marked failed but goes on.
                       fs::create_symlink(withNotes(f), f / "class-results.csv");
                       if (::lchown((f / "class-results.csv").c_str(), 65534, 65534) != 0) ADD_FAILURE() << "lchown";
                       return std::string("class-results.csv");
                   },
                   true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The teacher's own link is written through: the link stays, its file gets the export.
TEST_F(ExportTest, OwnLinkIsWrittenThrough) {
    // kept/class.csv does not exist yet, so the link dangles until the export makes the file it
    // points at.
    fs::create_directory(folder() / "kept");
    fs::create_symlink(folder() / "kept" / "class.csv", folder() / "class.csv");
    QString error;
    ASSERT_TRUE(writeExport(at("class.csv"), "a,b\r\n", files, &error)) << error.toStdString();
    // The name must still be a link afterwards, so the export went to the link's destination
    // rather than putting a plain file in the link's place.
    EXPECT_TRUE(fs::is_symlink(folder() / "class.csv"));
    EXPECT_EQ(readAll(folder() / "kept" / "class.csv"), "a,b\r\n");
}

// A new export gets 0666 less the umask, so a group's teachers can replace each other's.
TEST_F(ExportTest, NewFileHasTheUmasksMode) {
    // With umask 002, 0666 & ~002 gives 0664, which is what the check below expects.
    const mode_t old = ::umask(002);
    QString error;
    // The old umask is put back before any ASSERT can end the test, so later tests keep the
    // process's umask.
    const bool ok = writeExport(at("class.csv"), "x", files, &error);
    ::umask(old);
    ASSERT_TRUE(ok) << error.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat((folder() / "class.csv").c_str(), &st), 0);
    // Masking with 0777 drops the file-type bits of st_mode, leaving only the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0664u);
}

// Devices are never replaced, and a write that fails is told.
TEST_F(ExportTest, DevicesAndMissingFoldersAreTold) {
    // Both devices are character devices, not plain files, and the third target's folder does not
    // exist; each must fail with a message.
    for (const QString& target : {QStringLiteral("/dev/full"), QStringLiteral("/dev/null"), at("no/such/folder.csv")}) {
        QString error;
        EXPECT_FALSE(writeExport(target, "x", files, &error)) << target.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    struct stat st {};
    // After the attempts /dev/full must still be a character device, so no export was put in its
    // place.
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A writer that fails leaves the old file as it was.
TEST_F(ExportTest, FailedStreamKeepsTheOldFile) {
    std::ofstream(folder() / "class.pdf") << "old";
    QString error;
    // The writer puts out a few bytes and then reports failure; those bytes must not reach
    // class.pdf.
    EXPECT_FALSE(writeExportWith(at("class.pdf"), files, [](QIODevice& out) { out.write("half"); return false; }, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(folder() / "class.pdf"), "old");
}

// Runs `body` in a child and returns its wait status.
int inChild(const std::function<int()>& body) {
    // The child runs body and leaves with _exit, which skips stdio flushing and static
    // destructors; only the low eight bits of body's value survive in the status.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // This is the raw wait status; callers read it with WIFEXITED, WEXITSTATUS, WIFSIGNALED and
    // WTERMSIG.
    return status;
}

// A file-size limit: the write fails, is told, and no cut file is left under the name.
TEST_F(ExportTest, FileSizeLimitIsToldAndLeavesNoCutFile) {
    // The first round has no class.csv beforehand and must end with none, and the second writes an
    // old export first, which must survive.
    for (const bool old_file : {false, true}) {
        SCOPED_TRACE(old_file ? "over an old export" : "new file");
        if (old_file) std::ofstream(folder() / "class.csv") << "old";
        const int status = inChild([&] {
            // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing
            // the child, so the export's own handling of the failure is what gets tested.
            std::signal(SIGXFSZ, SIG_IGN);
            // A 4096-byte limit against a 1 << 20 = 1048576-byte export means the write always
            // runs past it; the limit is set only in the child.
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            QString error;
            const bool ok = writeExport(at("class.csv"), QByteArray(1 << 20, 'x'), files, &error);
            // The child reports 0 only when the export failed and also gave a reason.
            return !ok && !error.isEmpty() ? 0 : 1;
        });
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        if (old_file) EXPECT_EQ(readAll(folder() / "class.csv"), "old");
        else EXPECT_FALSE(fs::exists(folder() / "class.csv"));
    }
}

// kill -9 at any point of an export: the final name holds the old file or nothing.
TEST_F(ExportTest, KilledExportLeavesNoCutFile) {
    // Two starting states times three kill points make six runs, each in its own child.
    for (const bool old_file : {false, true})
        for (const int point : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(point) + (old_file ? " over an old export" : " new file"));
            // Removing class.pdf first makes each round start from the state it names, whatever an
            // earlier round left.
            fs::remove(folder() / "class.pdf");
            if (old_file) std::ofstream(folder() / "class.pdf") << "old";
            const int status = inChild([&] {
                QString error;
                writeExportWith(at("class.pdf"), files,
                                [&](QIODevice& out) {
                                    // Each block is 200000 bytes, so the file is killed at 0,
                                    // 200000 or 400000 bytes written.
                                    if (point == 0) ::raise(SIGKILL);  // before any byte
                                    out.write(QByteArray(200000, 'p'));
                                    if (point == 1) ::raise(SIGKILL);  // half way
                                    out.write(QByteArray(200000, 'q'));
                                    ::raise(SIGKILL);  // all written, not yet committed
                                    return true;
                                },
                                &error);
                // Reached only if no SIGKILL landed; the parent then sees a normal exit and the
                // WIFSIGNALED assertion fails.
                return 3;
            });
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
            if (old_file) EXPECT_EQ(readAll(folder() / "class.pdf"), "old");
            else EXPECT_FALSE(fs::exists(folder() / "class.pdf"));
        }
}

// ---- The command line ----

std::vector<char*> argvOf(std::vector<std::string>& args) {
    // The pointers point into the strings in args, so args must stay alive and unchanged while the
    // vector is used; the trailing nullptr matches the argv[argc] convention.
    std::vector<char*> v;
    for (std::string& a : args) v.push_back(a.data());
    v.push_back(nullptr);
    return v;
}

// args is taken by value so its strings outlive the call; argc counts the program name but not the
// nullptr.
ClassReportRequest parse(std::vector<std::string> args) {
    args.insert(args.begin(), "zentaro");
    std::vector<char*> argv = argvOf(args);
    return parseClassReportCommand(static_cast<int>(args.size()), argv.data());
}

struct ParseCase {
    const char* name;
    std::vector<std::string> args;
    // Whether the arguments asked for a class report at all.
    bool asked;
    const char* folder;
    const char* csv;
    // Days as YYYYMMDD numbers, such as 20260301.
    DateRange dates;
    // One flag per program, in the order zentaro, tovanix, fendorra: --program tovanix alone gives
    // {false, true, false}.
    std::array<bool, kProgramCount> programs;
    const char* error;  // the start of the message; "" for none
};
class CommandLineForms : public ::testing::TestWithParam<ParseCase> {};

// Options in any order; the folder wherever it stands; bad values named.
TEST_P(CommandLineForms, Parse) {
    const ParseCase& c = GetParam();
    const ClassReportRequest r = parse(c.args);
    EXPECT_EQ(r.asked, c.asked);
    // Only the start of the message is compared; for an expected "" this check always passes, so
    // the next line is what requires no error at all.
    EXPECT_EQ(r.error.substr(0, std::string(c.error).size()), c.error);
    EXPECT_EQ(r.error.empty(), std::string(c.error).empty()) << r.error;
    // When parsing fails the other fields are not checked.
    if (!r.error.empty()) return;
    EXPECT_EQ(r.folder, c.folder);
    EXPECT_EQ(r.csv, c.csv);
    EXPECT_EQ(r.filter.dates.from, c.dates.from);
    EXPECT_EQ(r.filter.dates.to, c.dates.to);
    EXPECT_EQ(r.filter.programs, c.programs);
}

// Every program on, as a request with no --program leaves them.
constexpr std::array<bool, 3> kAll{true, true, true};

// The cases cover --option value and --option=value forms, the folder before, after or without
// options, Qt and other program options passed over, repeated --program adding programs, and the
// start of each error.
INSTANTIATE_TEST_SUITE_P(
    Orders, CommandLineForms,
    ::testing::Values(
        ParseCase{"not_asked", {"--scale", "2"}, false, "", "", {}, kAll, ""},
        ParseCase{"folder_first", {"--class-report", "D", "--csv", "F"}, true, "D", "F", {}, kAll, ""},
        ParseCase{"csv_first", {"--csv", "F", "--class-report", "D"}, true, "D", "F", {}, kAll, ""},
        ParseCase{"folder_last", {"--class-report", "--csv", "F", "D"}, true, "D", "F", {}, kAll, ""},
        ParseCase{"no_folder", {"--class-report", "--csv=F"}, true, "", "F", {}, kAll, ""},
        ParseCase{"dates_and_program",
                  {"--to=2026-03-31", "--program", "tovanix", "--class-report", "--from", "2026-03-01", "D", "--csv", "F"},
                  true, "D", "F", {20260301, 20260331}, {false, true, false}, ""},
        ParseCase{"two_programs", {"--program", "zentaro", "--class-report", "--program=fendorra", "--csv", "F"}, true, "",
                  "F", {}, {true, false, true}, ""},
        ParseCase{"qt_and_program_options",
                  {"-platform", "offscreen", "--class-folder", "C", "--scale=2", "--class-report", "D", "--csv", "F"}, true,
                  "D", "F", {}, kAll, ""},
        ParseCase{"language_options", {"--lang", "de", "--class-report", "--lang=es", "D", "--csv", "F"}, true, "D", "F",
                  {}, kAll, ""},
        ParseCase{"not_a_day", {"--class-report", "--from", "2026-02-30", "--csv", "F"}, true, "", "", {}, kAll,
                  "--from needs a date written YYYY-MM-DD"},
        ParseCase{"log_style_date", {"--class-report", "--to", "03-01-2026"}, true, "", "", {}, kAll,
                  "--to needs a date written YYYY-MM-DD"},
        ParseCase{"date_missing", {"--class-report", "--from"}, true, "", "", {}, kAll,
                  "--from needs a date written YYYY-MM-DD"},
        ParseCase{"backwards", {"--class-report", "--from", "2026-03-02", "--to", "2026-03-01"}, true, "", "", {}, kAll,
                  "--from 2026-03-02 is after --to 2026-03-01"},
        ParseCase{"unknown_program", {"--class-report", "--program", "math"}, true, "", "", {}, kAll,
                  "--program needs zentaro, tovanix or fendorra"},
        ParseCase{"two_folders", {"--class-report", "A", "B"}, true, "", "", {}, kAll, "give one class folder"},
        ParseCase{"unknown_option", {"--class-report", "--colour"}, true, "", "", {}, kAll, "unknown option --colour"},
        ParseCase{"csv_without_file", {"--class-report", "--csv"}, true, "", "", {}, kAll,
                  "--csv needs the name of the file to write"}),
    [](const auto& info) { return std::string(info.param.name); });

// One whole run of the command: prepare fills the temporary folder, args are what follows the
// program name, code is the expected exit code.
struct RunCase {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    std::vector<std::string> args;  // "{dir}" stands for the class folder
    int code;
    const char* message;  // a part of stderr; "" when stderr stays empty
};
class CommandLineRuns : public ::testing::TestWithParam<RunCase> {};

// Every {dir} in an argument is replaced by the folder path, five characters at a time, searching
// again from the start after each replacement.
std::pair<int, std::string> run(const fs::path& folder, std::vector<std::string> args) {
    for (std::string& a : args)
        for (std::size_t at = a.find("{dir}"); at != std::string::npos; at = a.find("{dir}"))
            a.replace(at, 5, folder.string());
    args.insert(args.begin(), "zentaro");
    std::vector<char*> argv = argvOf(args);
    ::testing::internal::CaptureStderr();
    const std::optional<int> code = runClassReportCommand(static_cast<int>(args.size()), argv.data(), "zentaro");
    // An empty result becomes -1, which no case expects.
    return {code.value_or(-1), ::testing::internal::GetCapturedStderr()};
}

TEST_P(CommandLineRuns, ExitCodeAndMessage) {
    const RunCase& c = GetParam();
    // Each case gets its own folder, removed when the test ends.
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    c.prepare(folder);
    const auto [code, err] = run(folder, c.args);
    EXPECT_EQ(code, c.code) << err;
    // An empty expected message means stderr must stay empty.
    if (std::string(c.message).empty()) EXPECT_EQ(err, "");
    else EXPECT_NE(err.find(c.message), std::string::npos) << err;
    // A CSV is there exactly when the command succeeded with one asked for.
    EXPECT_EQ(fs::exists(folder / "c.csv"), code == 0);
}

// Cases that succeed exit 0; no log to read and a bad date exit 2; an export over a log or onto a
// device exits 1; an unreadable log still exits 0 but warns.
INSTANTIATE_TEST_SUITE_P(
    Runs, CommandLineRuns,
    ::testing::Values(
        RunCase{"csv", [](const fs::path& f) { writeClassFixture(QString::fromStdString(f.string())); },
                {"--csv", "{dir}/c.csv", "--class-report", "{dir}"}, 0, ""},
        RunCase{"the_class_folder_by_default",
                [](const fs::path& f) { writeClassFixture(QString::fromStdString(f.string())); },
                {"--class-folder", "{dir}", "--class-report", "--csv", "{dir}/c.csv"}, 0, ""},
        RunCase{"desktop_menu_option", [](const fs::path& f) { writeClassFixture(QString::fromStdString(f.string())); },
                {"--from-desktop-menu", "--class-report", "{dir}", "--csv", "{dir}/c.csv"}, 0, ""},
        RunCase{"no_log", [](const fs::path&) {}, {"--class-report", "{dir}", "--csv", "{dir}/c.csv"}, 2,
                "holds no results log (math.txt, tovax.txt, fendo.txt)"},
        RunCase{"no_log_of_the_program",
                [](const fs::path& f) { std::ofstream(f / "math.txt") << ""; },
                {"--class-report", "{dir}", "--program", "fendorra", "--csv", "{dir}/c.csv"}, 2,
                "holds no results log (fendo.txt)"},
        RunCase{"bad_date", [](const fs::path& f) { writeClassFixture(QString::fromStdString(f.string())); },
                {"--class-report", "{dir}", "--from", "yesterday", "--csv", "{dir}/c.csv"}, 2, "zentaro: --from needs"},
        RunCase{"over_a_log", [](const fs::path& f) { writeClassFixture(QString::fromStdString(f.string())); },
                {"--class-report", "{dir}", "--csv", "{dir}/math.txt"}, 1, "an export never replaces"},
        RunCase{"over_a_log_with_the_pdf",
                [](const fs::path& f) { writeClassFixture(QString::fromStdString(f.string())); },
                {"--class-report", "{dir}", "--pdf", "{dir}/fendo.txt"}, 1, "an export never replaces"},
        RunCase{"unreadable_log",
                [](const fs::path& f) {
                    // math.txt becomes a folder, so the name is there but cannot be read as a log.
                    writeClassFixture(QString::fromStdString(f.string()));
                    fs::remove(f / "math.txt");
                    fs::create_directory(f / "math.txt");
                },
                {"--class-report", "{dir}", "--csv", "{dir}/c.csv"}, 0,
                "warning: math.txt could not be read to its end"},
        RunCase{"device", [](const fs::path& f) { writeClassFixture(QString::fromStdString(f.string())); },
                {"--class-report", "{dir}", "--csv", "/dev/full"}, 1, "/dev/full is not a plain file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link a pupil's account put where a log belongs is not read, and the teacher is told it is a
// link, on stderr and in the report's footnote, while the other logs are read.
TEST(CommandLineCsv, PlantedLinkIsNamed) {
    // Giving a link to another account needs root, so the case is skipped without it.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another account needs root";
    QTemporaryDir dir;
    writeClassFixture(dir.path());
    const fs::path folder = dir.path().toStdString();
    QTemporaryDir elsewhere;
    // The planted log lies outside the class folder, so its contents can reach the CSV only
    // through the link.
    const fs::path fake = fs::path(elsewhere.path().toStdString()) / "fake.txt";
    std::ofstream(fake) << "\"Mallory\",\"03-18-2026\",1,#FALSE#,999,15\r\n";
    fs::remove(folder / "fendo.txt");
    fs::create_symlink(fake, folder / "fendo.txt");
    // ASSERT rather than EXPECT: without the change of owner the link would be this account's own,
    // and the test would prove nothing.
    ASSERT_EQ(::lchown((folder / "fendo.txt").c_str(), 65534, 65534), 0);
    const auto [code, err] = run(folder, {"--class-report", "{dir}", "--csv", "{dir}/c.csv"});
    ASSERT_EQ(code, 0) << err;
    EXPECT_NE(err.find("warning: fendo.txt is a link another account made; it was not read"), std::string::npos) << err;
    // The planted link must be named as a link, not reported as a log that could not be read.
    EXPECT_EQ(err.find("could not be read to its end"), std::string::npos) << err;
    const std::string csv = readAll(folder / "c.csv");
    // The planted line's name must be absent while a pupil from the other logs is present, showing
    // the link alone was skipped.
    EXPECT_EQ(csv.find("Mallory"), std::string::npos);
    EXPECT_NE(csv.find("Harry Evans"), std::string::npos);
    // Built from the folder again, so the footnote and linked_logs are checked apart from the
    // command's stderr.
    const ClassReport report = buildClassReport(folder);
    EXPECT_EQ(report.linked_logs, std::vector<std::string>{"fendo.txt"});
    EXPECT_TRUE(report.unreadable_logs.empty());
    EXPECT_NE(report.footnote().find("fendo.txt is a link another account made, so it was not read."), std::string::npos)
        << report.footnote();
}

// The filters reach the CSV.
TEST(CommandLineCsv, FiltersApply) {
    QTemporaryDir dir;
    writeClassFixture(dir.path());
    const fs::path folder = dir.path().toStdString();
    // The program filter and equal --from and --to limit the count to zentaro games of that one
    // day.
    const auto [code, err] = run(folder, {"--class-report", "{dir}", "--program", "zentaro", "--from", "2026-03-18",
                                          "--to", "2026-03-18", "--csv", "{dir}/c.csv"});
    ASSERT_EQ(code, 0) << err;
    std::istringstream in(readAll(folder / "c.csv"));
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = csvCells(line);
    // The column is found by its header name, so the check does not depend on where total_games
    // stands.
    const auto total = std::find(header.begin(), header.end(), "total_games") - header.begin();
    std::map<std::string, std::string> games;
    // Rows are keyed by their first cell, the pupil's name.
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = csvCells(line);
        games[cells[0]] = cells[static_cast<std::size_t>(total)];
    }
    EXPECT_EQ(games["Harry Evans"], "1");    // 03-18 only
    EXPECT_EQ(games["Wendy Warm"], "1");
    EXPECT_EQ(games["Fay Fall"], "0");       // tovanix left out
    EXPECT_EQ(games["Finn Fox"], "0");       // fendorra left out
    EXPECT_EQ(games["Zo\xC3\xAB Quinn"], "1");
}

// The whole command under a file-size limit: told on stderr with exit 1, not killed by SIGXFSZ,
// and no cut CSV left.
TEST(CommandLineCsv, FileSizeLimitIsTold) {
    QTemporaryDir dir;
    writeClassFixture(dir.path());
    const fs::path folder = dir.path().toStdString();
    const int status = inChild([&] {
        // A 512-byte limit the CSV of the fixture must exceed; SIGXFSZ keeps its default here, so
        // the child survives only if the command itself copes with it.
        const rlimit limit{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto [code, err] = run(folder, {"--class-report", "{dir}", "--csv", "{dir}/c.csv"});
        // The child passes only with exit code 1 together with the could-not-write message.
        return code == 1 && err.find("zentaro: could not write ") != std::string::npos ? 0 : 1;
    });
    // If the child was killed, the failure names the signal.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(folder / "c.csv"));
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ and Clang reports the sanitizer through __has_feature, so both
// compilers are covered.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The address space this process uses now, in bytes.
std::uint64_t addressSpaceInUse() {
    // The first field of /proc/self/statm is the process's total size in pages; if it cannot be
    // read, pages stays 0.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// A class too big for the memory left: the figures stop with out_of_memory, the command says
// so with exit 1 and writes nothing; nothing aborts.
TEST(BigClass, MemoryRunningShortIsTold) {
    if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    {
        // The block closes the stream, so all 300000 lines are on disk before any reading.
        std::ofstream math(folder / "math.txt", std::ios::binary);
        for (int i = 0; i < 300000; ++i) math << logLine("Pupil " + std::to_string(i), "03-19-2026", 1, false, 900);
    }
    const int status = inChild([&] {
        // The games are loaded before the limit is set; code 10 means loading itself went wrong.
        const ClassGames games = loadClassGames(ClassFiles::inFolder(folder));
        if (games.out_of_memory || games.names.size() != 300000) return 10;
        // Room for what is read, not for 300,000 rows of figures.
        const rlim_t room = addressSpaceInUse() + 48ull * 1024 * 1024;
        const rlimit limit{room, room};
        ::setrlimit(RLIMIT_AS, &limit);
        const ClassReport report = buildClassReport(games, ClassList{}, Filter{}, kFixtureToday);
        // Codes 11, 12 and 13 tell the parent which step failed.
        if (!report.out_of_memory || !report.players.empty()) return 11;
        if (report.footnote().find("memory ran out") == std::string::npos) return 12;
        // The command reads the logs again under the same limit and must exit 1 with the same
        // message.
        const auto [code, err] = run(folder, {"--class-report", "{dir}", "--csv", "{dir}/c.csv"});
        if (code != 1 || err.find("memory ran out") == std::string::npos) return 13;
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The failed command must leave no CSV, not even a cut one.
    EXPECT_FALSE(fs::exists(folder / "c.csv"));
}

} // namespace
