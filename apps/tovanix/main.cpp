#include "tovanix_profile.h"
#include "tovanix_screens.h"

#include "ui/boards/numprops/number_prop_form.h"
#include "ui/screens/program_main.h"

using namespace zentaro;

int main(int argc, char** argv) {
    return runProgram(argc, argv, "tovanix", tovanixProfile(), registerTovanixScreens,
                      [](const std::filesystem::path& installed) {
                          // Riddles: the working directory first, then the program's own data.
                          NumberPropForm::setRiddleFallbackFolder(installed / "riddles");
                      });
}
