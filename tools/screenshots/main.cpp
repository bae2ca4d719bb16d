// zentaro-screenshots <folder>: saves the shell screens, in the states worth looking at, as PNGs.
#include "shell_fixture.h"
#include "zentaro_profile.h"

#include "ui/screens/score_screen.h"
#include "ui/screens/sign_in_screen.h"
#include "ui/screens/startup_screen.h"
#include "ui/kit/ui_helpers.h"
#include "ui/screens/welcome_screen.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <string>

using namespace zentaro;

namespace {
// Forty characters with no space: the longest first name worth looking at.
const char* const kLongName = "Bartholomew-Maximilian-Alexander-Johnsen";

// Renders the widget offscreen and writes it as name.png into the folder; a failed write is
// reported on stderr and the run carries on.
void save(QWidget* w, const QString& folder, const char* name) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(name) + ".png");
    if (!w->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));
}

// One log line: quoted name, a fixed quoted date, game code, trial flag as #TRUE# or #FALSE#,
// score, then 15 and CRLF; line("Ann", 1, false, 1180) gives "Ann", the date, 1,#FALSE#,1180,15.
std::string line(const char* name, int code, bool trial, int score) {
    return std::string("\"") + name + "\",\"01-01-2020\"," + std::to_string(code) + (trial ? ",#TRUE#," : ",#FALSE#,") +
           std::to_string(score) + ",15\r\n";
}
} // namespace

int main(int argc, char** argv) {
    // Without a display the offscreen platform is used, but a platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applySuiteStyle(app);
    // The folder defaults to the current directory, and mkpath creates it along with any missing
    // parents.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    // Each screen shown below needs its factory registered first, or open() cannot build it.
    testing::ShellFixture f(zentaroProfile());
    f.context.setFactory(ScreenId::sign_in, [](ShellContext& c) { return new SignInScreen(c); });
    f.context.setFactory(ScreenId::welcome, [](ShellContext& c) { return new WelcomeScreen(c); });
    f.context.setFactory(ScreenId::score, [](ShellContext& c) { return new ScoreScreen(c); });
    f.context.setFactory(ScreenId::startup, [](ShellContext& c) { return new StartupScreen(c); });

    // The log is written before any screen opens: eleven games of Mary Lou Smith on code 5, the
    // last scoring 940, and one game of Ann on code 1 scoring 1180.
    std::string log;
    for (int i = 0; i < 10; ++i) log += line("Mary Lou Smith", 5, false, 790);
    log += line("Mary Lou Smith", 5, false, 940);
    log += line("Ann", 1, false, 1180);
    f.writeLog(log);

    auto* startup = static_cast<StartupScreen*>(f.context.open(ScreenId::startup));
    // The timer is stopped so that ticks are driven by hand, making each shot depend on a tick
    // count and not on wall time.
    startup->timer()->stop();
    for (int i = 0; i < 6; ++i) startup->onTimerTick();
    save(startup, folder, "startup_mid_fade");
    for (int i = 6; i < 60; ++i) startup->onTimerTick();
    save(startup, folder, "startup_end");
    // Closing everything between shots makes each screen open fresh.
    f.closeAll();

    MainScreen* signIn = f.context.open(ScreenId::sign_in);
    save(signIn, folder, "sign_in");
    f.closeAll();

    f.state.player_first_name = "Mary";
    save(f.context.open(ScreenId::welcome), folder, "welcome");
    f.closeAll();
    f.state.player_first_name = kLongName;
    save(f.context.open(ScreenId::welcome), folder, "welcome_long_name");
    f.closeAll();
    f.state.player_first_name = "Mary";

    // This state matches the last line logged for Mary Lou Smith.
    f.state.player_name = "Mary Lou Smith";
    f.state.game_code = 5;
    f.state.last_game_score = 940;
    auto* scores = static_cast<ScoreScreen*>(f.context.open(ScreenId::score));
    scores->timer()->stop();
    save(scores, folder, "score_promotion");
    // The fixture clock moves on before the ticks.
    f.clock.advance(11);
    for (int i = 0; i < 3; ++i) scores->onTimerTick();
    save(scores, folder, "score_climbing");
    f.closeAll();

    f.state.player_name = "Ann";
    f.state.player_first_name = "Ann";
    f.state.game_code = 1;
    f.state.last_game_score = 1180;
    scores = static_cast<ScoreScreen*>(f.context.open(ScreenId::score));
    scores->timer()->stop();
    for (int i = 0; i < 7; ++i) scores->onTimerTick();
    save(scores, folder, "score_first_game");
    f.closeAll();

    // A game whose line could not be written: the bar says why it is not listed.
    f.state.last_game_saved = false;
    scores = static_cast<ScoreScreen*>(f.context.open(ScreenId::score));
    scores->timer()->stop();
    save(scores, folder, "score_not_saved");
    f.closeAll();
    // Exits with 0 even when some images could not be written.
    return 0;
}
