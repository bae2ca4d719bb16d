// The class list: names matched with case and accents ignored, the file read bounded and
// written whole, the teacher's edits.
#include "fixture.h"

#include "core/class_list.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

using namespace zentaro::classview;
using zentaro::classview::testing::writeFile;

namespace {

struct FoldCase {
    const char* a;
    const char* b;
    bool same;
};
class FoldedNames : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldedNames, CaseAccentsBlanksAndEncoding) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(foldedName(std::string_view(c.a)) == foldedName(std::string_view(c.b)), c.same) << c.a << " / " << c.b;
}

INSTANTIATE_TEST_SUITE_P(
    Names, FoldedNames,
    ::testing::Values(FoldCase{"Zo\xC3\xAB", "zoe", true}, FoldCase{"Harry Evans", "harry evans", true},
                      FoldCase{"  Harry   Evans ", "harry evans", true},
                      FoldCase{"Ren\xE9" "e", "Ren\xC3\xA9" "e", true},  // Latin-1 and UTF-8
                      FoldCase{"REN\xC3\x89" "E", "renee", true}, FoldCase{"\xC3\x85sa", "ASA", true},
                      FoldCase{"Ann", "Anne", false}, FoldCase{"Jo", "J o", false}));

// One pupil a line, other names after " | "; blank lines and blanks around names dropped; a
// pupil written twice is one; a name another pupil already has stays theirs.
TEST(ClassListText, ParseAndSerialize) {
    const ClassList list = ClassList::parse("Harry Evans | harry evans |H E\r\n"
                                            "\n"
                                            "  Zo\xC3\xAB   Quinn  \n"
                                            "Ren\xE9" "e\n"
                                            "HARRY EVANS | Harry E\n"
                                            "Ann | H E\n"
                                            " | stray\n");
    ASSERT_EQ(list.pupils().size(), 4u);
    EXPECT_EQ(list.pupils()[0].name, "Harry Evans");
    EXPECT_EQ(list.pupils()[0].other_names, (std::vector<std::string>{"H E", "Harry E"}));
    EXPECT_EQ(list.pupils()[1].name, "Zo\xC3\xAB Quinn");
    EXPECT_EQ(list.pupils()[2].name, "Ren\xC3\xA9" "e");
    EXPECT_EQ(list.pupils()[3].other_names, std::vector<std::string>{});
    EXPECT_EQ(list.serialize(), "Harry Evans | H E | Harry E\nZo\xC3\xAB Quinn\nRen\xC3\xA9" "e\nAnn\n");
    EXPECT_EQ(ClassList::parse(list.serialize()).serialize(), list.serialize());

    EXPECT_EQ(list.find("harry  EVANS"), std::optional<std::size_t>(0));
    EXPECT_EQ(list.find("h e"), std::optional<std::size_t>(0));
    EXPECT_EQ(list.find("zoe quinn"), std::optional<std::size_t>(1));
    EXPECT_EQ(list.find("Ren\xE9" "e"), std::optional<std::size_t>(2));
    EXPECT_EQ(list.find("Nobody"), std::nullopt);
}

// The teacher's edits never make two pupils of one name.
TEST(ClassListEdits, AddRenameRemoveMergePaste) {
    ClassList list = ClassList::parse("Harry Evans\nAnn\n");
    EXPECT_TRUE(list.add("Bea"));
    EXPECT_FALSE(list.add("bea"));
    EXPECT_FALSE(list.add("   "));
    EXPECT_FALSE(list.add("A | B"));

    EXPECT_TRUE(list.merge(0, "harry e"));
    EXPECT_TRUE(list.merge(0, "Harry E"));   // already his: nothing changes
    EXPECT_FALSE(list.merge(1, "harry e"));  // Harry's: refused
    EXPECT_EQ(list.pupils()[0].other_names, (std::vector<std::string>{"harry e"}));

    // A renamed pupil keeps the old name as a sign-in name, so old games still count.
    EXPECT_FALSE(list.rename(1, "BEA"));
    EXPECT_TRUE(list.rename(1, "Anne"));
    EXPECT_EQ(list.pupils()[1].other_names, (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(list.find("ann"), std::optional<std::size_t>(1));
    EXPECT_TRUE(list.rename(1, "anne"));  // a change of case only
    EXPECT_EQ(list.pupils()[1].name, "anne");

    list.remove(0);
    EXPECT_EQ(list.find("harry e"), std::nullopt);
    EXPECT_EQ(list.pupils().size(), 2u);

    EXPECT_EQ(list.paste("Cy\n\nbea\nDee | D\r\nCy\n"), 2);
    EXPECT_EQ(list.serialize(), "anne | Ann\nBea\nCy\nDee | D\n");
}

// A list of many pupils parses in one pass.
TEST(ClassListText, LongListIsLinear) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "Pupil " + std::to_string(i) + " | p" + std::to_string(i) + "\n";
    const ClassList list = ClassList::parse(text);
    EXPECT_EQ(list.pupils().size(), 20000u);
    EXPECT_EQ(list.find("P19999"), std::optional<std::size_t>(19999));
}

class ClassListFile : public ::testing::Test {
protected:
    std::filesystem::path file() const { return (dir.path() + "/class-list.txt").toStdString(); }
    QTemporaryDir dir;
};

TEST_F(ClassListFile, MissingIsEmptyWithoutError) {
    std::string error = "unchanged";
    EXPECT_TRUE(ClassList::read(file(), &error).empty());
    EXPECT_EQ(error, "");
}

// Written whole through a temporary file, with the umask's mode, and read back the same.
TEST_F(ClassListFile, WriteAndReadBack) {
    const ClassList list = ClassList::parse("Zo\xC3\xAB | zoe\nAnn\n");
    const mode_t old = ::umask(002);
    std::string error;
    const bool ok = list.write(file(), &error);
    ::umask(old);
    ASSERT_TRUE(ok) << error;
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    EXPECT_EQ(ClassList::read(file(), &error).serialize(), list.serialize());
    EXPECT_EQ(error, "");
    // Nothing but the list is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"class-list.txt"});
}

struct Hostile {
    const char* name;
    std::function<void(const std::filesystem::path&)> plant;
    bool needs_root;
};
class HostileClassList : public ::testing::TestWithParam<Hostile> {};

// Whatever a pupil plants under the list's name, reading ends at once with a reason.
TEST_P(HostileClassList, RefusedWithAReason) {
    const Hostile& h = GetParam();
    if (h.needs_root && ::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another account";
    QTemporaryDir dir;
    const std::filesystem::path file = (dir.path() + "/class-list.txt").toStdString();
    h.plant(file);
    std::string error;
    const ClassList list = ClassList::read(file, &error);
    EXPECT_TRUE(list.empty());
    EXPECT_NE(error, "");
}

INSTANTIATE_TEST_SUITE_P(
    Plants, HostileClassList,
    ::testing::Values(Hostile{"fifo", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0666), 0); }, false},
                      Hostile{"dev_zero", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); }, false},
                      Hostile{"folder", [](const auto& f) { std::filesystem::create_directory(f); }, false},
                      Hostile{"huge_sparse",
                              [](const auto& f) {
                                  std::ofstream(f.string()) << "Ann\n";
                                  std::filesystem::resize_file(f, 1ull << 30);
                              },
                              false},
                      Hostile{"link_of_another_account",
                              [](const auto& f) {
                                  const auto real = f.parent_path() / "real.txt";
                                  std::ofstream(real.string()) << "Ann\n";
                                  std::filesystem::create_symlink(real, f);
                                  ASSERT_EQ(::lchown(f.c_str(), 65534, 65534), 0);
                              },
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

// The teacher's own link to a list kept elsewhere is followed.
TEST_F(ClassListFile, OwnLinkIsFollowed) {
    const auto real = std::filesystem::path(dir.path().toStdString()) / "kept.txt";
    writeFile(QString::fromStdString(real.string()), "Ann\n");
    std::filesystem::create_symlink(real, file());
    std::string error;
    EXPECT_EQ(ClassList::read(file(), &error).pupils().size(), 1u);
    EXPECT_EQ(error, "");
    ASSERT_TRUE(ClassList::parse("Ann\nBea\n").write(file(), &error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(ClassList::read(real).pupils().size(), 2u);
}

} // namespace
