#include "zentaro_world.h"

#include "puzzle_driver.h"

#include "puzzles/puzzle_screen.h"
#include "shell/score_screen.h"
#include "shell/sign_in_screen.h"
#include "shell/startup_screen.h"
#include "shell/welcome_screen.h"

namespace zentaro::testing {

namespace {

class ZentaroWorld final : public MonkeyWorld {
public:
    ZentaroWorld() {
        // The screens main() wires besides the game and score screens the driver has.
        ShellContext& c = driver_.f.context;
        c.setFactory(ScreenId::startup, [](ShellContext& x) { return new StartupScreen(x); });
        c.setFactory(ScreenId::sign_in, [](ShellContext& x) { return new SignInScreen(x); });
        c.setFactory(ScreenId::welcome, [](ShellContext& x) { return new WelcomeScreen(x); });
        c.setFactory(ScreenId::operation_chooser, [](ShellContext& x) { return new OperationChooser(x); });
    }
    ShellFixture& fixture() override { return driver_.f; }

    // A puzzle problem on the clock (or being presented, judged or replayed) is played on
    // to its end the way a player would; a combat game has no single player to finish it.
    bool finishCurrentProblem() override {
        if (!driver_.screen() || driver_.f.state.combat_game) return true;
        return driver_.finishFromHere();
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
