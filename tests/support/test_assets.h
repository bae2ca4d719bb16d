#pragma once
#include <filesystem>
#include <system_error>

// The committed sounds and riddles, as the build tree offers them to the programs: each
// program's data is linked into <build>/apps/share/<program>/, and every test program lives
// somewhere below <build>/tests/ (as deep as its folder in tests/). No path is compiled in,
// for tests either.
namespace zentaro::testing {

inline std::filesystem::path buildTreeShareFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The nearest folder above the test program that holds tests/ is the build tree.
    for (std::filesystem::path up = self.parent_path(); up.has_relative_path(); up = up.parent_path())
        if (up.filename() == "tests") return up.parent_path() / "apps" / "share";
    return self.parent_path().parent_path().parent_path() / "apps" / "share";
}
inline std::filesystem::path committedRiddleFolder() { return buildTreeShareFolder() / "tovanix" / "riddles"; }
inline std::filesystem::path committedSoundFolder() { return buildTreeShareFolder() / "zentaro" / "sounds"; }

} // namespace zentaro::testing
