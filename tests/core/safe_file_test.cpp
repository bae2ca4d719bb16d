#include "temp_folder.h"
#include "core/safe_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace zentaro;
namespace fs = std::filesystem;

namespace {

class SafeFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp_.path().empty());
        root_ = temp_.path();
    }
    fs::path file(const std::string& name, const std::string& bytes) const {
        const fs::path path = root_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    zentaro::testing::TempFolder temp_{"zentaro-safe"};
    fs::path root_;
};

std::string nameOf(FileRefusal r) {
    switch (r) {
    case FileRefusal::none: return "none";
    case FileRefusal::missing: return "missing";
    case FileRefusal::not_regular: return "not_regular";
    case FileRefusal::too_big: return "too_big";
    case FileRefusal::foreign_link: return "foreign_link";
    case FileRefusal::unreadable: return "unreadable";
    }
    return "?";
}

} // namespace

// A regular file opens for reading and for appending; the descriptor blocks as usual again,
// closes on exec, and the reason is cleared.
TEST_F(SafeFile, RegularFileOpensAndBlocksAgain) {
    const fs::path path = file("math.txt", "line\r\n");
    for (const int flags : {O_RDONLY, O_WRONLY | O_APPEND, O_RDWR | O_APPEND | O_CREAT}) {
        FileRefusal why = FileRefusal::unreadable;
        const int fd = openRegularFile(path, flags, &why);
        ASSERT_GE(fd, 0) << flags;
        EXPECT_EQ(why, FileRefusal::none);
        EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
        ::close(fd);
    }
}

// What is not a regular file is refused at once, whether read or written: a FIFO with no
// writer (which would block the open for ever), a folder, a device, a link to a device.
TEST_F(SafeFile, NonRegularFilesRefusedWithoutBlocking) {
    const fs::path fifo = root_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const fs::path zero_link = root_ / "zero";
    fs::create_symlink("/dev/zero", zero_link);
    const struct { fs::path path; FileRefusal why; } cases[] = {
        {fifo, FileRefusal::not_regular},
        {root_, FileRefusal::not_regular},
        {"/dev/null", FileRefusal::not_regular},
        {zero_link, FileRefusal::not_regular},
        {root_ / "absent.txt", FileRefusal::missing},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const auto& c : cases) {
        for (const int flags : {O_RDONLY, O_WRONLY | O_APPEND, O_RDWR}) {
            FileRefusal why = FileRefusal::none;
            errno = 0;
            EXPECT_EQ(openRegularFile(c.path, flags, &why), -1) << c.path << " " << flags;
            EXPECT_EQ(nameOf(why), nameOf(c.why)) << c.path << " " << flags;
            EXPECT_NE(errno, 0);
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(fs::is_fifo(fifo));  // nothing replaced or created in its place
}

// A file created by the open gets 0666 less the umask, so a group class folder with umask 002
// is writable by the whole group.
TEST_F(SafeFile, CreatedFileTakesTheUmask) {
    const struct { mode_t umask; mode_t mode; } cases[] = {{022, 0644}, {002, 0664}, {077, 0600}, {0, 0666}};
    for (const auto& c : cases) {
        const fs::path path = root_ / ("new-" + std::to_string(c.umask));
        const mode_t previous = ::umask(c.umask);
        const int fd = openRegularFile(path, O_WRONLY | O_CREAT | O_APPEND);
        ::umask(previous);
        ASSERT_GE(fd, 0);
        ::close(fd);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode) << std::oct << c.umask;
    }
}

// The whole file up to the limit, nothing beyond it: the limit itself is allowed, one byte
// more is too big, and a huge sparse file is refused by its size without being read.
TEST_F(SafeFile, ReadsUpToTheLimit) {
    const std::string text = "\"Ann\",\"01-01-2020\",1,#FALSE#,900,15\r\n";
    const fs::path path = file("math.txt", text);
    const fs::path empty = file("empty.txt", "");
    const fs::path sparse = root_ / "sparse.txt";
    {
        std::ofstream out(sparse, std::ios::binary);
        out.seekp(std::streamoff(1) << 40);
        out << 'x';
    }
    const struct { fs::path path; std::size_t limit; std::optional<std::string> text; FileRefusal why; } cases[] = {
        {path, text.size(), text, FileRefusal::none},
        {path, 1 << 20, text, FileRefusal::none},
        {path, text.size() - 1, std::nullopt, FileRefusal::too_big},
        {empty, 0, std::string(), FileRefusal::none},
        {sparse, 1 << 20, std::nullopt, FileRefusal::too_big},
        {"/dev/zero", 1 << 20, std::nullopt, FileRefusal::not_regular},
        {root_ / "absent.txt", 1 << 20, std::nullopt, FileRefusal::missing},
    };
    for (const auto& c : cases) {
        FileRefusal why = FileRefusal::unreadable;
        EXPECT_EQ(readBoundedFile(c.path, c.limit, &why), c.text) << c.path << " " << c.limit;
        EXPECT_EQ(nameOf(why), nameOf(c.why)) << c.path << " " << c.limit;
    }
}

// The limit holds while reading too, not only by the size the file claimed when opened:
// /proc/self/maps is a regular file that says it is empty and then reads as several lines.
TEST_F(SafeFile, LimitHoldsForFilesLongerThanTheyClaim) {
    struct stat st {};
    ASSERT_EQ(::stat("/proc/self/maps", &st), 0);
    ASSERT_TRUE(S_ISREG(st.st_mode));
    ASSERT_EQ(st.st_size, 0);
    FileRefusal why = FileRefusal::none;
    EXPECT_EQ(readBoundedFile("/proc/self/maps", 64, &why), std::nullopt);
    EXPECT_EQ(nameOf(why), "too_big");
    const auto whole = readBoundedFile("/proc/self/maps", 16 << 20, &why);
    ASSERT_TRUE(whole.has_value());
    EXPECT_GT(whole->size(), 64u);
}

// Links made by this account: a plain file is no link; a link inside the shared folder
// (directly, relatively, through another own link) is fine; one that leads outside it, or
// that would create a file outside it, is refused; without a shared folder any own link is
// fine. A folder whose name only begins like the shared folder's is outside.
TEST_F(SafeFile, OwnLinksInsideAndOutsideTheSharedFolder) {
    const fs::path cls = root_ / "class";
    const fs::path outside = root_ / "private";
    const fs::path lookalike = root_ / "classic";
    fs::create_directories(cls / "sub");
    fs::create_directories(outside);
    fs::create_directories(lookalike);
    std::ofstream(cls / "math.txt") << "x";
    std::ofstream(outside / "notes.txt") << "x";
    std::ofstream(lookalike / "notes.txt") << "x";
    fs::create_symlink("math.txt", cls / "relative-in");
    fs::create_symlink(cls / "math.txt", cls / "absolute-in");
    fs::create_symlink("../math.txt", cls / "sub" / "up-in");
    fs::create_symlink("absolute-in", cls / "chain-in");
    fs::create_symlink("../private/notes.txt", cls / "relative-out");
    fs::create_symlink(outside / "notes.txt", cls / "absolute-out");
    fs::create_symlink(lookalike / "notes.txt", cls / "lookalike-out");
    fs::create_symlink("relative-out", cls / "chain-out");
    fs::create_symlink(outside / "not-yet.txt", cls / "dangling-out");
    fs::create_symlink("not-yet.txt", cls / "dangling-in");
    fs::create_symlink("loop-b", cls / "loop-a");
    fs::create_symlink("loop-a", cls / "loop-b");
    const struct { const char* name; FileRefusal with_folder; FileRefusal without; } cases[] = {
        {"math.txt", FileRefusal::none, FileRefusal::none},
        {"absent.txt", FileRefusal::none, FileRefusal::none},
        {"relative-in", FileRefusal::none, FileRefusal::none},
        {"absolute-in", FileRefusal::none, FileRefusal::none},
        {"sub/up-in", FileRefusal::none, FileRefusal::none},
        {"chain-in", FileRefusal::none, FileRefusal::none},
        {"dangling-in", FileRefusal::none, FileRefusal::none},
        {"relative-out", FileRefusal::foreign_link, FileRefusal::none},
        {"absolute-out", FileRefusal::foreign_link, FileRefusal::none},
        {"lookalike-out", FileRefusal::foreign_link, FileRefusal::none},
        {"chain-out", FileRefusal::foreign_link, FileRefusal::none},
        {"dangling-out", FileRefusal::foreign_link, FileRefusal::none},
        {"loop-a", FileRefusal::foreign_link, FileRefusal::foreign_link},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nameOf(linkRefusal(cls / c.name, cls)), nameOf(c.with_folder)) << c.name;
        EXPECT_EQ(nameOf(linkRefusal(cls / c.name, cls.string() + "/")), nameOf(c.with_folder)) << c.name;
        EXPECT_EQ(nameOf(linkRefusal(cls / c.name)), nameOf(c.without)) << c.name;
    }
}

// A link another account made is refused wherever it leads, even inside the shared folder,
// and so is an own link that leads to it.
TEST_F(SafeFile, LinkMadeByAnotherAccountRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another account needs root";
    const fs::path cls = root_ / "class";
    fs::create_directories(cls);
    std::ofstream(cls / "math.txt") << "x";
    fs::create_symlink("math.txt", cls / "planted");
    ASSERT_EQ(::lchown((cls / "planted").c_str(), 65534, 65534), 0);
    fs::create_symlink("planted", cls / "own-to-planted");
    EXPECT_EQ(nameOf(linkRefusal(cls / "planted", cls)), "foreign_link");
    EXPECT_EQ(nameOf(linkRefusal(cls / "planted")), "foreign_link");
    EXPECT_EQ(nameOf(linkRefusal(cls / "own-to-planted", cls)), "foreign_link");
    // The file it leads to is another account's too: only links are judged by their owner.
    ASSERT_EQ(::chown((cls / "math.txt").c_str(), 65534, 65534), 0);
    EXPECT_EQ(nameOf(linkRefusal(cls / "math.txt", cls)), "none");
}
