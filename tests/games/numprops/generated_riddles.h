#pragma once
#include "generator.h"

// The generator's output, made once per test program (about ten seconds in a release build).
inline const std::vector<zentaro::riddlegen::Riddle>& generatedRiddles() {
    static const std::vector<zentaro::riddlegen::Riddle> riddles = zentaro::riddlegen::generateRiddles();
    return riddles;
}
