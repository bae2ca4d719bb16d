#include "ui/screens/qt_sound_output.h"
#include "test_assets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace zentaro;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A working folder and an installed folder, each with tada.wav; the test runs in the first.
class CueFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(here_.isValid() && installed_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(here_.path());
        wav_ = bytesOf(zentaro::testing::committedSoundFolder() / "tada.wav");
        ASSERT_GT(wav_.size(), 1000u);
        std::ofstream(inInstalled("tada.wav"), std::ios::binary) << wav_;
    }
    void TearDown() override { QDir::setCurrent(previous_); }
    fs::path inHere(const char* name) const { return fs::path(here_.path().toStdString()) / name; }
    fs::path inInstalled(const char* name) const { return fs::path(installed_.path().toStdString()) / name; }

    QTemporaryDir here_, installed_;
    QString previous_;
    std::string wav_;
};

} // namespace

// The working folder's cue wins while it is at most the cue limit; one byte more and the
// installed cue plays instead, without the big file being read.
TEST_F(CueFiles, WorkingFolderCueUpToTheLimit) {
    QtSoundOutput out({installed_.path()});
    const struct { std::size_t size; bool here; } cases[] = {
        {0, true}, {1000, true}, {QtSoundOutput::kMaxCueBytes, true}, {QtSoundOutput::kMaxCueBytes + 1, false},
    };
    for (const auto& c : cases) {
        { std::ofstream(inHere("tada.wav"), std::ios::binary | std::ios::trunc); }
        fs::resize_file(inHere("tada.wav"), c.size);
        const fs::path expected = c.here ? inHere("tada.wav") : inInstalled("tada.wav");
        EXPECT_EQ(out.locate("tada.wav").toStdString(), expected.string()) << c.size;
    }
}

// The cue plays from a private copy taken when it is first needed: the file in the working
// folder growing to 3 GB or turning into a FIFO afterwards changes nothing, and Qt loads the
// copy as a sound.
TEST_F(CueFiles, PlaysFromAPrivateCopy) {
    std::ofstream(inHere("tada.wav"), std::ios::binary) << wav_;
    QtSoundOutput out({installed_.path()});
    const QUrl source = out.sourceOf(Cue::tada);
    ASSERT_TRUE(source.isLocalFile()) << source.toString().toStdString();
    const fs::path copy = source.toLocalFile().toStdString();
    EXPECT_NE(copy, inHere("tada.wav"));
    EXPECT_EQ(bytesOf(copy), wav_);

    fs::resize_file(inHere("tada.wav"), std::uintmax_t(3) << 30);
    EXPECT_EQ(fs::file_size(copy), wav_.size());
    fs::remove(inHere("tada.wav"));
    ASSERT_EQ(::mkfifo(inHere("tada.wav").c_str(), 0666), 0);
    out.start(Cue::tada);
    EXPECT_EQ(out.sourceOf(Cue::tada), source);

    QSoundEffect effect;
    effect.setSource(source);
    QTRY_VERIFY_WITH_TIMEOUT(effect.status() != QSoundEffect::Null && effect.status() != QSoundEffect::Loading, 5000);
    EXPECT_EQ(effect.status(), QSoundEffect::Ready);
}

// A cue found nowhere stays silent: no source, and starting it does nothing.
TEST_F(CueFiles, MissingCueIsSilent) {
    QtSoundOutput out({installed_.path()});
    EXPECT_TRUE(out.locate("cheer.wav").isEmpty());
    EXPECT_TRUE(out.sourceOf(Cue::cheer).isEmpty());
    out.start(Cue::cheer);
    EXPECT_FALSE(out.sourceOf(Cue::tada).isEmpty());
}
