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

// Every check the file must pass; empty when it passes. Re-solves each riddle from scratch.
std::vector<std::string> checkRiddles(const std::vector<Riddle>& riddles);

} // namespace zentaro::riddlegen
