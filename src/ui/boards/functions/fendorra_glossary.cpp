/*
 * Builds the help and glossary texts of this game as one GlossaryBook: a titled book of numbered
 * topics, each a list of text lines. QT_TRANSLATE_NOOP only marks the strings for the translation
 * tools and leaves the source text as it is, so the tools can collect them under the
 * FendorraGlossary and Glossary contexts. The topic numbers are the keys that the menus pass when
 * they open a topic, so a number used by a menu item must exist here. The function keeps one
 * static book and hands out a reference to it.
 */
#include "ui/boards/functions/fendorra_glossary.h"

#include <QCoreApplication>

namespace zentaro {

// Each call overwrites the same static book with a newly built one and returns a reference to it.
// Every caller therefore shares one object, and a reference kept from an earlier call shows what
// the latest call built. An empty string in a topic's list sits between paragraphs; in topic 14,
// for example, the six-divided-by-two example follows after one. The trailing {16} names topic 16.
// The book's title uses the "Glossary" context and the "Instructions" text that SeriesForm's help
// items also use, so one translation entry serves both.
const GlossaryBook& fendorraGlossary() {
    // Topic 16 is the instructions here: a help text, named as such.
    static GlossaryBook book;
    // Made again each time: in the language installed now.
    book = glossaryBook("FendorraGlossary", QT_TRANSLATE_NOOP("Glossary", "Instructions"), {
        {7, {QT_TRANSLATE_NOOP("FendorraGlossary", "The factors of a number are the integers that can be divided into the number evenly."),
             QT_TRANSLATE_NOOP("FendorraGlossary", "e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4.")}},
        {12, {QT_TRANSLATE_NOOP("FendorraGlossary", "Prime numbers are counting numbers that have exactly two factors.  "),
             QT_TRANSLATE_NOOP("FendorraGlossary", "e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, "
             "89, 97, etc.")}},
        {14, {QT_TRANSLATE_NOOP("FendorraGlossary", "A remainder after division is what's left over when one number is divided by another number. e.g. "
             "When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "When six is divided by two, the remainder is zero."), QT_TRANSLATE_NOOP("FendorraGlossary", "6 / 2  = 3 with a remainder of 0")}},
        {16, {QT_TRANSLATE_NOOP("FendorraGlossary", "Welcome to the Fendorra game!"), "",
             QT_TRANSLATE_NOOP("FendorraGlossary", "In each problem a hidden rule, a function, turns every x value into a y value.  Look at the x "
             "values and the y values below them in the yellow panels, work out the rule, and click on the "
             "purple square that holds the y value hidden under the \"?\" in the white panel.  The functions "
             "go from simple ones such as y = ax + b to quite complicated ones."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "The Level menu has three choices:"),
             QT_TRANSLATE_NOOP("FendorraGlossary", "Fendorra Game: the twenty-level game.  Level one uses only the function y = ax + b, and each "
             "further level, up to level 20, adds one more function."),
             QT_TRANSLATE_NOOP("FendorraGlossary", "Individual Function Practice: problems of one function only, so you can learn it before it "
             "turns up in the game."),
             QT_TRANSLATE_NOOP("FendorraGlossary", "Function Group Practice: problems of one type of function, for example the polynomial functions "
             "(Function Group 1) or the number-base functions (Function Group 6)."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "A good path: play level one.  Then practise the next function on its own under Individual "
             "Function Practice before you move up a level, and so on up to level 20."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "If you get stuck, a hint appears after the hint delay (see Hint Delay under the Settings "
             "menu).  After each answer the rule itself is shown.")}},
        {17, {QT_TRANSLATE_NOOP("FendorraGlossary", "Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an "
             "incorrect solution, the time bonus is set to zero and your score for that problem is cut in half.  "
             "For example, if you enter an incorrect solution the highest score you can then get on that problem "
             "is 50 points."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "BONUSES"),
             QT_TRANSLATE_NOOP("FendorraGlossary", "The TIME BONUS starts at about 25 and decreases until it reaches zero, or you enter an incorrect "
             "solution ."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "RANKS"),
             QT_TRANSLATE_NOOP("FendorraGlossary", "Every time you play a game, the computer remembers your score.  The scores for each level "
             "correspond to a rank.  For example, if you score 1230 in a ten-problem game of level 3 of the "
             "Fendorra Game, your rank for that game will be 'Quixelan.'  You also receive a rank for the average of your scores for "
             "each level of each of the games.  If you've played more than 10 games, the computer only uses the "
             "scores from your last 10 games to compute your average.")}},
        {18, {QT_TRANSLATE_NOOP("FendorraGlossary", "Functions are one of the most important ideas in mathematics.  In Fendorra you learn about them "
             "hands on: you see what a function does to numbers and work out its rule yourself."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "Working out a rule from its numbers is problem solving, and writing it as y = ... is the "
             "first step into algebra.")}},
        {20, {QT_TRANSLATE_NOOP("FendorraGlossary", "1. Practise a function under Individual Function Practice before you move up to the level that "
             "adds it."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "2. When a level seems easy, move up to the next level."), "",
             QT_TRANSLATE_NOOP("FendorraGlossary", "3. Play the Combat! version with a friend."), "", QT_TRANSLATE_NOOP("FendorraGlossary", "4. Keep practising.  Your scores will climb."), "",
             QT_TRANSLATE_NOOP("FendorraGlossary", "5. Try the time trial game under the Options menu."), "",
             QT_TRANSLATE_NOOP("FendorraGlossary", "6. Look for functional relationships in the numbers you see every day."), "",
             QT_TRANSLATE_NOOP("FendorraGlossary", "7. Pass the game on to your friends.")}},
        {21, {QT_TRANSLATE_NOOP("FendorraGlossary", "Combat! is a two-player, head-to-head version of the Fendorra game."), "",
             QT_TRANSLATE_NOOP("FendorraGlossary", "The \"Q Player\" presses the \"Q\" key and the \"P Player\" presses the \"P\" key when they know "
             "the answer."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "After buzzing in, a player has a short time to answer.  If that player answers wrong or runs "
             "out of time, the other player may steal the problem within the steal time."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "Click \"Skip Problem\" to skip a problem nobody can answer."), "",
             QT_TRANSLATE_NOOP("FendorraGlossary", "A correct answer is worth 1 point; for an incorrect answer one point is deducted."), "",
             QT_TRANSLATE_NOOP("FendorraGlossary", "The first player to reach 5 points wins.")}},
        // Two words of the rules that a player may not know: functions 15 to 20.
        {22, {QT_TRANSLATE_NOOP("FendorraGlossary", "We usually write numbers in base ten: each place is worth ten times the place to its right "
             "(ones, tens, hundreds)."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "In base three each place is worth three times the place to its right: ones, threes, nines.  "
             "Only the digits 0, 1 and 2 are used."),
             QT_TRANSLATE_NOOP("FendorraGlossary", "e.g. 5 in base three is 12: one three and two ones (3 + 2 = 5)."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "In base four the places are ones, fours and sixteens; in base five they are ones, fives and "
             "twenty-fives."),
             QT_TRANSLATE_NOOP("FendorraGlossary", "e.g. 9 in base four is 21 (two fours and one one).  9 in base five is 14 (one five and four "
             "ones).")}},
        {23, {QT_TRANSLATE_NOOP("FendorraGlossary", "The largest prime number that is not bigger than x is the first prime number you meet when you "
             "count down from x.  If x is a prime number itself, it is x."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "e.g. For x = 10 it is 7.  For x = 13 it is 13.  For x = 21 it is 19."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "It is not the largest prime factor of x: the largest prime factor of 10 is 5, but the largest "
             "prime number that is not bigger than 10 is 7.")}},
        // Words of the rules' hints and menus: "a and b are integers", "the largest factor of x
        // besides itself").
        {24, {QT_TRANSLATE_NOOP("FendorraGlossary", "The integers are the whole numbers: 0, the counting numbers 1, 2, 3, ... and the negative "
             "numbers -1, -2, -3, ...  An integer has no fraction and no decimal part."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "e.g. 7, 0 and -3 are integers.  1/2 and 2.5 are not."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "When a hint says \"y = ax + b, a and b are integers\", a and b are whole numbers such as 3 "
             "and -2, so y = 3x - 2 is such a function.")}},
        {25, {QT_TRANSLATE_NOOP("FendorraGlossary", "The largest factor of a number besides itself is the largest number, other than the number "
             "itself, that divides it evenly."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "e.g. The factors of 12 are 1, 2, 3, 4, 6 and 12.  Leave out 12 itself: the largest factor "
             "left is 6."),
             QT_TRANSLATE_NOOP("FendorraGlossary", "For 15 it is 5.  For a prime number such as 7 it is 1, because 1 and 7 are its only factors."),
             "", QT_TRANSLATE_NOOP("FendorraGlossary", "A quick way: divide the number by its smallest factor other than 1.  12 / 2 = 6 and "
             "15 / 3 = 5.")}},
    }, {16});
    // Returning a reference works here because book has static storage duration and lives until
    // the program ends.
    return book;
}

} // namespace zentaro
