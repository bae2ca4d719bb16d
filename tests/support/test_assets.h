#pragma once
#include <filesystem>
#include <system_error>

// The committed sounds and riddles, as the build tree offers them to the programs: each
// program's data is linked into <build>/apps/share/<program>/, and every test program lives
// in <build>/tests/<folder>/. No path is compiled in, for tests either.
namespace zentaro::testing {

inline std::filesystem::path buildTreeShareFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path().parent_path() / "apps" / "share";
}
inline std::filesystem::path committedRiddleFolder() { return buildTreeShareFolder() / "tovanix" / "riddles"; }
inline std::filesystem::path committedSoundFolder() { return buildTreeShareFolder() / "zentaro" / "sounds"; }

} // namespace zentaro::testing
