// zentaro-puzzle-shots <folder>: saves each puzzle screen as PNGs: before the start, in the
// middle of the presentation, in the middle of a step, a rejected step, a hint shown, the
// game over and the bonus box.
#include "puzzle_driver.h"

#include "puzzles/combine.h"
#include "shell/ui_helpers.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

QString folder;

void save(PuzzleDriver& d, const char* screen, const char* state) {
    const QString path = QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(screen), QLatin1String(state)));
    if (!d.screen()->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));
}

// A first step that the judge rejects: two given numbers whose sum leaves the target out of reach.
bool wrongFirstStep(PuzzleDriver& d, PlannedStep& out) {
    const Problem& p = d.board().problem;
    const int n = p.number_count;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            std::vector<int> rest{p.puzzle_numbers[static_cast<std::size_t>(a)] + p.puzzle_numbers[static_cast<std::size_t>(b)]};
            for (int c = 0; c < n; ++c)
                if (c != a && c != b) rest.push_back(p.puzzle_numbers[static_cast<std::size_t>(c)]);
            if (!canReachTarget(rest, p.target_number)) {
                out = {a, 1, b};
                return true;
            }
        }
    return false;
}

void shoot(int game_code, const char* name) {
    {
        PuzzleDriver d;
        d.open(game_code);
        save(d, name, "1_before_start");
        d.click("start_image");
        d.tickUntil([&] { return d.screen()->board().problem_clock_running || d.shown("puzzle_square", 1); }, 400);
        d.fast(1);
        save(d, name, "2_mid_presentation");
        d.tickUntil([&] { return d.board().problem_clock_running; }, 400);
        d.f.clock.advance(20);
        d.fast(1);
        save(d, name, "3_problem_shown");
        d.fast(1);
        const auto way = recordedWay(d.board().problem);
        if (!way.empty()) {
            d.pick(way[0].first);
            d.fast(1, false);
            save(d, name, "4_number_moving");
            d.tickUntil([&] { return d.screen()->board().move_tick == 0 || !d.board().source_moving[static_cast<std::size_t>(d.board().moving_source)]; });
            d.chooseOperation(1, way[0].op);
            save(d, name, "5_operation_chosen");
            d.pick(way[0].second);
            d.tickUntil([&] { return !d.board().source_moving[static_cast<std::size_t>(d.board().moving_source)]; });
            save(d, name, "6_first_step_done");
        }
    }
    {
        PuzzleDriver d;
        d.open(game_code);
        d.startProblem();
        PlannedStep wrong;
        while (d.board().problem.no_solution_problem || !wrongFirstStep(d, wrong)) {
            d.finish();
            d.startProblem();
        }
        d.enterStep(wrong);
        save(d, name, "7_rejected_step");
    }
    {
        PuzzleDriver d;
        d.f.state.hint_delay = 5;
        d.open(game_code);
        d.startProblem();
        d.run(6);
        save(d, name, "8_hint_offered");
        d.click("SHOW_FIRST_HINT_IMAGE");
        save(d, name, "9_hint_shown");
        if (d.screen()->table().second_hint && !d.board().problem.no_solution_problem) {
            d.enterStep(recordedWay(d.board().problem)[0]);
            d.run(6);
            d.click("show_second_hint_image");
            save(d, name, "10_second_hint_shown");
        }
    }
    {
        PuzzleDriver d;
        d.open(game_code, GameKind::time_trial);
        while (d.screen()) {
            d.startProblem();
            d.f.clock.advance(40);
            d.fast(1);
            d.finish();
            if (d.text("start_label") == "show scores") break;
        }
        save(d, name, "11_bonus_box");
        d.slow(d.screen()->table().bonus_ticks);
        save(d, name, "12_game_over");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applySuiteStyle(app);
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    shoot(3, "threeDM");
    shoot(7, "threeD4");
    shoot(11, "threeDS");
    return 0;
}
