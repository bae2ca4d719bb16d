/*
 * Loads a table of riddles from a text file in which each line holds a number, a comma and a
 * quoted text, and builds a message for the player when the file is refused, unreadable or holds
 * no usable line. parseRiddleTable splits the text into lines and hands each one to
 * parseRiddleLine, counting the lines it rejects. loadRiddleTable reads the file and parses it,
 * then reads a conditions file from the same folder and keeps a conditions line only if its
 * record's answer is the one those conditions pick out. The fallback loaders look in the working
 * directory and then in a given folder. For "de" and "es" they load that language's own file,
 * whose records take their clue text by position from the English file.
 */
#include "games/numprops/riddle_file.h"

#include "games/numprops/riddle_choices.h"
#include "core/safe_file.h"

#include <charconv>
#include <system_error>

namespace zentaro {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Strips spaces, tabs, CR and LF from both ends, so a CRLF line loses its CR here; input that is
// all blank gives an empty view.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (isBlank(s.front()) || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

std::string cannotStartMessage(const std::filesystem::path& path, std::string_view why) {
    std::error_code ec;
    // If absolute() fails, the message shows the path as it was given rather than failing itself.
    const std::filesystem::path shown = std::filesystem::absolute(path, ec);
    return "The riddle file \"" + std::string(kRiddleFileName) + "\" " + std::string(why) +
           ", so the riddle levels cannot start.\n(" + (ec ? path : shown).string() + ")";
}
} // namespace

// Example: `  +42 , "Two dozen"` gives answer 42 and text "Two dozen"; "-3" fails the range check,
// and "42x" fails because from_chars stops before the end of the number.
std::optional<RiddleRecord> parseRiddleLine(std::string_view line) {
    line = trimmed(line);
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;

    std::string_view number = trimmed(line.substr(0, comma));
    // from_chars does not accept a leading '+', so it is removed here first.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    int answer = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), answer);
    if (number.empty() || ec != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    if (answer < 0 || answer > kLargestRiddleAnswer) return std::nullopt;

    std::string_view quoted = trimmed(line.substr(comma + 1));
    // The size check keeps a lone `"` from counting as both the opening and the closing quote.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
    const std::string_view text = quoted.substr(1, quoted.size() - 2);
    // The format has no escape for a quote, so one inside the text means the line is broken.
    if (text.find('"') != std::string_view::npos || trimmed(text).empty()) return std::nullopt;
    // The text keeps its inner spaces exactly as written; only the two quotes are removed.
    return RiddleRecord{answer, std::string(text), {}};
}

RiddleTable parseRiddleTable(std::string_view text) {
    RiddleTable table;
    int line_number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view view = text.substr(0, end);
        // When there is no newline the rest of the text is one last line, and a final "\n" ends
        // the loop without adding an empty line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++line_number;
        // A file saved by an editor may start with a UTF-8 byte order mark.
        if (line_number == 1 && view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
        // Blank lines are not counted as skipped, but they still advance line_number, so
        // first_skipped_line is the 1-based line in the file.
        if (trimmed(view).empty()) continue;
        std::optional<RiddleRecord> record;
        // A line longer than kRiddleLineMaxBytes is counted as skipped without being parsed.
        if (view.size() <= kRiddleLineMaxBytes) record = parseRiddleLine(view);
        if (record) {
            table.records.push_back(std::move(*record));
        } else {
            if (table.skipped_lines == 0) table.first_skipped_line = line_number;
            ++table.skipped_lines;
        }
    }
    return table;
}

// record is 1-based. The result is null when record is out of range, when its slot is empty, or
// when no conditions have been attached yet, because conditions is then still empty.
const riddlegen::RiddleConditions* RiddleTable::conditionsOf(int record) const {
    if (record < 1 || record > static_cast<int>(conditions.size())) return nullptr;
    const auto& c = conditions[static_cast<std::size_t>(record - 1)];
    return c ? &*c : nullptr;
}

namespace {
bool meetsAll(const riddlegen::RiddleConditions& riddle, int n) {
    for (const riddlegen::Condition& c : riddle.conditions) {
        if (!riddlegen::normalReading(c, n)) return false;
    }
    return true;
}

// A line that does not give its record's answer, as the only one or the smallest or largest,
// belongs to another file (or another record).
bool fitsRecord(const riddlegen::RiddleConditions& riddle, int answer) {
    // Scans every number from 0 to kLargestRiddleAnswer. Example: "even" with Frame::Smallest fits
    // answer 0, but not answer 2, because 0 also meets the condition and is smaller.
    if (riddle.conditions.empty() || !meetsAll(riddle, answer)) return false;
    using riddlegen::Frame;
    for (int n = 0; n <= kLargestRiddleAnswer; ++n) {
        if (n == answer || !meetsAll(riddle, n)) continue;
        if (riddle.frame == Frame::Smallest ? n < answer : riddle.frame == Frame::Largest ? n > answer : true) return false;
    }
    return true;
}
} // namespace

int attachRiddleConditions(RiddleTable& table, std::string_view conditions_text) {
    // One empty slot per record keeps the slots in line with records by index; anything attached
    // earlier is dropped.
    table.conditions.assign(table.records.size(), std::nullopt);
    int attached = 0;
    while (!conditions_text.empty()) {
        const std::size_t end = conditions_text.find('\n');
        const std::string_view line = conditions_text.substr(0, end);
        conditions_text.remove_prefix(end == std::string_view::npos ? conditions_text.size() : end + 1);
        if (line.size() > kRiddleLineMaxBytes) continue;
        auto parsed = riddlegen::parseConditionsLine(line);
        // parsed->first is a 1-based record number, and a number beyond the table drops the line.
        if (!parsed || parsed->first > table.size()) continue;
        auto& slot = table.conditions[static_cast<std::size_t>(parsed->first - 1)];
        // The first fitting line for a record wins, and later lines for the same record are
        // ignored.
        if (slot || !fitsRecord(parsed->second, table.records[static_cast<std::size_t>(parsed->first - 1)].answer)) continue;
        slot = std::move(parsed->second);
        ++attached;
    }
    return attached;
}

RiddleLoadResult loadRiddleTable(const std::filesystem::path& file) {
    RiddleLoadResult result;
    result.path = file;
    // The link check comes first, and readBoundedFile can overwrite why with its own reason for
    // refusing.
    FileRefusal why = linkRefusal(file);
    std::optional<std::string> text;
    if (why == FileRefusal::none) text = readBoundedFile(file, kRiddleFileMaxBytes, &why);
    if (!text) {
        std::error_code ec;
        switch (why) {
        case FileRefusal::not_regular:
            result.message = cannotStartMessage(file, std::filesystem::is_directory(file, ec)
                                                          ? "is a folder, not a file"
                                                          : "is not an ordinary file");
            break;
        case FileRefusal::too_big:
            result.message = cannotStartMessage(
                file, "is too big for a riddle file (over " + std::to_string(kRiddleFileMaxBytes >> 20) + " MB)");
            break;
        case FileRefusal::foreign_link:
            result.message = cannotStartMessage(file, "is a link made by another account");
            break;
        case FileRefusal::unreadable:
            result.message = cannotStartMessage(file, "could not be read");
            break;
        default:
            result.message = cannotStartMessage(file, "could not be opened");
            break;
        }
        return result;
    }
    result.table = parseRiddleTable(*text);
    // A file in which every line was rejected fails to load, though the parsed table is still
    // returned.
    if (result.table.records.empty()) {
        result.message = cannotStartMessage(file, "holds no riddle that can be read");
        return result;
    }
    // loaded is set before the conditions are read, so nothing that goes wrong with them can undo
    // the load.
    result.loaded = true;
    // The conditions only add reasons to wrong picks: any trouble with them is passed over.
    const std::filesystem::path conditions = file.parent_path() / kRiddleConditionsFileName;
    std::optional<std::string> conditions_text;
    // Passing nullptr means no reason is reported when this read fails.
    if (linkRefusal(conditions) == FileRefusal::none) conditions_text = readBoundedFile(conditions, kRiddleConditionsMaxBytes, nullptr);
    if (conditions_text) attachRiddleConditions(result.table, *conditions_text);
    return result;
}

namespace {
RiddleLoadResult loadNamed(const std::filesystem::path& fallback_folder, const std::string& name) {
    const std::filesystem::path here{name};
    std::error_code ec;
    // A file in the working directory wins; with no fallback folder, the working directory is the
    // only place tried.
    if (std::filesystem::exists(here, ec) || fallback_folder.empty()) return loadRiddleTable(here);
    RiddleLoadResult result = loadRiddleTable(fallback_folder / here);
    // If the fallback file exists but fails to load, its own message is kept.
    if (!result.loaded && !std::filesystem::exists(fallback_folder / here, ec)) {
        // Neither place has one: name the working directory, where the player would put it.
        result = loadRiddleTable(here);
    }
    return result;
}
} // namespace

RiddleLoadResult loadRiddleTableWithFallback(const std::filesystem::path& fallback_folder) {
    return loadNamed(fallback_folder, std::string(kRiddleFileName));
}

std::string riddleFileName(std::string_view language) {
    // Only "de" and "es" have their own file; any other language uses kRiddleFileName.
    if (language == "de" || language == "es") return "numbp2_" + std::string(language) + ".dat";
    return std::string(kRiddleFileName);
}

RiddleLoadResult loadRiddleTableWithFallback(const std::filesystem::path& fallback_folder, std::string_view language) {
    const std::string name = riddleFileName(language);
    // For English the default name matches, so control goes straight to the plain loader at the
    // end.
    if (name != kRiddleFileName) {
        RiddleLoadResult own = loadNamed(fallback_folder, name);
        if (own.loaded) {
            for (auto& conditions : own.table.conditions) {
                if (conditions) conditions->language = std::string(language);
            }
            // Each language's file says the same riddles in the same order, so the English one
            // tells the clue boxes which words a riddle uses. A record whose English twin has
            // another answer (a file made by hand) gets no clues rather than wrong ones.
            const RiddleLoadResult english = loadRiddleTableWithFallback(fallback_folder);
            for (std::size_t k = 0; k < own.table.records.size(); ++k) {
                RiddleRecord& record = own.table.records[k];
                const bool twin = english.loaded && k < english.table.records.size() &&
                                  english.table.records[k].answer == record.answer;
                // The English text is matched by position k, and a record with no twin gets a
                // single space.
                record.clue_text = twin ? english.table.records[k].text : std::string(" ");
            }
            return own;
        }
    }
    // A language file that fails to load gives way to the English file, and its own error message
    // is lost.
    return loadRiddleTableWithFallback(fallback_folder);
}

} // namespace zentaro
