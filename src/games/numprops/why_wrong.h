#pragma once
// Why a picked answer is wrong, in one short line in the glossary's words: "51 = 3 x 17, so 51 is
// not a prime number.", "28 is even, so it is not odd.", "18 is not less than 15.".
#include <string>
#include <string_view>
#include <vector>

#include "games/numprops/number_properties.h"
#include "games/numprops/riddle_conditions.h"

namespace zentaro {

// Why `property` does not hold for n (1..99), in the running language's words ("en", "de",
// "es"; English for any other); empty when it does hold.
std::string propertyWhyWrong(int n, PropertyBox property, std::string_view language = "en");

// One condition read from a riddle's text: where it starts in the text, whether a number meets
// it, and the line that says why a number does not.
struct RiddleCondition {
    std::size_t position = 0;
    std::string phrase;  // the words it was read from, for tests and reports
    bool (*holds)(int n, int a, int b) = nullptr;
    std::string (*why_not)(int n, int a, int b) = nullptr;
    int a = 0;
    int b = 0;
    bool heldBy(int n) const { return holds(n, a, b); }
    std::string whyNot(int n) const { return why_not(n, a, b); }
};

// The conditions of a riddle that can be read reliably from its words, in text order: the
// describing words of "I am a two-digit prime number", sizes ("less than 50", "between 4 and 8"),
// factors, multiples, remainders, digit sums, single digits, and the simple statements "Double me
// and you get 14.", "Half of me is 4.", "Multiply me by 3 and you get 18.", "Add 4 to me and you
// get 10.", "Take 1 away from me and you get 4.". Only conditions the riddle's own answer meets
// are kept, so a phrase read the wrong way is dropped rather than shown. Other statements ("I am
// the sum of 3 and 2.") and clauses are not read.
std::vector<RiddleCondition> readRiddleConditions(std::string_view text, int answer);

// Why `chosen` is not the riddle's answer: the first condition read from the text that it
// breaks; when none of them does (a statement riddle, an unread clause, or a number that fits
// but is not the smallest or largest), "The answer is 42.".
std::string riddleWhyWrong(std::string_view text, int answer, int chosen);
// The same line without the fallback: empty when no condition read from the text is broken.
std::string riddleConditionBroken(std::string_view text, int answer, int chosen);

// Why `chosen` is not the answer, from the riddle's own conditions (kept beside the riddle file):
// the first condition it breaks, "21 is odd, and the number is even."; for a number that meets
// every condition of "the smallest" riddle, "21 fits, but 15 is smaller and fits too.". Empty
// when none of them says why (a reading a child may take either way). The lines speak the
// riddle's language (`riddle.language`): "21 ist ungerade, und die Zahl ist gerade." in German,
// "21 es impar, y el número es par." in Spanish.
std::string riddleConditionsWhyNot(const riddlegen::RiddleConditions& riddle, int answer, int chosen);
// The screen's lines: from the conditions when there are any and they say why, else from the text.
std::string riddleConditionBroken(const riddlegen::RiddleConditions* conditions, std::string_view text, int answer,
                                  int chosen);
std::string riddleWhyWrong(const riddlegen::RiddleConditions* conditions, std::string_view text, int answer, int chosen);

} // namespace zentaro
