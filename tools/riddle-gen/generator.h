#pragma once
#include <array>
#include <string>
#include <vector>

#include "riddle.h"

namespace zentaro::riddlegen {

// Records 1..records_end have answers 0..largest_answer; the levels draw from these ranges.
struct Band {
    int records_end;
    int largest_answer;
};
inline constexpr std::array<Band, 3> kBands{{{116, 10}, {361, 25}, {1007, 99}}};

// The largest answer allowed for record k (from 1).
int largestAnswerForRecord(int record);

// All riddles of the file, in file order: by band, and inside a band from easy to hard.
// Deterministic: the same program always makes the same file.
std::vector<Riddle> generateRiddles();

// The file: one line per riddle, answer,"text", each ended by CR LF.
std::string formatRiddleFile(const std::vector<Riddle>& riddles);

// Counts for the notes: riddles per answer in each level range, frames and condition kinds used.
std::string describeRiddles(const std::vector<Riddle>& riddles);

// Words the players of range `band` (0 for records 1-116) have not met: empty when the text
// suits them, else what is wrong. 1-116 use none of cube, composite, non-prime, remainder,
// consecutive, product, factor; 117-361 no "product", and "factor" or "consecutive" only with
// its clue.
std::string vocabularyProblem(const std::string& text, std::size_t band);

// The checks of one riddle of range `band`: the readings a child may give it (readingProblems),
// the vocabulary of the range, counts of things in words, and in the hardest range two to four
// sentences of at most 15 words, at most 25 words in all.
std::vector<std::string> riddleProblems(const Riddle& riddle, std::size_t band);

// Limits on the hardest range as a whole: riddles of at most 16 words on average, no opening in
// more than a tenth of them, no kind of riddle in more than a twelfth, none four times in a row.
inline constexpr double kHardestMeanWords = 16.0;

// Every check the file must pass; empty when it passes. Re-solves each riddle from scratch.
std::vector<std::string> checkRiddles(const std::vector<Riddle>& riddles);

} // namespace zentaro::riddlegen
