#include "ui/boards/numprops/tovanix_glossary.h"

namespace zentaro {

const GlossaryBook& tovanixGlossary() {
    static const GlossaryBook book = glossaryBook(QStringLiteral("Two-digit Numbers"), {
        {1, {"Composite numbers are counting numbers that can be divided evenly by a number other than themselves "
             "and one.  They consist of all the non-prime numbers except one.  ",
             "e.g. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, etc."}},
        {2, {"Consecutive numbers are numbers that come next to each other in a series.",
             "Consecutive Counting Numbers: 2, 3, 4.  Consecutive even numbers: 2,4,6.  Consecutive square "
             "numbers 1, 4, 9, 16"}},
        // The riddles say "the first ..." often: the last paragraph says what it means.
        {3, {"The counting numbers are the set of numbers that starts with ",
             "the number one and continues to infinity.", "", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10...", "",
             "Zero is not a counting number.  When a riddle says \"the first\" number of a kind, it means the "
             "smallest counting number of that kind: the first even number is 2, the first odd number is 1 "
             "and the first two-digit number is 10."}},
        {4, {"Cubes are the product of a number multiplied by itself twice.", "",
             "The cube of the number two is eight.", "2 x 2 x 2 = 8", "", "Cubes to 99:", "1, 8, 27, 64"}},
        {5, {"Distance is the number of units one number is away from another.  Distance is always positive.", "",
             "The number four is a distance of two away from the number two and also a distance of two away from "
             "the number six."}},
        // The riddles count 0 among the even digits.
        {6, {"Even numbers are numbers that can be evenly divided by the number two.",
             "e.g. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, "
             "48, 50, 52, etc.",
             "", "0 is even too: 0 divided by 2 is 0, with nothing left over.  So the even digits are 0, 2, 4, 6 "
             "and 8, and the first even counting number is 2."}},
        {7, {"The factors of a number are the counting numbers that divide it evenly.",
             "e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4.", "",
             "Prime numbers have exactly two factors and composite numbers have more than two factors."}},
        // Topic 8, non-consecutive numbers, is left out: no riddle uses the word.
        {9, {"Non-prime numbers include any counting number that is not prime. This includes one and all the "
             "composite numbers.",
             "", "The Non-prime Numbers to 99:", "1, 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, 38, 39, 40, 42, 44, 45, 46, 48, 49, 50, 51, 52, 54, 55, 56, 57, 58, 60, 62, 63, 64, 65, 66, 68, 69, 70, 72, 74, 75, 76, 77, 78, 80, 81, 82, 84, 85, 86, 87, 88, 90, 91, 92, 93, 94, 95, 96, 98, 99"}},
        {10, {"Odd numbers are counting numbers that cannot be evenly divided by the number two. ",
             "e.g. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, "
             "etc."}},
        {11, {"A one-digit counting number is a counting number with one digit.", "e.g  1, 2, 3, 4, 5, 6, 7, 8, 9",
             "", "The digits are the ten signs we write numbers with: 0, 1, 2, 3, 4, 5, 6, 7, 8 and 9.  The "
             "number 7 is written with one digit.  The number 35 is written with two digits, 3 and 5."}},
        {12, {"Prime numbers are counting numbers that have exactly two factors: the number one and the number "
             "itself.  They can only be divided evenly by themselves and by one.",
             "", "1 is not a prime number: it has only one factor.",
             "", "The Prime Numbers to 99:",
             "2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97"}},
        {13, {"A product is a number that is made by multiplying two numbers together."}},
        {14, {"A remainder after division is what's left over when one number is divided by another number. e.g. "
             "When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.",
             "", "When six is divided by two, the remainder is zero.", "6 / 2  = 3 with a remainder of 0"}},
        {15, {"A square number is the product of a number multiplied by itself.", "", "The square of two is four.",
             "2 x 2 = 4", "", "Square Numbers to 99:", "1, 4, 9, 16, 25, 36, 49, 64, 81"}},
        {16, {"Two-digit numbers are the counting numbers from 10 to 99.", "",
             "Two-digit Numbers to 99:", "10, 11, 12, 13, 14, ...,99", "",
             "A two-digit number is written with two digits, like 10 (a 1 and a 0) or 47 (a 4 and a 7).  The "
             "smallest two-digit number is 10 and the largest is 99."}},
        {17, {"Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an "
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
             "scores from your last 10 games to compute your average."}},
        // What the riddles and the classifying levels really practise, and nothing they do not.
        {18, {"1. To get better at solving word problems.", "",
             "2. To learn the properties of numbers: even and odd numbers, factors, prime and composite "
             "numbers, squares and cubes, multiples, digits, tens and ones, and distance on the number line.",
             "", "3. To practise working numbers out in your head: adding, taking away, doubling and halving.",
             "", "4. To vastly improve your appreciation of numbers.", ""}},
        // Numbers the riddles come back to: the first with a number of factors the riddles ask
        // for, the edges of the ranges, squares and cubes.
        {19, {"Certain \"benchmark\" numbers appear again and again in Tovanix.  By studying these, your scores "
             "will improve.",
             "", "1  The first counting number.  It is neither prime nor composite.", "",
             "2  The first prime number, and the only even prime number.", "",
             "3  The first odd prime number.", "",
             "4  The first composite number, and the first number with exactly 3 factors.", "",
             "6  The first number with exactly 4 factors.", "", "7  The largest one-digit prime number.", "",
             "8  The first cube after 1: 2 x 2 x 2.", "", "9  The largest one-digit number.", "",
             "10  The first two-digit number.", "", "11  The first two-digit prime number.", "",
             "12  The first number with exactly 6 factors.", "",
             "16  The first number with exactly 5 factors.", "",
             "24  The first number with exactly 8 factors.", "",
             "25  The first square of a prime number greater than 3.", "", "27  The cube of 3.", "",
             "48  The first number with exactly 10 factors.", "",
             "60  The first number with exactly 12 factors.", "",
             "64  Besides 1, the only number below 100 that is both a square and a cube.", "",
             "97  The largest two-digit prime number.", "", "99  The largest two-digit number."}},
        {20, {"1. Try to understand the words rather than memorise the answers.  Use the Glossary under the Help "
             "menu whenever a word is new to you.",
             "", "2. When a level seems easy, move up to the next level.", "",
             "3. Study the benchmark numbers under the Help menu.", "",
             "4. Play with your friends: the Combat! game is for two players.", "",
             "5. Keep practising.  Your scores will climb.", "",
             "6. Try the time trial game under the Options menu.", "",
             "7. Look at the numbers you see every day: is the number on a bus even, prime or a square?", "",
             "8. Pass the game on to your friends.", "",
             "9. Read the riddle to the end: every sentence is a clue, and the answer fits them all.",
             "", "Words in the riddles:",
             "\"Between\" means strictly between: the end numbers are not included, unless the riddle says so.  "
             "The numbers between 3 and 7 are 4, 5 and 6.",
             "\"The first\" means the smallest counting number that fits.",
             "\"One-digit\" numbers are 1 to 9; \"two-digit\" numbers are 10 to 99.",
             "Half, double, twice, multiples, the number line, swapping digits, tens and ones, and numbers "
             "that read the same both ways each have their page in the Glossary."}},
        {21, {"Combat! is a two-player, head-to-head version of the Tovanix game.  It is only available on levels "
             "4, 6, 8 and 9.",
             "", "The \"Q Player\" presses the \"Q\" key and the \"P Player\" presses the \"P\" key when they know "
             "the answer.",
             "", "After buzzing in, a player has a short time to answer.  If that player answers wrong or runs "
             "out of time, the other player may steal the problem within the steal time.",
             "", "Click \"Skip Problem\" to skip a problem nobody can answer.", "",
             "A correct answer is worth 1 point and an incorrect answer -1 point.", "",
             "The first player to reach 5 points wins."}},
        // Words of the riddles beyond the number vocabulary.
        {26, {"A number between two numbers is bigger than the smaller one and smaller than the bigger one.  "
             "The two end numbers themselves are not between them.",
             "", "e.g. The numbers between 4 and 8 are 5, 6 and 7.",
             "\"Somewhere between 20 and 30\" means one of 21, 22, ... 29."}},
        {27, {"To double a number is to multiply it by 2.  Twice a number is the same as double the number.", "",
             "e.g. Double 6 is 12.  Twice 15 is 30.",
             "\"I am double a prime number\" means I am a prime number times 2: 22 is double 11."}},
        {28, {"Half of a number is what you get when you split it into 2 equal parts: the number divided by 2.  "
             "To halve a number is to find half of it.",
             "", "e.g. Half of 12 is 6.  Halve 30 and you get 15.",
             "An odd number has no whole half: half of 7 is 3 and a half."}},
        {29, {"A multiple of a number is that number times a counting number.", "",
             "e.g. The multiples of 3 are 3, 6, 9, 12, 15, ...  The multiples of 10 are 10, 20, 30, 40, ...",
             "\"13 is a multiple of me\" means I am a factor of 13: I am 1 or 13."}},
        {30, {"A number line shows the numbers in order along a line, each one step from the next.", "",
             "0 - 1 - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10", "",
             "The steps from one number to another are their distance: 7 is 3 steps from 10, and 13 is 8 "
             "steps from 5."}},
        {31, {"A number that reads the same both ways has the same digits when you read them from left to right "
             "and from right to left.",
             "", "e.g. 22, 55, 88 and 121 read the same both ways.  23 does not: read backwards it is 32."}},
        {32, {"To swap the digits of a two-digit number is to make the tens digit the ones digit and the ones "
             "digit the tens digit.",
             "", "e.g. Swap the digits of 23 and you get 32: it grows by 9.  Swap the digits of 21 and you get "
             "12: it shrinks by 9."}},
        {33, {"In a two-digit number the left digit is the tens digit and the right digit is the ones digit.", "",
             "e.g. 47 is 4 tens and 7 ones: its tens digit is 4 and its ones digit is 7, and 47 = 40 + 7.",
             "\"I have 2 tens\" means my tens digit is 2: I am one of 20 to 29."}},
    });
    return book;
}

const std::vector<GlossaryItem>& tovanixGlossaryItems() {
    static const std::vector<GlossaryItem> items = {
        {QStringLiteral("Between"), 26},
        {QStringLiteral("Composite Numbers"), 1},
        {QStringLiteral("Consecutive Numbers"), 2},
        {QStringLiteral("Counting Numbers"), 3},
        {QStringLiteral("Cubes"), 4},
        {QStringLiteral("Distance"), 5},
        {QStringLiteral("Double and Twice"), 27},
        {QStringLiteral("Even Numbers"), 6},
        {QStringLiteral("Factors"), 7},
        {QStringLiteral("Half and Halve"), 28},
        {QStringLiteral("Multiples"), 29},
        {QStringLiteral("Non-Prime Numbers"), 9},
        {QStringLiteral("Number Line"), 30},
        {QStringLiteral("Odd Numbers"), 10},
        {QStringLiteral("One-digit Counting Numbers"), 11},
        {QStringLiteral("Prime Numbers"), 12},
        {QStringLiteral("Product"), 13},
        {QStringLiteral("Remainder After Division"), 14},
        {QStringLiteral("Square Numbers"), 15},
        {QStringLiteral("Swapping Digits"), 32},
        {QStringLiteral("Tens and Ones"), 33},
        {QStringLiteral("The Same Both Ways"), 31},
        {QStringLiteral("Two-digit Numbers"), 16}};
    return items;
}

} // namespace zentaro
