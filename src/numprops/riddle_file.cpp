/*
 * Reads the riddle table from a text file whose lines have the form number, "text", and builds a
 * message saying why the riddle levels cannot start when that fails. parseRiddleLine checks one
 * line. parseRiddleTable keeps the good records and counts the rest. loadRiddleTable adds the
 * file-system and stream checks. loadRiddleTableWithFallback picks between the working directory
 * and a fallback folder.
 */
#include "numprops/riddle_file.h"

#include "numprops/riddle_choices.h"

#include <charconv>
#include <fstream>
#include <system_error>

namespace zentaro {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only the two ends are stripped; inner blanks stay. The file is opened in binary mode, so a CR
// left by CRLF line endings is removed here.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (isBlank(s.front()) || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// If absolute() fails, the message shows the path as it was given.
std::string cannotStartMessage(const std::filesystem::path& path, std::string_view why) {
    std::error_code ec;
    const std::filesystem::path shown = std::filesystem::absolute(path, ec);
    return "The riddle file \"" + std::string(kRiddleFileName) + "\" " + std::string(why) +
           ", so the riddle levels cannot start.\n(" + (ec ? path : shown).string() + ")";
}
} // namespace

std::optional<RiddleRecord> parseRiddleLine(std::string_view line) {
    line = trimmed(line);
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;

    std::string_view number = trimmed(line.substr(0, comma));
    // from_chars does not accept a leading '+', so it is dropped here. A lone "+" leaves an empty
    // field, which the check below rejects.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    int answer = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), answer);
    // end must reach the end of the field, so "12a" is rejected rather than read as 12. A value
    // too large for int sets ec. A negative value parses and is then refused below.
    if (number.empty() || ec != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    if (answer < 0 || answer > kLargestRiddleAnswer) return std::nullopt;

    // The split is at the first comma only, so the riddle text may itself contain commas.
    std::string_view quoted = trimmed(line.substr(comma + 1));
    // A lone quote character fails the size check, so an empty pair of quotes is the shortest form
    // that passes.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
    const std::string_view text = quoted.substr(1, quoted.size() - 2);
    // The format has no escape for a quote, so one inside the text means the line is broken.
    if (text.find('"') != std::string_view::npos || trimmed(text).empty()) return std::nullopt;
    return RiddleRecord{answer, std::string(text)};
}

RiddleTable parseRiddleTable(std::istream& in) {
    RiddleTable table;
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        std::string_view view = line;
        // A file saved by an editor may start with a UTF-8 byte order mark.
        if (line_number == 1 && view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
        // Blank lines are passed over without being counted as broken.
        if (trimmed(view).empty()) continue;
        if (auto record = parseRiddleLine(view)) {
            table.records.push_back(std::move(*record));
        } else {
            // Only the number of the first bad line is kept. Line numbers start at 1 and include
            // blank lines.
            if (table.skipped_lines == 0) table.first_skipped_line = line_number;
            ++table.skipped_lines;
        }
    }
    return table;
}

RiddleLoadResult loadRiddleTable(const std::filesystem::path& file) {
    RiddleLoadResult result;
    result.path = file;
    std::error_code ec;
    // An error from is_directory is ignored, and the path is then treated as not a folder.
    if (std::filesystem::is_directory(file, ec)) {
        result.message = cannotStartMessage(file, "is a folder, not a file");
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.message = cannotStartMessage(file, "could not be opened");
        return result;
    }
    result.table = parseRiddleTable(in);
    // bad() reports a read error, not the normal end of the file. The partial table is cleared, so
    // a failed load never holds records.
    if (in.bad()) {
        result.table = {};
        result.message = cannotStartMessage(file, "could not be read to the end");
        return result;
    }
    // A file in which every line was blank or skipped fails here.
    if (result.table.records.empty()) {
        result.message = cannotStartMessage(file, "holds no riddle that can be read");
        return result;
    }
    result.loaded = true;
    return result;
}

RiddleLoadResult loadRiddleTableWithFallback(const std::filesystem::path& fallback_folder) {
    const std::filesystem::path here{std::string(kRiddleFileName)};
    std::error_code ec;
    // The file in the working directory wins whenever it exists. With no fallback folder, it is
    // the only place tried.
    if (std::filesystem::exists(here, ec) || fallback_folder.empty()) return loadRiddleTable(here);
    RiddleLoadResult result = loadRiddleTable(fallback_folder / here);
    // A fallback file that exists but fails to load keeps its own message, rather than being
    // replaced by the message for the working directory.
    if (!result.loaded && !std::filesystem::exists(fallback_folder / here, ec)) {
        // Neither place has one: name the working directory, where the player would put it.
        result = loadRiddleTable(here);
    }
    return result;
}

} // namespace zentaro
