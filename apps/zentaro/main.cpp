/*
 * Starts zentaro with its profile and screens, with the class view and its command-line report
 * joined in.
 */
#include "zentaro_profile.h"
#include "zentaro_screens.h"

#include "class_view_wiring.h"

using namespace zentaro;

int main(int argc, char** argv) {
    return runProgram(argc, argv, "zentaro", zentaroProfile(), classViewWiring("zentaro", registerZentaroScreens));
}
