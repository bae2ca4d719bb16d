// zentaro-puzzle-shots <folder>: saves each puzzle screen as PNGs: before the start, in the
// middle of the presentation, in the middle of a step, a rejected step, a hint shown, the
// game over and the bonus box.
#include "puzzle_driver.h"

#include "games/puzzles/combine.h"
#include "ui/kit/ui_helpers.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <algorithm>

#include <cstdio>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// Set by `main` before any shot is taken.
QString folder;

// Files are named `screen`_`state`.png in `folder`.
void save(PuzzleDriver& d, const char* screen, const char* state) {
    const QString path = QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(screen), QLatin1String(state)));
    if (!d.screen()->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));
}

// A first step that the judge rejects: two given numbers whose sum leaves the target out of reach.
bool wrongFirstStep(PuzzleDriver& d, PlannedStep& out) {
    // Tries each pair a < b in turn (six pairs for four numbers), replaces the pair by its sum
    // beside the other numbers and takes the first pair whose result cannot reach the target;
    // false if every pair leaves the target reachable.
    const Problem& p = d.game().problem();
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

// Starts problems until one can be solved (finishing the others).
void startSolvable(PuzzleDriver& d) {
    // Unsolvable problems are finished so the game moves on to the next one.
    d.startProblem();
    while (d.game().problem().no_solution_problem) {
        d.finish();
        d.startProblem();
    }
}

bool moving(const PuzzleDriver& d) {
    return d.screen()->steps().moving;
}

// Each block uses a fresh driver, so no state carries from one group of shots to the next.
void shoot(int game_code, const char* name) {
    {
        PuzzleDriver d;
        d.open(game_code);
        save(d, name, "01_before_start");
        d.click("start_image");
        // Waits at most 400 ticks for the clock to start or the first square to show.
        d.tickUntil([&] { return d.game().score().clock_running || d.shown("puzzle_square", 1); }, 400);
        d.fast(1);
        save(d, name, "02_mid_presentation");
        d.tickUntil([&] { return d.game().score().clock_running; }, 400);
        // Later shots follow the recorded way, so unsolvable problems are skipped.
        while (d.game().problem().no_solution_problem) {
            d.finish();
            d.startProblem();
        }
        d.f.clock.advance(8);
        d.fast(1);
        save(d, name, "03_problem_shown");
        // Uses way[0] and way[1] without checks, so it relies on the recorded way having at least
        // two steps.
        const auto way = recordedWay(d.game().problem());
        d.pick(way[0].first);
        d.fast(1, false);
        save(d, name, "04_number_moving");
        d.tickUntil([&] { return !moving(d); });
        save(d, name, "05_choose_operation");
        d.chooseOperation(1, way[0].op);
        d.pick(way[0].second);
        d.tickUntil([&] { return !moving(d); });
        d.pick(way[1].first);
        d.tickUntil([&] { return !moving(d); });
        d.chooseOperation(2, way[1].op);
        save(d, name, "06_mid_second_step");
        d.pick(way[1].second);
        d.tickUntil([&] { return !moving(d); });
        // Screens whose table has replay show steps 3 and 4 through the replay button; the others
        // enter the remaining recorded steps by hand.
        if (d.screen()->table().replay) {
            save(d, name, "07_see_third_step");
            d.click("SHOW_STEPS_3_AND_4_IMAGE");
            d.slow(3, false);
            save(d, name, "08_replay_third_step");
            d.slow(2, false);
            d.click("SHOW_STEPS_3_AND_4_IMAGE");
            d.slow(5, false);
            save(d, name, "09_replay_done");
        } else {
            for (std::size_t k = 2; k < way.size(); ++k) d.enterStep(way[k]);
            save(d, name, "07_solved");
        }
    }
    {
        PuzzleDriver d;
        d.open(game_code);
        startSolvable(d);
        PlannedStep wrong;
        // Starts new problems until one is solvable and has a first step the judge rejects.
        while (d.game().problem().no_solution_problem || !wrongFirstStep(d, wrong)) {
            d.finish();
            d.startProblem();
        }
        d.enterStep(wrong);
        save(d, name, "10_rejected_step");
    }
    {
        PuzzleDriver d;
        // The hint delay must be set before `open` so the screen uses it; `run(6)` then goes past
        // it.
        d.f.state.hint_delay = 5;
        d.open(game_code);
        startSolvable(d);
        d.run(6);
        save(d, name, "11_hint_offered");
        d.click("SHOW_FIRST_HINT_IMAGE");
        d.fast(1);
        save(d, name, "12_hint_shown");
        // Only screens whose table offers a second hint get this shot, after entering the first
        // recorded step.
        if (d.screen()->table().second_hint) {
            d.enterStep(recordedWay(d.game().problem())[0]);
            d.run(6);
            d.click("show_second_hint_image");
            save(d, name, "13_second_hint_shown");
        }
    }
    if (game_code >= 5) {
        // A board of two-digit numbers: each must sit clear of its square's frame.
        PuzzleDriver d;
        // The ranges hold few two-digit numbers: take a board with at least three.
        auto fits = [&] {
            const Problem& p = d.game().problem();
            return std::count_if(p.puzzle_numbers.begin(), p.puzzle_numbers.begin() + p.number_count,
                                 [](int v) { return v >= 10; }) >= 3;
        };
        // Up to 40 games of ten problems each; if none fits, the last board is shot anyway.
        for (int game = 0; game < 40; ++game) {
            d.open(game_code);
            d.startProblem();
            for (int i = 1; i < 10 && !fits(); ++i) {
                d.finish();
                d.startProblem();
            }
            if (fits()) break;
        }
        d.f.clock.advance(8);
        d.fast(1);
        save(d, name, "16_two_digit_numbers");
    }
    {
        PuzzleDriver d;
        d.f.state.player_first_name = "Bartholomew-Maximilian-Alexander-Johnsen";
        d.open(game_code, GameKind::time_trial);
        // Gives each problem 40 clock seconds until the start caption reads "show scores", or
        // until the screen closes.
        while (d.screen()) {
            d.startProblem();
            d.f.clock.advance(40);
            d.fast(1);
            d.finish();
            if (d.text("start_image") == "show scores") break;
        }
        save(d, name, "14_bonus_box");
        // The bonus box gives way to the game-over box after its ten seconds.
        d.slow(static_cast<int>(kBonusSeconds * 1000) / d.screen()->table().slow_ms);
        save(d, name, "15_game_over");
        // The blinking caption at its yellow phase.
        for (int i = 0; i < 8 && d.captionColour("start_image") != colours::yellow; ++i) d.fast(1);
        save(d, name, "17_caption_yellow");
    }
}

// A combat game: waiting for a key, P's turn with its clock, steal time, the winner.
void shootCombat(int game_code, const char* name) {
    PuzzleDriver d;
    d.open(game_code, GameKind::combat);
    d.startProblem();
    save(d, name, "20_combat_waiting_for_key");
    QTest::keyClick(d.screen(), 'p');
    // The clock advances 2, then 7 and 3, then 14 seconds, each followed by one slow step, so
    // every shot sees the time reached at that point.
    d.f.clock.advance(2.0);
    d.slow(1, false);
    save(d, name, "21_combat_p_turn");
    d.f.clock.advance(7.0);
    d.slow(1, false);
    d.f.clock.advance(3.0);
    d.slow(1, false);
    save(d, name, "22_combat_steal_time");
    d.f.clock.advance(14.0);
    d.slow(1, false);
    save(d, name, "23_combat_ended_unanswered");
    // Six more problems, each answered by the key shown, end the game with a winner.
    for (const char key : {'q', 'p', 'q', 'q', 'q', 'q'}) {
        d.startProblem();
        QTest::keyClick(d.screen(), key);
        d.finish();
    }
    save(d, name, "24_combat_winner");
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
    // Combat shots are taken only for game codes 3 and 7.
    shootCombat(3, "threeDM");
    shootCombat(7, "threeD4");
    return 0;
}
