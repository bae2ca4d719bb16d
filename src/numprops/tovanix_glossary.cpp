/*
 * Builds, once and on first use, the help book for the number riddles along with a list of its
 * sixteen glossary term names. Slots 0 to 15 of the book hold term definitions in the same order
 * as tovanixGlossaryItems. Slots 16 to 20 hold the scoring rules, the aims, the benchmark numbers,
 * playing tips and the rules of the two-player game. Both the book and the list are function-local
 * statics built on the first call and kept until exit, so every caller shares one copy through
 * references that stay valid.
 */
#include "numprops/tovanix_glossary.h"

namespace zentaro {

namespace {

// Lines are joined with line breaks; an empty string is an empty line.
QString lines(std::initializer_list<const char*> parts) {
    // Each part is read as UTF-8 and the parts are joined with line breaks. For example, {"a", "",
    // "b"} gives "a", a blank line, then "b", which is how paragraphs are separated throughout the
    // book.
    QStringList out;
    for (const char* p : parts) out << QString::fromUtf8(p);
    return out.join(QLatin1Char('\n'));
}

// Each slot is filled by hand with a fixed index. A slot not assigned here keeps whatever value
// GlossaryBook gives it by default.
GlossaryBook makeBook() {
    GlossaryBook b;
    // The text passed to glossaryTitles is the same as the last name in tovanixGlossaryItems.
    b.titles = glossaryTitles(QStringLiteral("Two-digit Numbers"));
    auto& t = b.texts;
    // Slot 0 is the first name in the item list, Composite Numbers. Slots 0 to 15 follow that list
    // one for one, so reordering either list means reordering the other.
    t[0] = lines({"Composite numbers are counting numbers that can be divided evenly by a number other than themselves "
                  "and one.  They consist of all the non-prime numbers except one.  ",
                  "e.g. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, etc."});
    // Besides counting numbers, this definition's examples cover even and square numbers.
    t[1] = lines({"Consecutive numbers are numbers that come next to each other in a series.",
                  "Consecutive Counting Numbers: 2, 3, 4.  Consecutive even numbers: 2,4,6.  Consecutive square "
                  "numbers 1, 4, 9, 16"});
    // The riddles say "the first ..." often: the last paragraph says what it means.
    t[2] = lines({"The counting numbers are the set of numbers that starts with ",
                  "the number one and continues to infinity.", "", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10...", "",
                  "Zero is not a counting number.  When a riddle says \"the first\" number of a kind, it means the "
                  "smallest counting number of that kind: the first even number is 2, the first odd number is 1 "
                  "and the first two-digit number is 10."});
    // Like the other lists in the book, this one stops at 99. The next cube would be 125.
    t[3] = lines({"Cubes are the product of a number multiplied by itself twice.", "",
                  "The cube of the number two is eight.", "2 x 2 x 2 = 8", "", "Cubes to 99:", "1, 8, 27, 64"});
    // Distance here is the absolute difference: 4 is 2 away from both 2 and 6.
    t[4] = lines({"Distance is the number of units one number is away from another.  Distance is always positive.", "",
                  "The number four is a distance of two away from the number two and also a distance of two away from "
                  "the number six."});
    // The examples end at 52 with "etc." rather than running to 99.
    t[5] = lines({"Even numbers are numbers that can be evenly divided by the number two.",
                  "e.g. 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, "
                  "48,50,52,etc."});
    // The closing paragraph ties factors to the prime (slot 11) and composite (slot 0) definitions
    // by counting factors.
    t[6] = lines({"The factors of a number are the integers that can be divided into the number evenly.",
                  "e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4.", "",
                  "Prime numbers have exactly two factors and composite numbers have more than two factors."});
    // This is the counterpart of slot 1, with examples whose gaps differ.
    t[7] = lines({"Non-consecutive numbers are numbers that do not come next to each other in a series.",
                  "e.g.  Non-consecutive counting numbers 1,3,9.    e.g. Non-consecutive even numbers 2,6,12."});
    // Unlike the composite definition in slot 0, this one includes 1, which slot 11 shows has a
    // single factor.
    t[8] = lines({"Non-prime numbers include any counting number that is not prime. This includes one and all the "
                  "composite numbers.",
                  "", "The Non-prime Numbers to 99:", "1, 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, 38, 39, 40, 42, 44, 45, 46, 48, 49, 50, 51, 52, 54, 55, 56, 57, 58, 60, 62, 63, 64, 65, 66, 68, 69, 70, 72, 74, 75, 76, 77, 78, 80, 81, 82, 84, 85, 86, 87, 88, 90, 91, 92, 93, 94, 95, 96, 98, 99"});
    // Odd numbers are defined among counting numbers only, and the example list ends at 49 with
    // "etc."
    t[9] = lines({"Odd numbers are counting numbers that cannot be evenly divided by the number two. ",
                  "e.g. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, "
                  "etc."});
    // The second paragraph defines a digit, which the two-digit page in slot 15 relies on.
    t[10] = lines({"A one-digit counting number is a counting number with one digit.", "e.g  1, 2, 3, 4, 5, 6, 7, 8, 9",
                   "", "The digits are the ten signs we write numbers with: 0, 1, 2, 3, 4, 5, 6, 7, 8 and 9.  The "
                   "number 7 is written with one digit.  The number 35 is written with two digits, 3 and 5."});
    // Slot 11 states outright that 1 is not prime, giving the reason as its single factor.
    t[11] = lines({"Prime numbers are counting numbers that have exactly two factors: the number one and the number "
                   "itself.  They can only be divided evenly by themselves and by one.",
                   "", "The number one is not a prime number: it has only one factor.",
                   "", "The Prime Numbers to 99:",
                   "2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97"});
    // This is the only one-line entry, with no example.
    t[12] = lines({"A product is a number that is made by multiplying two numbers together."});
    // In the worked cases, 5 / 2 has quotient 2 and remainder 1, and 6 / 2 has quotient 3 and
    // remainder 0.
    t[13] = lines({"A remainder after division is what's left over when one number is divided by another number. e.g. "
                   "When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.",
                   "", "When six is divided by two, the remainder is zero.", "6 / 2  = 3 with a remainder of 0"});
    // The squares listed stop at 81 = 9 x 9, since 10 x 10 = 100 is past 99.
    t[14] = lines({"A square number is the product of a number multiplied by itself.", "", "The square of two is four.",
                   "2 x 2 = 4", "", "Square Numbers to 99:", "1, 4, 9, 16, 25, 36, 49, 64, 81"});
    // Two-digit numbers run from 10 to 99, which matches the "first two-digit number is 10" in
    // slot 2.
    t[15] = lines({"Two-digit numbers are the counting numbers from 10 to 99.", "",
                   "Two-digit Numbers to 99:", "10, 11, 12, 13, 14, ...,99", "",
                   "A two-digit number is written with two digits, like 10 (a 1 and a 0) or 47 (a 4 and a 7).  The "
                   "smallest two-digit number is 10 and the largest is 99."});
    // Slot 16 is the scoring help: 100 points a problem plus the time bonus, halved for each wrong
    // entry. It works the first halving through to a cap of 50, and gives ranks by score and a
    // rolling average over the last ten games.
    t[16] = lines({"Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an "
                   "incorrect solution, the time bonus is set to zero and your score for that problem is cut in half.  "
                   "For example, if you enter an incorrect solution the highest score you can then get on that problem "
                   "is 50 points.   On level nine, an incorrect solution gets a score of zero.",
                   "", "BONUSES",
                   "The TIME BONUS starts at about 25 and decreases until it reaches zero, or you enter an incorrect "
                   "solution .",
                   "", "RANKS",
                   "Every time you play a game, the computer remembers your score.  The scores for each level "
                   "correspond to a rank.  For example, if you score 1230 in a ten-problem game of level 3, your rank "
                   "for that game will be 'Quixelan.'  You also receive a rank for the average of your scores for "
                   "each level of each of the games.  If you've played more than 10 games, the computer only uses the "
                   "scores from your last 10 games to compute your average."});
    // Slot 17 lists the aims. The empty last part leaves a trailing blank line.
    t[17] = lines({"1. To improve your ability to solve word problems.", "",
                   "2. To learn about factors, primes, composites, squares, fractions, distance, percentages and "
                   "algebra.",
                   "", "3. To improve your SAT scores.", "", "4. To vastly improve your appreciation of numbers.", ""});
    // In slot 18, each pair of lines gives a number and the property it is the first of, in the
    // "smallest counting number" sense defined in slot 2. For example, 6 is the first number with
    // four factors: 1, 2, 3 and 6.
    t[18] = lines({"Certain \"benchmark\" numbers appear again and again in Tovanix.  By studying these, your scores "
                   "will improve.",
                   "", "1  The first counting number.", "", "2  The first prime number.", "",
                   "3  The first odd prime number.", "", "4  The first composite number.", "",
                   "6  The first number with exactly four factors.", "", "7  The largest single-digit prime number.",
                   "", "8  The first cube of a prime number.", "", "9  The largest single-digit number.", "",
                   "10  The first two-digit number.", "", "12  The first number with six factors.", "",
                   "16  The first square of a composite number.", "",
                   "20  The first number that is 1/5 of a three-digit number.", "",
                   "24  The first number with 8 factors.", "",
                   "25  The first square of a prime number greater than 3.", "",
                   "27  The first cube of an odd prime number.", "",
                   "30  The first number that is 3/10 of a three-digit number.", "",
                   "32  The first fifth power of a prime number.", "", "48  The first number with 10 factors.", "",
                   "50  The first integer that is one-half of a three-digit number.", "",
                   "64  The first sixth power of a prime number."});
    // Slot 19 mixes tips with definitions of riddle words. "Between" excludes its ends, so between
    // 3 and 7 means 4, 5 and 6, and numbers may repeat unless "unique" is said, so 1 + 1 = 2
    // counts.
    t[19] = lines({"1. Try to understand the words rather than memorise the answers.  Use the Glossary under the Help "
                   "menu whenever a word is new to you.",
                   "", "2. When a level seems easy, move up to the next level.", "",
                   "3. Study the benchmark numbers under the Help menu.", "",
                   "4. Play with your friends: the Combat! game is for two players.", "",
                   "5. Keep practising.  Your scores will climb.", "",
                   "6. Try the time trial game under the Options menu.", "",
                   "7. Look at the numbers you see every day: is the number on a bus even, prime or a square?", "",
                   "8. Pass the game on to your friends.", "",
                   "9. Unless a problem says \"unique\", the numbers in it may be the same.  For example, \"The first "
                   "sum of two counting numbers.\" is 1 + 1 = 2.",
                   "", "Words in the riddles:",
                   "\"Between\" means strictly between: the end numbers are not included, unless the riddle says so.  "
                   "The numbers between 3 and 7 are 4, 5 and 6.",
                   "\"The first\" means the smallest counting number that fits.",
                   "\"One-digit\" numbers are 1 to 9; \"two-digit\" numbers are 10 to 99."});
    // Slot 20 holds the two-player rules: Q and P are the buzz keys, a right answer scores +1, a
    // wrong one -1, and the first player to 5 points wins.
    t[20] = lines({"Combat! is a two-player, head-to-head version of the Tovanix game.  It is only available on levels "
                   "4, 6, 8 and 9.",
                   "", "The \"Q Player\" presses the \"Q\" key and the \"P Player\" presses the \"P\" key when they know "
                   "the answer.",
                   "", "After buzzing in, a player has a short time to answer.  If that player answers wrong or runs "
                   "out of time, the other player may steal the problem within the steal time.",
                   "", "Click \"Skip Problem\" to skip a problem nobody can answer.", "",
                   "A correct answer is worth 1 point and an incorrect answer -1 point.", "",
                   "The first player to reach 5 points wins."});
    return b;
}

} // namespace

// The language guarantees this static is built exactly once, even if several threads make the
// first call together.
const GlossaryBook& tovanixGlossary() {
    static const GlossaryBook book = makeBook();
    return book;
}

// These names are kept in the order of book slots 0 to 15. They are written out here rather than
// derived from the book, so the two must be kept in step by hand.
const std::array<QString, 16>& tovanixGlossaryItems() {
    static const std::array<QString, 16> items = {
        QStringLiteral("Composite Numbers"), QStringLiteral("Consecutive Numbers"), QStringLiteral("Counting Numbers"),
        QStringLiteral("Cubes"), QStringLiteral("Distance"), QStringLiteral("Even Numbers"), QStringLiteral("Factors"),
        QStringLiteral("Non-consecutive Numbers"), QStringLiteral("Non-Prime Numbers"), QStringLiteral("Odd Numbers"),
        QStringLiteral("One-digit Counting Numbers"), QStringLiteral("Prime Numbers"), QStringLiteral("Product"),
        QStringLiteral("Remainder After Division"), QStringLiteral("Square Numbers"), QStringLiteral("Two-digit Numbers")};
    return items;
}

} // namespace zentaro
