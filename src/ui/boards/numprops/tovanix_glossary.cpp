/*
 * Holds the help text of tovanix: a book of numbered topics, and an alphabetical word list whose
 * entries point into it. `tovanixGlossary` passes `glossaryBook` a context name, the book's title
 * and a map from topic number to a list of paragraphs. `tovanixGlossaryItems` pairs each caption
 * with one of those topic numbers. Every phrase is wrapped in `QT_TRANSLATE_NOOP`, which only
 * marks it for extraction, so the English source text is what is stored here. Topics 17 to 21 are
 * part of the book but have no entry in the word list.
 */
#include "ui/boards/numprops/tovanix_glossary.h"

#include <QCoreApplication>

namespace zentaro {

// The book is a function-local static, so the reference returned stays valid after the call. Each
// call replaces the contents of that same object, so a caller holding the reference sees the text
// of the latest call.
const GlossaryBook& tovanixGlossary() {
    // The paragraphs are marked under the context "TovanixGlossary", which is also the first
    // argument. The title uses "Glossary", the same context as the captions in
    // `tovanixGlossaryItems`. Number lists such as "1, 8, 27, 64" are plain strings and are not
    // marked, so they read the same in every language. The topic keys skip 8 and 22 to 25. Any
    // number that `tovanixGlossaryItems` uses must stay a key here.
    static GlossaryBook book;
    // Made again each time: in the language installed now.
    book = glossaryBook("TovanixGlossary", QT_TRANSLATE_NOOP("Glossary", "Two-digit Numbers"), {
        {1, {QT_TRANSLATE_NOOP("TovanixGlossary", "Composite numbers are counting numbers that can be divided evenly by a number other than themselves "
             "and one.  They consist of all the non-prime numbers except one.  "),
             QT_TRANSLATE_NOOP("TovanixGlossary", "e.g. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, etc.")}},
        {2, {QT_TRANSLATE_NOOP("TovanixGlossary", "Consecutive numbers are numbers that come next to each other in a series."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "Consecutive Counting Numbers: 2, 3, 4.  Consecutive even numbers: 2,4,6.  Consecutive square "
             "numbers 1, 4, 9, 16")}},
        // The riddles say "the first ..." often: the last paragraph says what it means.
        {3, {QT_TRANSLATE_NOOP("TovanixGlossary", "The counting numbers are the set of numbers that starts with "),
             QT_TRANSLATE_NOOP("TovanixGlossary", "the number one and continues to infinity."), "", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10...", "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "Zero is not a counting number.  When a riddle says \"the first\" number of a kind, it means the "
             "smallest counting number of that kind: the first even number is 2, the first odd number is 1 "
             "and the first two-digit number is 10.")}},
        {4, {QT_TRANSLATE_NOOP("TovanixGlossary", "Cubes are the product of a number multiplied by itself twice."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "The cube of the number two is eight."), "2 x 2 x 2 = 8", "", QT_TRANSLATE_NOOP("TovanixGlossary", "Cubes to 99:"), "1, 8, 27, 64"}},
        {5, {QT_TRANSLATE_NOOP("TovanixGlossary", "Distance is the number of units one number is away from another.  Distance is always positive."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "The number four is a distance of two away from the number two and also a distance of two away from "
             "the number six.")}},
        // The riddles count 0 among the even digits.
        {6, {QT_TRANSLATE_NOOP("TovanixGlossary", "Even numbers are numbers that can be evenly divided by the number two."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "e.g. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, "
             "48, 50, 52, etc."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "0 is even too: 0 divided by 2 is 0, with nothing left over.  So the even digits are 0, 2, 4, 6 "
             "and 8, and the first even counting number is 2.")}},
        {7, {QT_TRANSLATE_NOOP("TovanixGlossary", "The factors of a number are the counting numbers that divide it evenly."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "Prime numbers have exactly two factors and composite numbers have more than two factors.")}},
        // Topic 8, non-consecutive numbers, is left out: no riddle uses the word.
        {9, {QT_TRANSLATE_NOOP("TovanixGlossary", "Non-prime numbers include any counting number that is not prime. This includes one and all the "
             "composite numbers."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "The Non-prime Numbers to 99:"), "1, 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, 38, 39, 40, 42, 44, 45, 46, 48, 49, 50, 51, 52, 54, 55, 56, 57, 58, 60, 62, 63, 64, 65, 66, 68, 69, 70, 72, 74, 75, 76, 77, 78, 80, 81, 82, 84, 85, 86, 87, 88, 90, 91, 92, 93, 94, 95, 96, 98, 99"}},
        {10, {QT_TRANSLATE_NOOP("TovanixGlossary", "Odd numbers are counting numbers that cannot be evenly divided by the number two. "),
             QT_TRANSLATE_NOOP("TovanixGlossary", "e.g. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, "
             "etc.")}},
        {11, {QT_TRANSLATE_NOOP("TovanixGlossary", "A one-digit counting number is a counting number with one digit."), "e.g  1, 2, 3, 4, 5, 6, 7, 8, 9",
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "The digits are the ten signs we write numbers with: 0, 1, 2, 3, 4, 5, 6, 7, 8 and 9.  The "
             "number 7 is written with one digit.  The number 35 is written with two digits, 3 and 5.")}},
        {12, {QT_TRANSLATE_NOOP("TovanixGlossary", "Prime numbers are counting numbers that have exactly two factors: the number one and the number "
             "itself.  They can only be divided evenly by themselves and by one."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "1 is not a prime number: it has only one factor."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "The Prime Numbers to 99:"),
             "2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97"}},
        {13, {QT_TRANSLATE_NOOP("TovanixGlossary", "A product is a number that is made by multiplying two numbers together.")}},
        {14, {QT_TRANSLATE_NOOP("TovanixGlossary", "A remainder after division is what's left over when one number is divided by another number. e.g. "
             "When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "When six is divided by two, the remainder is zero."), QT_TRANSLATE_NOOP("TovanixGlossary", "6 / 2  = 3 with a remainder of 0")}},
        {15, {QT_TRANSLATE_NOOP("TovanixGlossary", "A square number is the product of a number multiplied by itself."), "", QT_TRANSLATE_NOOP("TovanixGlossary", "The square of two is four."),
             "2 x 2 = 4", "", QT_TRANSLATE_NOOP("TovanixGlossary", "Square Numbers to 99:"), "1, 4, 9, 16, 25, 36, 49, 64, 81"}},
        {16, {QT_TRANSLATE_NOOP("TovanixGlossary", "Two-digit numbers are the counting numbers from 10 to 99."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "Two-digit Numbers to 99:"), "10, 11, 12, 13, 14, ...,99", "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "A two-digit number is written with two digits, like 10 (a 1 and a 0) or 47 (a 4 and a 7).  The "
             "smallest two-digit number is 10 and the largest is 99.")}},
        {17, {QT_TRANSLATE_NOOP("TovanixGlossary", "Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an "
             "incorrect solution, the time bonus is set to zero and your score for that problem is cut in half.  "
             "For example, if you enter an incorrect solution the highest score you can then get on that problem "
             "is 50 points.   On level nine, an incorrect solution gets a score of zero."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "BONUSES"),
             QT_TRANSLATE_NOOP("TovanixGlossary", "The TIME BONUS starts at about 25 and decreases until it reaches zero, or you enter an incorrect "
             "solution ."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "RANKS"),
             QT_TRANSLATE_NOOP("TovanixGlossary", "Every time you play a game, the computer remembers your score.  The scores for each level "
             "correspond to a rank.  For example, if you score 1230 in a ten-problem game of level 3, your rank "
             "for that game will be 'Quixelan.'  You also receive a rank for the average of your scores for "
             "each level of each of the games.  If you've played more than 10 games, the computer only uses the "
             "scores from your last 10 games to compute your average.")}},
        // What the riddles and the classifying levels really practise, and nothing they do not.
        {18, {QT_TRANSLATE_NOOP("TovanixGlossary", "1. To get better at solving word problems."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "2. To learn the properties of numbers: even and odd numbers, factors, prime and composite "
             "numbers, squares and cubes, multiples, digits, tens and ones, and distance on the number line."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "3. To practise working numbers out in your head: adding, taking away, doubling and halving."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "4. To vastly improve your appreciation of numbers."), ""}},
        // Numbers the riddles come back to: the first with a number of factors the riddles ask
        // for, the edges of the ranges, squares and cubes.
        {19, {QT_TRANSLATE_NOOP("TovanixGlossary", "Certain \"benchmark\" numbers appear again and again in Tovanix.  By studying these, your scores "
             "will improve."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "1  The first counting number.  It is neither prime nor composite."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "2  The first prime number, and the only even prime number."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "3  The first odd prime number."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "4  The first composite number, and the first number with exactly 3 factors."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "6  The first number with exactly 4 factors."), "", QT_TRANSLATE_NOOP("TovanixGlossary", "7  The largest one-digit prime number."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "8  The first cube after 1: 2 x 2 x 2."), "", QT_TRANSLATE_NOOP("TovanixGlossary", "9  The largest one-digit number."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "10  The first two-digit number."), "", QT_TRANSLATE_NOOP("TovanixGlossary", "11  The first two-digit prime number."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "12  The first number with exactly 6 factors."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "16  The first number with exactly 5 factors."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "24  The first number with exactly 8 factors."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "25  The first square of a prime number greater than 3."), "", QT_TRANSLATE_NOOP("TovanixGlossary", "27  The cube of 3."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "48  The first number with exactly 10 factors."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "60  The first number with exactly 12 factors."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "64  Besides 1, the only number below 100 that is both a square and a cube."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "97  The largest two-digit prime number."), "", QT_TRANSLATE_NOOP("TovanixGlossary", "99  The largest two-digit number.")}},
        {20, {QT_TRANSLATE_NOOP("TovanixGlossary", "1. Try to understand the words rather than memorise the answers.  Use the Glossary under the Help "
             "menu whenever a word is new to you."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "2. When a level seems easy, move up to the next level."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "3. Study the benchmark numbers under the Help menu."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "4. Play with your friends: the Combat! game is for two players."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "5. Keep practising.  Your scores will climb."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "6. Try the time trial game under the Options menu."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "7. Look at the numbers you see every day: is the number on a bus even, prime or a square?"), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "8. Pass the game on to your friends."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "9. Read the riddle to the end: every sentence is a clue, and the answer fits them all."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "Words in the riddles:"),
             QT_TRANSLATE_NOOP("TovanixGlossary", "\"Between\" means strictly between: the end numbers are not included, unless the riddle says so.  "
             "The numbers between 3 and 7 are 4, 5 and 6."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "\"The first\" means the smallest counting number that fits."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "\"One-digit\" numbers are 1 to 9; \"two-digit\" numbers are 10 to 99."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "Half, double, twice, multiples, the number line, swapping digits, tens and ones, and numbers "
             "that read the same both ways each have their page in the Glossary.")}},
        {21, {QT_TRANSLATE_NOOP("TovanixGlossary", "Combat! is a two-player, head-to-head version of the Tovanix game.  It is only available on levels "
             "4, 6, 8 and 9."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "The \"Q Player\" presses the \"Q\" key and the \"P Player\" presses the \"P\" key when they know "
             "the answer."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "After buzzing in, a player has a short time to answer.  If that player answers wrong or runs "
             "out of time, the other player may steal the problem within the steal time."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "Click \"Skip Problem\" to skip a problem nobody can answer."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "A correct answer is worth 1 point and an incorrect answer -1 point."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "The first player to reach 5 points wins.")}},
        // Words of the riddles beyond the number vocabulary.
        {26, {QT_TRANSLATE_NOOP("TovanixGlossary", "A number between two numbers is bigger than the smaller one and smaller than the bigger one.  "
             "The two end numbers themselves are not between them."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "e.g. The numbers between 4 and 8 are 5, 6 and 7."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "\"Somewhere between 20 and 30\" means one of 21, 22, ... 29.")}},
        {27, {QT_TRANSLATE_NOOP("TovanixGlossary", "To double a number is to multiply it by 2.  Twice a number is the same as double the number."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "e.g. Double 6 is 12.  Twice 15 is 30."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "\"I am double a prime number\" means I am a prime number times 2: 22 is double 11.")}},
        {28, {QT_TRANSLATE_NOOP("TovanixGlossary", "Half of a number is what you get when you split it into 2 equal parts: the number divided by 2.  "
             "To halve a number is to find half of it."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "e.g. Half of 12 is 6.  Halve 30 and you get 15."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "An odd number has no whole half: half of 7 is 3 and a half.")}},
        {29, {QT_TRANSLATE_NOOP("TovanixGlossary", "A multiple of a number is that number times a counting number."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "e.g. The multiples of 3 are 3, 6, 9, 12, 15, ...  The multiples of 10 are 10, 20, 30, 40, ..."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "\"13 is a multiple of me\" means I am a factor of 13: I am 1 or 13.")}},
        {30, {QT_TRANSLATE_NOOP("TovanixGlossary", "A number line shows the numbers in order along a line, each one step from the next."), "",
             "0 - 1 - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10", "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "The steps from one number to another are their distance: 7 is 3 steps from 10, and 13 is 8 "
             "steps from 5.")}},
        {31, {QT_TRANSLATE_NOOP("TovanixGlossary", "A number that reads the same both ways has the same digits when you read them from left to right "
             "and from right to left."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "e.g. 22, 55, 88 and 121 read the same both ways.  23 does not: read backwards it is 32.")}},
        {32, {QT_TRANSLATE_NOOP("TovanixGlossary", "To swap the digits of a two-digit number is to make the tens digit the ones digit and the ones "
             "digit the tens digit."),
             "", QT_TRANSLATE_NOOP("TovanixGlossary", "e.g. Swap the digits of 23 and you get 32: it grows by 9.  Swap the digits of 21 and you get "
             "12: it shrinks by 9.")}},
        {33, {QT_TRANSLATE_NOOP("TovanixGlossary", "In a two-digit number the left digit is the tens digit and the right digit is the ones digit."), "",
             QT_TRANSLATE_NOOP("TovanixGlossary", "e.g. 47 is 4 tens and 7 ones: its tens digit is 4 and its ones digit is 7, and 47 = 40 + 7."),
             QT_TRANSLATE_NOOP("TovanixGlossary", "\"I have 2 tens\" means my tens digit is 2: I am one of 20 to 29.")}},
    });
    // Returns the static object itself, never a copy. It lives until the program ends.
    return book;
}

// The list is built only once, on the first call, unlike the book above. It therefore keeps the
// marked English captions, whatever language is installed when it is first used.
const std::vector<GlossaryItem>& tovanixGlossaryItems() {
    // The entries are sorted by their English caption, from "Between" to "Two-digit Numbers". Each
    // of the 23 topic numbers appears once, and each is a key of the map in `tovanixGlossary`: 1
    // to 7, 9 to 16 and 26 to 33. A new entry needs a matching topic there.
    static const std::vector<GlossaryItem> items = {
        {QT_TRANSLATE_NOOP("Glossary", "Between"), 26},
        {QT_TRANSLATE_NOOP("Glossary", "Composite Numbers"), 1},
        {QT_TRANSLATE_NOOP("Glossary", "Consecutive Numbers"), 2},
        {QT_TRANSLATE_NOOP("Glossary", "Counting Numbers"), 3},
        {QT_TRANSLATE_NOOP("Glossary", "Cubes"), 4},
        {QT_TRANSLATE_NOOP("Glossary", "Distance"), 5},
        {QT_TRANSLATE_NOOP("Glossary", "Double and Twice"), 27},
        {QT_TRANSLATE_NOOP("Glossary", "Even Numbers"), 6},
        {QT_TRANSLATE_NOOP("Glossary", "Factors"), 7},
        {QT_TRANSLATE_NOOP("Glossary", "Half and Halve"), 28},
        {QT_TRANSLATE_NOOP("Glossary", "Multiples"), 29},
        {QT_TRANSLATE_NOOP("Glossary", "Non-Prime Numbers"), 9},
        {QT_TRANSLATE_NOOP("Glossary", "Number Line"), 30},
        {QT_TRANSLATE_NOOP("Glossary", "Odd Numbers"), 10},
        {QT_TRANSLATE_NOOP("Glossary", "One-digit Counting Numbers"), 11},
        {QT_TRANSLATE_NOOP("Glossary", "Prime Numbers"), 12},
        {QT_TRANSLATE_NOOP("Glossary", "Product"), 13},
        {QT_TRANSLATE_NOOP("Glossary", "Remainder After Division"), 14},
        {QT_TRANSLATE_NOOP("Glossary", "Square Numbers"), 15},
        {QT_TRANSLATE_NOOP("Glossary", "Swapping Digits"), 32},
        {QT_TRANSLATE_NOOP("Glossary", "Tens and Ones"), 33},
        {QT_TRANSLATE_NOOP("Glossary", "The Same Both Ways"), 31},
        {QT_TRANSLATE_NOOP("Glossary", "Two-digit Numbers"), 16}};
    // Returns a reference to the static list, valid for the whole run.
    return items;
}

} // namespace zentaro
