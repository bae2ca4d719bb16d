#pragma once
// The class list: "class-list.txt" in the class folder, UTF-8, one pupil a line; the other
// names a pupil has signed in as follow on the same line after " | ":
//   Harry Evans | harry evans | Harry E
// The teacher edits it in the class window; the sign-in screens list it first.
#include <QString>

#include "core/player_names.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::classview {

inline constexpr const char* kClassListFile = "class-list.txt";

// How names compare: one rule for the whole suite.
using zentaro::foldedName;

struct ClassPupil {
    std::string name;                      // UTF-8
    std::vector<std::string> other_names;  // sign-in names merged into this pupil
};

class ClassList {
public:
    ClassList() = default;

    // Reads the list: bounded in size (a class list is small), a regular file only. A missing
    // file is an empty list; `error` says why an existing one could not be read.
    static ClassList read(const std::filesystem::path& file, std::string* error = nullptr);
    static ClassList parse(std::string_view text);
    std::string serialize() const;  // UTF-8, LF line ends
    // Writes the whole list or nothing (a temporary file renamed into place).
    bool write(const std::filesystem::path& file, std::string* error = nullptr) const;

    const std::vector<ClassPupil>& pupils() const { return pupils_; }
    bool empty() const { return pupils_.empty(); }

    // The pupil whose name or other name folds to the same as `log_name`, or nothing.
    std::optional<std::size_t> find(std::string_view log_name) const;
    // The same for a name already folded (foldedName).
    std::optional<std::size_t> findFolded(const QString& folded) const;

    // Edits; each returns false (and changes nothing) when it would make two pupils with one name.
    bool add(const std::string& name);
    bool rename(std::size_t pupil, const std::string& new_name);
    void remove(std::size_t pupil);
    // Makes `stray_name` (a sign-in name in a log) another name of `pupil`.
    bool merge(std::size_t pupil, const std::string& stray_name);
    // Adds every line of pasted text as a pupil (blank lines and names already there skipped);
    // returns how many were added.
    int paste(std::string_view text);

private:
    void reindex();
    std::vector<ClassPupil> pupils_;
    std::vector<std::pair<QString, std::size_t>> index_;  // folded name -> pupil, sorted
};

} // namespace zentaro::classview
