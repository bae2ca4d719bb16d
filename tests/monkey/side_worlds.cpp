#include "test_assets.h"
#include "side_worlds.h"

#include "fendorra_profile.h"
#include "fendorra_screens.h"
#include "tovanix_profile.h"
#include "tovanix_screens.h"

#include "ui/boards/numprops/number_prop_form.h"
#include "ui/screens/shell_context.h"

namespace zentaro::testing {

namespace {

// A side program's screens on a fixture of its own. The side games have no driver that
// plays a problem to its end from any state, so the monkey's own clicks finish them.
class SideWorld final : public MonkeyWorld {
public:
    SideWorld(const ProgramProfile& profile, void (*registerScreens)(ShellContext&)) : fixture_(profile) {
        registerScreens(fixture_.context);
    }
    ShellFixture& fixture() override { return fixture_; }

private:
    ShellFixture fixture_;
};

} // namespace

std::unique_ptr<MonkeyWorld> makeTovanixWorld() {
    // The riddle panel's widening waits on the real clock; the monkey's clock is its own.
    NumberPropForm::setWideningPauseMs(0);
    NumberPropForm::setRiddleFallbackFolder(zentaro::testing::committedRiddleFolder());
    return std::make_unique<SideWorld>(tovanixProfile(), registerTovanixScreens);
}

std::unique_ptr<MonkeyWorld> makeFendorraWorld() {
    return std::make_unique<SideWorld>(fendorraProfile(), registerFendorraScreens);
}

MainScreen* openSideGame(MonkeyWorld& world, int game_code) {
    AppState& s = world.fixture().state;
    if (s.player_name.empty()) {
        s.player_name = "Mary Lou Smith";
        s.player_first_name = "Mary";
    }
    s.game_code = game_code;
    return world.fixture().context.open(ScreenId::game);
}

} // namespace zentaro::testing
