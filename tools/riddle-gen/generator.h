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

// The same riddles in another language: the same conditions and wordings, its words.
std::vector<Riddle> inLanguage(const std::vector<Riddle>& riddles, const RiddleWords& words);

// The file: one line per riddle, answer,"text", each ended by CR LF.
std::string formatRiddleFile(const std::vector<Riddle>& riddles);

// The conditions file kept beside it (see formatConditionsLine): line k holds record k's frame
// and conditions, each ended by CR LF.
std::string formatConditionsFile(const std::vector<Riddle>& riddles);

// Counts for the notes: riddles per answer in each level range, frames and condition kinds used.
std::string describeRiddles(const std::vector<Riddle>& riddles);

// Words the players of range `band` (0 for records 1-116) have not met: empty when the text
// suits them, else what is wrong. 1-116 use none of cube, composite, non-prime, remainder,
// consecutive, product, factor; 117-361 no "product", and "factor" or "consecutive" only with
// its clue.
std::string vocabularyProblem(const std::string& text, std::size_t band);

// A wording that reads stiffly or says something false on its own ("I am the only one whose
// distance from 30 is 4"), or "counting number"; empty when there is none.
std::string stiffWording(const std::string& text);

// The checks of one riddle of range `band`: the readings a child may give it (readingProblems),
// the vocabulary of the range, counts of things in words, and in the hardest range two to four
// sentences of at most 15 words, at most 25 words in all.
// With `firstOnly`, it may stop at the first problem found.
// `words` is the language of its text.
std::vector<std::string> riddleProblems(const Riddle& riddle, std::size_t band, bool firstOnly = false,
                                        const RiddleWords& words = englishWords());

// Limits on the hardest range as a whole: riddles of at most 16 words on average, no opening in
// more than a tenth of them, no kind of riddle in more than a twelfth, none four times in a row.
inline constexpr double kHardestMeanWords = 18.0;
// Of the hardest range: riddles next to a prime, square or cube at most one in eight (never four
// in a row), one-step riddles at most one in twenty, stories at least one in twelve, spread out.
inline constexpr int kHardestNeighbourShare = 8;
inline constexpr int kHardestOneStepShare = 20;
inline constexpr int kHardestStoryShare = 12;

// Every check the file must pass; empty when it passes. Re-solves each riddle from scratch.
// In another language the same checks run on its text; what is of the language (its hard words,
// stiff phrases, counts of things; the clue words are looked up in the riddle's English, which
// the clues explain) comes from that language.
std::vector<std::string> checkRiddles(const std::vector<Riddle>& riddles, const RiddleWords& words = englishWords());

} // namespace zentaro::riddlegen
