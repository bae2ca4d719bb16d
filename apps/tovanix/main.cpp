#include "tovanix_profile.h"
#include "tovanix_screens.h"

#include "class_view_wiring.h"
#include "ui/boards/numprops/number_prop_form.h"
#include "ui/screens/program_main.h"

using namespace zentaro;

int main(int argc, char** argv) {
    ProgramWiring wiring;
    wiring.register_screens = [](ShellContext& context) {
        registerTovanixScreens(context);
        wireClassView(context);
    };
    wiring.prepare = [](const std::filesystem::path& installed) {
        // Riddles: the working directory first, then the program's own data.
        NumberPropForm::setRiddleFallbackFolder(installed / "riddles");
    };
    wiring.run_instead = [](int c, char** v) { return runClassReport(c, v, "tovanix"); };
    return runProgram(argc, argv, "tovanix", tovanixProfile(), wiring);
}
