/*
 * Starts tovanix with its profile, its screens and the class view. It also adds a prepare hook
 * that points riddle lookup at a folder under the install path.
 */
#include "tovanix_profile.h"
#include "tovanix_screens.h"

#include "class_view_wiring.h"
#include "ui/boards/numprops/number_prop_form.h"

using namespace zentaro;

int main(int argc, char** argv) {
    // The wiring is kept in a variable so that prepare can be added before runProgram receives it.
    ProgramWiring wiring = classViewWiring("tovanix", registerTovanixScreens);
    wiring.prepare = [](const std::filesystem::path& installed) {
        // Riddles: the working directory first, then the program's own data.
        NumberPropForm::setRiddleFallbackFolder(installed / "riddles");
    };
    return runProgram(argc, argv, "tovanix", tovanixProfile(), wiring);
}
