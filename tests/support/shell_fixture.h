#pragma once
// A running program without windows of its own: state, fake clock, scripted dialogs,
// recorded sounds, and a temporary working folder for the results log.
#include "ui/screens/main_screen.h"
#include "ui/screens/shell_context.h"

#include <QDir>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace zentaro::testing {

class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        Icon icon;
        QString title;
        QString text;
    };
    void message(Icon icon, const QString& title, const QString& text) override {
        shown.push_back({icon, title, text});
    }
    bool askYesNo(const QString& title, const QString& text) override {
        shown.push_back({Icon::question, title, text});
        return answer_yes;
    }
    QString chooseFolder(const QString& title, const QString& start) override {
        folder_asked_from = start;
        shown.push_back({Icon::question, title, QString()});
        return folder_answer;
    }
    std::vector<Shown> shown;
    bool answer_yes = false;
    QString folder_answer;      // what the folder chooser returns (empty: cancelled)
    QString folder_asked_from;  // where it was opened
};

// A stand-in game screen for routes whose real screen another test owns.
class StubGameScreen final : public MainScreen {
public:
    explicit StubGameScreen(ShellContext& c) : MainScreen(c, "stub_game_screen") { resize(200, 100); }
};

class ShellFixture {
public:
    explicit ShellFixture(const ProgramProfile& profile)
        : context(state, profile, clock, random, sounds, dialogs) {
        previous_dir_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        context.quit = [this] { ++quit_requests; };
    }
    ~ShellFixture() {
        closeAll();
        QDir::setCurrent(previous_dir_);
    }
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    // Closes every window the test left open without counting it as the player quitting.
    void closeAll();

    QString logPath() const { return QDir(dir_.path()).filePath(QString::fromStdString(context.profile.log_file)); }
    void writeLog(const std::string& bytes) const;
    std::string readLog() const;

    AppState state;
    FakeClock clock;
    StdRandom random{1};
    RecordingSoundOutput output;
    Sounds sounds{state, output, random};
    FakeDialogs dialogs;
    ShellContext context;
    int quit_requests = 0;

private:
    QTemporaryDir dir_;
    QString previous_dir_;
};

} // namespace zentaro::testing
