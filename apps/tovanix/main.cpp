#include "tovanix_profile.h"
#include "tovanix_screens.h"

#include "numprops/number_prop_form.h"
#include "numprops/riddle_file.h"
#include "shell/program_main.h"

#include <system_error>

using namespace zentaro;

int main(int argc, char** argv) {
    return runProgram(argc, argv, "tovanix", tovanixProfile(), registerTovanixScreens,
                      [](const std::filesystem::path& installed) {
                          // Riddles: the working directory first, then the source tree the build
                          // was made from, or the installation's data folder without a source tree.
                          std::error_code missing;
                          if (!std::filesystem::exists(committedRiddleFolder() / std::string(kRiddleFileName), missing))
                              NumberPropForm::setRiddleFallbackFolder(installed / "riddles");
                      });
}
