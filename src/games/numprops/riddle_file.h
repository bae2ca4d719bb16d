#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/numprops/riddle_conditions.h"

namespace zentaro {

inline constexpr std::string_view kRiddleFileName = "numbp2.dat";
// Beside it: what each riddle asks, one line per record (see riddlegen::formatConditionsLine).
// The game tells a wrong pick which condition it breaks from it; without it the game still plays.
inline constexpr std::string_view kRiddleConditionsFileName = "numbp2.conditions";
// The shipped one is about 40 KB; its lines are shorter than the riddles'.
inline constexpr std::size_t kRiddleConditionsMaxBytes = std::size_t(1) << 20;

// The riddle file may lie in a folder other accounts can write, so what is read is bounded.
// The shipped file is about 70 KB with lines of at most 113 bytes: a riddle file of many
// languages' length still fits 4 MB, and no riddle a player can read needs 4 KB.
inline constexpr std::size_t kRiddleFileMaxBytes = std::size_t(4) << 20;
#ifdef ZENTARO_RIDDLE_MAX_LINE_BYTES
inline constexpr std::size_t kRiddleLineMaxBytes = ZENTARO_RIDDLE_MAX_LINE_BYTES;  // fuzzing reaches it sooner
#else
inline constexpr std::size_t kRiddleLineMaxBytes = std::size_t(4) << 10;
#endif

// One line of the riddle file: the answer and the riddle as shown to the player.
struct RiddleRecord {
    int answer = 0;
    std::string text;
    // Where the clue boxes look for their words (they are English words): the English riddle
    // of the same record when `text` is another language's; empty when `text` serves.
    std::string clue_text;
};

// Records numbered from 1 in file order (record k is records[k - 1]).
struct RiddleTable {
    std::vector<RiddleRecord> records;
    int skipped_lines = 0;      // damaged lines, or answers outside 0..99, left out
    int first_skipped_line = 0; // line number (from 1) of the first of them; 0 when none
    // conditions[k - 1]: record k's conditions, or nothing when the conditions file lacks them,
    // is damaged there, or they do not give the record's answer. Empty without the file.
    std::vector<std::optional<riddlegen::RiddleConditions>> conditions;
    int size() const { return static_cast<int>(records.size()); }
    const riddlegen::RiddleConditions* conditionsOf(int record) const;
};

struct RiddleLoadResult {
    bool loaded = false;          // false: the riddle levels cannot start
    RiddleTable table;
    std::filesystem::path path;   // the file that was read, or the last one tried
    std::string message;          // why it failed, naming the file; empty when loaded
};

// One line: a whole number, a comma, the text in double quotes. Blanks around the fields and a
// line end (CR LF or LF) are allowed. Nothing when the line is damaged or the answer is
// outside 0..99 (such an answer would leave the answer choices with no place to go).
std::optional<RiddleRecord> parseRiddleLine(std::string_view line);

// Reads every line of the file's text; blank lines are passed over, damaged ones (and lines
// longer than kRiddleLineMaxBytes) skipped and counted.
RiddleTable parseRiddleTable(std::string_view text);

// Gives each record the conditions the text's line of the same number holds, if they fit the
// record: the answer meets every one of them and no other number of 0..99 does, or, for "the
// smallest" or "the largest", none that is smaller or larger. Returns how many records got theirs.
int attachRiddleConditions(RiddleTable& table, std::string_view conditions_text);

// Reads the given file, and the conditions file beside it when there is one (with the same
// bounds; a missing, unsafe or damaged one leaves the records without conditions). Fails with a message when it cannot be opened, is no regular file, is
// larger than kRiddleFileMaxBytes, is a link another account made, or holds no riddle.
RiddleLoadResult loadRiddleTable(const std::filesystem::path& file);

// Reads "numbp2.dat" from the working directory, or from fallback_folder when the working
// directory has none, so the game finds its riddles wherever it is started.
RiddleLoadResult loadRiddleTableWithFallback(const std::filesystem::path& fallback_folder);

// The riddle file of a language: "numbp2.dat" for English and for any code without riddles of
// its own (the pseudo-language among them), "numbp2_de.dat" for German, "numbp2_es.dat" for Spanish.
// They share the conditions file: the riddles ask the same in every language.
std::string riddleFileName(std::string_view language);

// The same for the language the program runs in: its file from the working directory or the
// fallback folder, and the English file as above when neither holds a usable one.
RiddleLoadResult loadRiddleTableWithFallback(const std::filesystem::path& fallback_folder, std::string_view language);

} // namespace zentaro
