#include "zentaro_world.h"

#include "puzzle_driver.h"

#include "zentaro_screens.h"

#include <stdexcept>

namespace zentaro::testing {

namespace {

class ZentaroWorld final : public MonkeyWorld {
public:
    // Every screen main() wires: puzzles, warm-ups, help windows and tutorials included.
    ZentaroWorld() { registerZentaroScreens(driver_.f.context); }
    ShellFixture& fixture() override { return driver_.f; }

    // A puzzle problem on the clock (or being presented, judged or replayed) is played on
    // to its end the way a player would; a combat game has no single player to finish it.
    // Other screens (warm-ups, tutorials) are left to the monkey's own clicks.
    bool finishCurrentProblem() override {
        if (!driver_.screen() || driver_.f.state.combat_game) return true;
        return driver_.finishFromHere();
    }

    // Problem after problem to the end of a ten-problem game; a time trial ends by its clock,
    // which runs on through the rest of the monkey's run.
    bool finishCurrentGame() override {
        if (!driver_.screen() || driver_.f.state.combat_game) return true;
        for (int problem = 0; problem <= 10; ++problem) {
            if (!driver_.finishFromHere()) return false;
            if (!driver_.screen() || (driver_.game().state() == PuzzleState::game_over) || driver_.f.state.time_trial) return true;
            try {
                driver_.startProblem();
            } catch (const std::logic_error&) {
                return false;
            }
        }
        return false;
    }

private:
    PuzzleDriver driver_;
};

} // namespace

std::unique_ptr<MonkeyWorld> makeZentaroWorld() { return std::make_unique<ZentaroWorld>(); }

MainScreen* openZentaroGame(MonkeyWorld& world, int game_code) {
    AppState& s = world.fixture().state;
    if (s.player_name.empty()) {
        s.player_name = "Mary Lou Smith";
        s.player_first_name = "Mary";
    }
    s.game_code = game_code;
    s.trial_seconds = trialSecondsForGameCode(game_code);
    return world.fixture().context.open(ScreenId::game);
}

} // namespace zentaro::testing
