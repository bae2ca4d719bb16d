#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/numprops/riddle_conditions.h"

namespace zentaro::riddlegen {

// Every whole number from 0 to this is tried against a riddle. Each riddle either names a
// limit no greater than this (so larger numbers cannot meet it) or asks for the smallest.
inline constexpr int kLargestCandidate = 999;


struct Riddle {
    int answer = 0;
    Frame frame = Frame::OneSentence;
    std::vector<Condition> conditions; // CountingNumber among them makes the noun "counting number"
    int wording = 0;                   // picks among equal wordings (see composeText)
    std::string text;
};

// The English of a riddle, always in the number's own voice. `wording` chooses, for Smallest,
// "smallest" or "first", and (wordings 2 and 3) whether "I am the smallest one." is a sentence of
// its own; likewise "largest"/"biggest" for Largest; 4-7 ask the reader to pick one, and from 8
// on each condition is a short sentence followed by one of ten endings. For Sentences, wording % 4
// picks the opening sentence and wording / 4 how the sentences are made (see composeText). Each
// condition's `v` picks its wording as a sentence.
// Wordings of Smallest and Largest: 0-7, then 8 on for each sentence order, style and ending.
inline constexpr int kSuperlativeWordings = 32;
// `words` gives the language (English by default); the conditions and wordings mean the same in each.
std::string composeText(Frame frame, const std::vector<Condition>& conditions, int wording,
                        const RiddleWords& words = englishWords());

// The verdict of trying every candidate, in the manner of a puzzle checker.
struct Verdict {
    enum Outcome { Unique, NoAnswer, MoreThanOne, Unclear, NoLimit } outcome = NoAnswer;
    int answer = -1;                // the one answer when Unique
    std::vector<int> also_possible; // what spoils it otherwise (a few)
};

// Tries every whole number 0..kLargestCandidate against the riddle's conditions.
Verdict solve(Frame frame, const std::vector<Condition>& conditions);

// The same under another reading: truthOfOne(i, n) says whether condition i holds for n.
Verdict solveReading(Frame frame, const std::vector<Condition>& conditions, const std::function<Truth(std::size_t, int)>& truthOfOne);

int difficultyOf(const Riddle& riddle);

// The largest number written in the text (small numbers suit the first levels).
int largestNumberIn(const std::string& text);

// The sentences of a text with every number written as "#": "My digits add up to #." The
// measure of how often one way of saying something comes back.
std::vector<std::string> sentencePatterns(const std::string& text);
// The same into `out`, whose strings are reused (the generator asks this of millions of
// wordings): the first (returned) count of them are the patterns, the rest left over.
std::size_t sentencePatternsInto(std::string_view text, std::vector<std::string>& out);

// Words as a reader counts them: runs of characters between blanks.
int wordCount(const std::string& text);

// True when the riddle needs a prime, square or cube above 99 to check its answer.
bool needsFamilyAbove99(const Riddle& riddle);

// The first three words with numbers written as "#": "I am the", "Double me, then".
std::string openingOf(const std::string& text);

// The kind of riddle (see kindOfRiddle): that of its hardest condition.
const char* kindOfRiddle(const Riddle& riddle);

// "prime neighbours", "square neighbours" and "cube neighbours": one family of riddle ("I am 3
// more than a square number") that must not take over the hardest range.
bool isNeighbourKind(const std::string& kind);

// A riddle of one step: every condition a plain fact, size or sum ("I am odd and under 45, the
// largest such number").
bool isOneStep(const Riddle& riddle);

// True when one of its sentences tells a story from a child's day (see isStory).
bool tellsStory(const Riddle& riddle, const RiddleWords& words = englishWords());

// Its sentence shapes (numbers as #), sorted and joined: two riddles with the same shape differ
// only in their numbers.
std::string shapeOf(const std::string& text);
// The same from its sentence patterns (see sentencePatterns), when they are at hand.
std::string shapeOfSentences(std::vector<std::string> patterns);

// A sentence that reads two ways when worked left to right: "Add 1 to 2 times 3 and you get me."
// is 7 as meant but 9 left to right. Gives {as meant, left to right} when the two differ.
std::optional<std::pair<int, int>> leftToRightReading(const std::string& sentence);

// What a child may make of the riddle besides the normal reading, each proven to give the stated
// answer and no other; also that no number above 99 is ruled out only by a fact about numbers
// above 99 and that every condition rules out a number the others allow. Empty when it passes.
std::vector<std::string> readingProblems(const Riddle& riddle, const RiddleWords& words = englishWords());

// Give-aways of a riddle of two sentences or more: a sentence that leaves fewer than three
// numbers of 0-99 on its own, under any reading ("I come before 80 when you count" is 79), or
// "my digits read the same both ways" with one digit given. Empty when there are none.
std::vector<std::string> giveAwayProblems(const Riddle& riddle, const RiddleWords& words = englishWords());

} // namespace zentaro::riddlegen
