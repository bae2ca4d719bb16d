#pragma once
#include <array>
#include <string>

// The words of the help screens, kept together so a reader sees them side by side. Line
// and paragraph breaks are '\n'; two of them make an empty line.
namespace zentaro::help {

// Puzzle game overview.
extern const char* const kOverviewParagraphs;  // Label1
extern const char* const kOverviewModes;       // Label2

// Scoring: under "Scoring", "Bonuses" and "Ranks".
extern const char* const kScoringText;
extern const char* const kBonusesText;
extern const char* const kRanksText;

// Why play.
extern const char* const kWhyPlayIntro;
inline constexpr int kWhyPlayReasonCount = 10;
const std::array<const char*, kWhyPlayReasonCount>& whyPlayReasons();
// The reasons joined by line breaks, as the screen assembles them.
std::string whyPlayReasonList();

// The no-solution explanation: five paragraphs with an empty line between them.
std::string noSolutionText();

// The two long scrolling texts.
const std::string& grandOverviewText();
const std::string& tipsText();

// `text` (UTF-8) with the spaces inside each equation ("6 + 3 = 9", "(3, 4, 5) = 2",
// "6 times 3 = ?") made non-breaking and a word joiner after each minus, so a wrapping
// text box never splits one over two lines.
std::string withEquationsKeptWhole(const std::string& text);

} // namespace zentaro::help
