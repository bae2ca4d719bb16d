#include "fendorra_profile.h"
#include "fendorra_screens.h"

#include "class_view_wiring.h"
#include "ui/screens/program_main.h"

using namespace zentaro;

int main(int argc, char** argv) {
    ProgramWiring wiring;
    wiring.register_screens = [](ShellContext& context) {
        registerFendorraScreens(context);
        wireClassView(context);
    };
    wiring.run_instead = [](int c, char** v) { return runClassReport(c, v, "fendorra"); };
    return runProgram(argc, argv, "fendorra", fendorraProfile(), wiring);
}
