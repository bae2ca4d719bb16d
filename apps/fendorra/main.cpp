#include "fendorra_profile.h"
#include "fendorra_screens.h"

#include "ui/screens/program_main.h"

int main(int argc, char** argv) {
    return zentaro::runProgram(argc, argv, "fendorra", zentaro::fendorraProfile(), zentaro::registerFendorraScreens);
}
