#pragma once
// A private folder under /tmp for one test, removed with everything in it when the test ends
// (made writable again first: tests take rights away to see failures told).
#include <filesystem>
#include <stdlib.h>
#include <string>

namespace zentaro::testing {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "zentaro") {
        std::string tmpl = "/tmp/" + prefix + "-XXXXXX";
        if (::mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~TempFolder() {
        if (path_.empty()) return;
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace zentaro::testing
