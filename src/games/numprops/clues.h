#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace zentaro {

// The words whose short definitions the riddle levels "with clues" show.
enum class ClueKeyword {
    Odd, Even, Cube, Prime, Square, Factor, Composite, NonPrime,
    TwoDigit, OneDigit, Remainder, Consecutive, NonConsecutive, CountingNumber,
    // Words of the newer riddles, and words whose everyday meaning a riddle relies on.
    Between, First, Digits, Multiple, Tens, Ones, BothWays, Half, Double, Twice,
    // Glossary terms the riddles use too ("I am the product of 2 and 3."); see buildShownClueList.
    Product, Distance,
};

inline constexpr std::size_t kClueWordCount = 24;      // the table clueTable() holds
inline constexpr std::size_t kGlossaryTermClueCount = 2; // product, distance

// The clue texts are marked for translation under this context; the words stay as the riddles
// have them.
inline constexpr const char* kClueContext = "Clues";

struct ClueEntry {
    ClueKeyword keyword;
    std::string_view word;     // as it must appear in the riddle (letter case aside)
    int explanation_index;     // index of the hidden explanation box that holds the text
    std::string_view text;     // the definition shown (English, under kClueContext); ends with a line break
};

inline constexpr int kMaxClues = 4;

// The keywords in the order they are tested at each position: the fourteen of the number
// vocabulary first, then the words the newer riddles use. The riddle generator measures its
// riddles against this table, so it stays as the committed riddles were made with.
const std::array<ClueEntry, kClueWordCount>& clueTable();
// Further glossary terms a riddle may use: product and distance.
const std::array<ClueEntry, kGlossaryTermClueCount>& glossaryTermClues();
const ClueEntry& clueEntry(ClueKeyword keyword);

struct ClueList {
    std::vector<const ClueEntry*> clues; // in the order their words occur; at most kMaxClues
    int clue_count() const { return static_cast<int>(clues.size()); }
};

// Scans the riddle for keywords, earliest first, and lists up to four clues.
// Letter case is ignored, so a riddle that opens with "Prime" gets the prime clue. "tens" and
// "ones" share one clue (place value), as do "double" and "twice".
ClueList buildClueList(std::string_view riddle_text);

// The clues the screen shows: those of buildClueList with the glossary terms (product,
// distance) the riddle uses, each once, in the order their words occur. When that makes more
// than four, the everyday words without a glossary entry ("between", "digits", "half", ...) give
// way first, so every word that has a glossary entry gets its clue.
ClueList buildShownClueList(std::string_view riddle_text);

} // namespace zentaro
