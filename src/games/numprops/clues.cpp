/*
 * Holds the clue table: keywords with their words, numbers and explanatory texts, marked for
 * translation in the "Clues" context, plus two glossary terms kept in a separate table. scanClues
 * walks a text position by position, matches table words case-insensitively and lists each clue
 * once, using shared flags for words that share a text. buildClueList keeps the first kMaxClues
 * found. buildShownClueList lists every clue, adds each glossary term at its first occurrence,
 * orders them by position and trims back to kMaxClues. List entries point into the static tables,
 * so they stay valid for the whole run.
 */
#include "games/numprops/clues.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>

namespace zentaro {

namespace {
using W = ClueKeyword;

// Shared by the "tens" and "ones" entries. flagOf gives both words one flag, so this text is
// listed at most once.
constexpr std::string_view kPlaceValue =
    QT_TRANSLATE_NOOP("Clues", "In a two-digit number the left digit is the tens digit and the right digit is the ones digit.\n"
    "e.g. 47 is 4 tens and 7 ones: its tens digit is 4 and its ones digit is 7.\n");
constexpr std::string_view kDouble =
    QT_TRANSLATE_NOOP("Clues", "To double a number is to multiply it by 2. Twice a number is the same as double it.\n"
    "e.g. Double 6 is 12. Twice 15 is 30.\n");

// Words that share one clue share its once-only flag too.
ClueKeyword flagOf(ClueKeyword k) {
    // Only these two pairs share a flag. Every other keyword uses its own slot in the found array.
    switch (k) {
    case W::Ones: return W::Tens;
    case W::Twice: return W::Double;
    default: return k;
    }
}

// clueEntry indexes this table by the keyword's numeric value, so the entries must stay in enum
// order. The scan also tries the entries in this order and takes the first match at each position.
constexpr std::array<ClueEntry, kClueWordCount> kClues{{
    {W::Odd, "odd", 10,
     QT_TRANSLATE_NOOP("Clues", "Odd numbers are counting numbers that cannot be evenly divided by the number two. \n"
     "e.g. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, etc.\n")},
    {W::Even, "even", 6,
     QT_TRANSLATE_NOOP("Clues", "Even numbers are numbers that can be evenly divided by the number two. 0 is even too.\n"
     "e.g. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, etc.\n")},
    {W::Cube, "cube", 4,
     QT_TRANSLATE_NOOP("Clues", "The cube of a number is the number raised to the third power.  Two cubed = 2 x 2 x 2=8.\n"
     "e.g. 1, 8, 27, 64\n")},
    {W::Prime, "prime", 12,
     QT_TRANSLATE_NOOP("Clues", "Prime numbers are counting numbers that have exactly two factors. 1 is not a prime number: it has only one "
     "factor.\n"
     "e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97\n")},
    {W::Square, "square", 15,
     QT_TRANSLATE_NOOP("Clues", "A square number is a number multiplied by itself.\n"
     "e.g. 1, 4, 9, 16, 25, 36, 49, 64, 81\n")},
    {W::Factor, "factor", 7,
     QT_TRANSLATE_NOOP("Clues", "The factors of a number are the counting numbers that divide it evenly.\n"
     "e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4.\n")},
    {W::Composite, "composite", 1,
     QT_TRANSLATE_NOOP("Clues", "Composite numbers are counting numbers with more than two factors\n"
     "e.g. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, etc.\n")},
    {W::NonPrime, "non-prime", 9,
     QT_TRANSLATE_NOOP("Clues", "Non-prime numbers are numbers that aren't prime.\n"
     "e.g. 1, 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, etc.\n")},
    {W::TwoDigit, "two-digit", 16,
     QT_TRANSLATE_NOOP("Clues", "Two-digit numbers are numbers greater than 9 and less than 100.\n"
     "e.g. 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,  up to 99\n")},
    {W::OneDigit, "one-digit", 11,
     QT_TRANSLATE_NOOP("Clues", "A one-digit counting number is a counting number with one digit.\n"
     "e.g  1, 2, 3, 4, 5, 6, 7, 8, 9\n")},
    {W::Remainder, "remainder", 14,
     QT_TRANSLATE_NOOP("Clues", "A remainder after division is what's left over when one number is divided by another number. "
     "e.g. When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.\n")},
    {W::Consecutive, "consecutive", 2,
     QT_TRANSLATE_NOOP("Clues", "Consecutive numbers are numbers that come next to each other in a series.\n"
     "Consecutive  Counting Numbers: 2, 3, 4.  Consecutive even numbers: 2,4,6.\n")},
    {W::NonConsecutive, "non-consecutive", 8,
     QT_TRANSLATE_NOOP("Clues", "Non-consecutive numbers are numbers that do not come next to each other in a series.\n"
     "e.g.  Non-consecutive counting numbers 1,3,9.    e.g. Non-consecutive even numbers 2,6,12.\n")},
    {W::CountingNumber, "counting number", 3,
     QT_TRANSLATE_NOOP("Clues", "The counting numbers are the numbers one through infinity.\n"
     "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, etc.\n")},
    {W::Between, "between", 22,
     QT_TRANSLATE_NOOP("Clues", "A number between 4 and 8 is greater than 4 and less than 8. 4 and 8 themselves are not between them.\n"
     "e.g. The numbers between 4 and 8 are 5, 6 and 7.\n")},
    {W::First, "first", 23,
     QT_TRANSLATE_NOOP("Clues", "The first number of a kind is the smallest number of that kind.\n"
     "e.g. The first two-digit number is 10. The first odd number is 1.\n")},
    {W::Digits, "digits", 24,
     QT_TRANSLATE_NOOP("Clues", "Digits are the ten signs 0, 1, 2, 3, 4, 5, 6, 7, 8 and 9 that numbers are written with.\n"
     "e.g. 47 has two digits, 4 and 7. 5 has one digit.\n")},
    {W::Multiple, "multiple", 25,
     QT_TRANSLATE_NOOP("Clues", "A multiple of a number is that number times a counting number.\n"
     "e.g. Multiples of 10: 10, 20, 30, 40, 50, etc. Multiples of 3: 3, 6, 9, 12, 15, etc.\n")},
    {W::Tens, "tens", 26, kPlaceValue},
    {W::Ones, "ones", 26, kPlaceValue},
    {W::BothWays, "both ways", 27,
     QT_TRANSLATE_NOOP("Clues", "A number that reads the same both ways has the same digits from left to right as from right to left.\n"
     "e.g. 22, 55, 88, 101, 121\n")},
    {W::Half, "half", 28,
     QT_TRANSLATE_NOOP("Clues", "Half of a number is what you get when you split it into 2 equal parts.\n"
     "e.g. Half of 12 is 6. Half of 30 is 15.\n")},
    {W::Double, "double", 29, kDouble},
    {W::Twice, "twice", 29, kDouble},
}};

// Glossary keywords come after the kClueWordCount clue words, which clueEntry relies on by
// subtracting kClueWordCount.
constexpr std::array<ClueEntry, kGlossaryTermClueCount> kGlossaryTerms{{
    {W::Product, "product", 13,
     QT_TRANSLATE_NOOP("Clues", "A product is a number that is made by multiplying two numbers together.\n"
     "e.g. The product of 2 and 3 is 6, because 2 x 3 = 6.\n")},
    {W::Distance, "distance", 5,
     QT_TRANSLATE_NOOP("Clues", "Distance is the number of units one number is away from another.  Distance is always positive.\n"
     "e.g. 4 is a distance of 2 from 2 and also a distance of 2 from 6.\n")},
}};

// Only A..Z are folded. Other bytes, including those of multibyte UTF-8 characters, compare as
// they are.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Only the text side is lowercased, so a table word must itself be lowercase to match. A match can
// fall inside a longer word, such as "prime" within "non-prime".
bool matchesAt(std::string_view text, std::size_t pos, std::string_view word) {
    if (pos + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lowerAscii(text[pos + i]) != word[i]) return false;
    }
    return true;
}
} // namespace

const std::array<ClueEntry, kClueWordCount>& clueTable() { return kClues; }

const std::array<ClueEntry, kGlossaryTermClueCount>& glossaryTermClues() { return kGlossaryTerms; }

// Values below kClueWordCount index the clue table; higher values index the glossary from 0.
const ClueEntry& clueEntry(ClueKeyword keyword) {
    const auto k = static_cast<std::size_t>(keyword);
    return k < kClueWordCount ? kClues[k] : kGlossaryTerms[k - kClueWordCount];
}

namespace {
// position is the zero-based start of the match and is used to order the shown list.
struct Found {
    std::size_t position;
    const ClueEntry* entry;
};

std::vector<Found> scanClues(std::string_view text, std::size_t most) {
    std::vector<Found> list;
    std::array<bool, kClueWordCount> found{};
    // The flags are indexed by clue keyword only, and glossary terms never reach this scan.
    auto flag = [&found](ClueKeyword k) -> bool& { return found[static_cast<std::size_t>(k)]; };

    // Start positions 1..L-3 (one-based): a word that begins in the last three characters is not
    // looked for, which only matters for a three-letter word at the very end.
    const std::size_t last = text.size() >= 3 ? text.size() - 3 : 0;
    // The scan stops as soon as `most` clues are listed. Later words are not looked at, and their
    // flags stay unset.
    for (std::size_t pos = 0; pos < last && list.size() < most; ++pos) {
        for (const ClueEntry& entry : kClues) {
            if (!matchesAt(text, pos, entry.word)) continue;
            bool listed = false;
            switch (entry.keyword) {
            case W::Prime:
                // "prime" inside "non-prime", or after it, repeats the non-prime clue's point.
                listed = !flag(W::Prime) && !flag(W::NonPrime);
                // With "non-prime" first, its match sets the NonPrime flag, so the "prime" four
                // characters later and every later "prime" are skipped. With "prime" first, both
                // words are listed.
                if (listed) flag(W::Prime) = true;
                break;
            case W::Consecutive:
                // One flag for both words, so the "consecutive" inside "non-consecutive" is not listed.
                listed = !flag(W::Consecutive);
                if (listed) flag(W::Consecutive) = true;
                break;
            case W::NonConsecutive:
                listed = true; // listed at every occurrence
                // Setting the shared flag keeps any later plain "consecutive" from being listed,
                // but repeated "non-consecutive" words each add an entry.
                flag(W::Consecutive) = true;
                break;
            default:
                // For "ones" this checks and sets the Tens flag, so "tens ... ones" lists one
                // place-value clue.
                listed = !flag(flagOf(entry.keyword));
                if (listed) flag(flagOf(entry.keyword)) = true;
                break;
            }
            if (listed) list.push_back(Found{pos, &entry});
            break; // no two keywords start at the same position
        }
    }
    return list;
}
} // namespace

ClueList buildClueList(std::string_view text) {
    ClueList list;
    // The scan already stops at kMaxClues, so no trimming is needed here.
    for (const Found& f : scanClues(text, kMaxClues)) list.clues.push_back(f.entry);
    return list;
}

ClueList buildShownClueList(std::string_view text) {
    // At most one clue can be found per position, so text.size() works as no limit.
    std::vector<Found> found = scanClues(text, text.size());
    const std::size_t last = text.size() >= 3 ? text.size() - 3 : 0;
    for (const ClueEntry& term : kGlossaryTerms) {
        // Uses the same end bound as the scan but no flags. Only the first occurrence of each term
        // is added.
        for (std::size_t pos = 0; pos < last; ++pos) {
            if (!matchesAt(text, pos, term.word)) continue;
            found.push_back(Found{pos, &term});
            break; // each once
        }
    }
    // A stable sort keeps the scan's order among equal positions, so clue words stay ahead of
    // glossary terms there.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.position < b.position; });
    // Four boxes: the everyday words without a glossary entry ("between", "digits", "half", ...)
    // give way first, the latest first; then the latest of the rest.
    auto isEverydayWord = [](const Found& f) {
        // This range test counts on the enum placing Between through Twice in one run, as the
        // table order does.
        return f.entry->keyword >= W::Between && f.entry->keyword <= W::Twice;
    };
    while (found.size() > static_cast<std::size_t>(kMaxClues)) {
        auto it = std::find_if(found.rbegin(), found.rend(), isEverydayWord);
        // std::next(it).base() turns the reverse iterator into a forward one at the same element.
        // For example, with prime, between, product, half and odd in that order, "half" is
        // removed.
        if (it != found.rend()) found.erase(std::next(it).base());
        else found.pop_back();
    }
    ClueList list;
    for (const Found& f : found) list.clues.push_back(f.entry);
    return list;
}

} // namespace zentaro
