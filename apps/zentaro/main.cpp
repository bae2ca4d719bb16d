#include "zentaro_profile.h"
#include "zentaro_screens.h"

#include "ui/screens/program_main.h"

int main(int argc, char** argv) {
    return zentaro::runProgram(argc, argv, "zentaro", zentaro::zentaroProfile(), zentaro::registerZentaroScreens);
}
