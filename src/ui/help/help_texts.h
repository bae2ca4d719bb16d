#pragma once
#include <array>
#include <string>

// The words of the help screens, kept together so a reader sees them side by side. Line
// and paragraph breaks are '\n'; two of them make an empty line. Each text is English as
// written here; a screen shows it through the catalogue under kTextContext.
namespace zentaro::help {

inline constexpr const char* kTextContext = "HelpTexts";

// How a text is shown: English as written, or what a screen's catalogue makes of it (UTF-8).
using Shown = std::string (*)(const char* english);
std::string asWritten(const char* english);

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
std::string whyPlayReasonList(Shown shown = asWritten);

// The no-solution explanation: five paragraphs with an empty line between them.
std::string noSolutionText(Shown shown = asWritten);

// The two long scrolling texts, put together from their paragraphs.
std::string grandOverviewText(Shown shown);
std::string tipsText(Shown shown);
const std::string& grandOverviewText();  // as written
const std::string& tipsText();

// `text` (UTF-8) with the spaces inside each equation ("6 + 3 = 9", "(3, 4, 5) = 2",
// "6 times 3 = ?") made non-breaking and a word joiner after each minus, so a wrapping
// text box never splits one over two lines.
std::string withEquationsKeptWhole(const std::string& text);

} // namespace zentaro::help
