/*
 * Starts fendorra with its profile and screens, with the class view and its command-line report
 * joined in.
 */
#include "fendorra_profile.h"
#include "fendorra_screens.h"

#include "class_view_wiring.h"

using namespace zentaro;

int main(int argc, char** argv) {
    return runProgram(argc, argv, "fendorra", fendorraProfile(), classViewWiring("fendorra", registerFendorraScreens));
}
