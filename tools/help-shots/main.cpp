// zentaro-help-shots <folder>: saves every help window, the no-solution explanation and the
// puzzle tutorial at the start, mid-way and at the end, as PNGs.
#include "shell_fixture.h"
#include "zentaro_profile.h"

#include "ui/help/help_screens.h"
#include "ui/kit/ui_helpers.h"
#include "tutorials/puzzle_tutorial.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>

using namespace zentaro;

namespace {
void save(QWidget* w, const QString& folder, const char* name) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(name) + ".png");
    if (!w->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applySuiteStyle(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    // The fixture's context knows only the registered help screens and the tutorial factory added
    // below, so `open` and `openHelp` can build just those.
    testing::ShellFixture f(zentaroProfile());
    registerHelpScreens(f.context);
    f.context.setFactory(ScreenId::puzzle_tutorial, [](ShellContext& c) { return new PuzzleTutorial(c); });

    // Each help window's id with the base of its file names.
    const struct { ScreenId id; const char* name; } windows[] = {
        {ScreenId::grand_overview, "grand_overview"}, {ScreenId::puzzle_overview, "puzzle_overview"},
        {ScreenId::scoring, "scoring"},               {ScreenId::why_play, "why_play"},
        {ScreenId::tips, "tips"},
    };
    for (const auto& w : windows) {
        QWidget* window = f.context.openHelp(w.id);
        save(window, folder, w.name);
        // Only windows with a plain-text box named Text1 get extra page shots; the first shot is
        // page 1, so extra files start at _page2.
        if (auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))) {
            // The rest of a scrolling text, a page at a time.
            QScrollBar* bar = box->verticalScrollBar();
            // Ends when the bar reaches its maximum; `setValue` clamps there, so the last page may
            // overlap the one before: with maximum 250 and page step 100 the values 100, 200, 250
            // give _page2 to _page4.
            for (int page = 1; bar->value() < bar->maximum(); ++page) {
                bar->setValue(bar->value() + bar->pageStep());
                save(window, folder, (std::string(w.name) + "_page" + std::to_string(page + 1)).c_str());
            }
        }
        window->close();
    }

    save(f.context.open(ScreenId::no_solution_explanation), folder, "no_solution");
    f.closeAll();

    // The cast holds because the factory registered above builds a PuzzleTutorial for this id.
    auto* tutorial = static_cast<PuzzleTutorial*>(f.context.open(ScreenId::puzzle_tutorial));
    // With the timer stopped the tutorial moves only through the `onTick` calls below, so each
    // shot depends on the tick counts, not wall time.
    tutorial->timer()->stop();
    auto ticks = [tutorial](int n) { for (int i = 0; i < n; ++i) tutorial->onTick(); };
    save(tutorial, folder, "tutorial_start");
    ticks(40);
    save(tutorial, folder, "tutorial_continue");
    // Each button handler is called after its phase has run for a set number of ticks.
    tutorial->onContinue();
    ticks(105);
    save(tutorial, folder, "tutorial_sample");
    tutorial->onFirstStep();
    ticks(59);
    save(tutorial, folder, "tutorial_first_step");
    tutorial->onSecondStep();
    ticks(40);
    save(tutorial, folder, "tutorial_end");
    f.closeAll();
    return 0;
}
