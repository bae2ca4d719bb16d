#pragma once
#include <filesystem>

// The committed assets of the source tree. Only tests know where it is: the programs find
// their data beside their own folder.
namespace zentaro::testing {

inline std::filesystem::path sourceAssetsFolder() { return std::filesystem::path(ZENTARO_TEST_ASSETS_DIR); }
inline std::filesystem::path committedRiddleFolder() { return sourceAssetsFolder() / "riddles"; }
inline std::filesystem::path committedSoundFolder() { return sourceAssetsFolder() / "sounds"; }

} // namespace zentaro::testing
