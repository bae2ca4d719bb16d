/*
 * Holds the English words of the help screens, each marked with QT_TRANSLATE_NOOP under the
 * "HelpTexts" context so that translation tools collect it while the constant itself stays the
 * plain English literal. Short texts are exported as single constants. Long texts are kept as
 * arrays of paragraphs and put together by a joiner that passes every paragraph through a
 * caller-chosen Shown function (a catalogue lookup, or asWritten for English) before adding the
 * breaks. The English forms of the two long texts are built once and cached in function-local
 * statics. withEquationsKeptWhole then reworks finished UTF-8 text so a wrapping box cannot split
 * an equation.
 */
#include "help_texts.h"

#include <QtGlobal>

#include <regex>

namespace zentaro::help {

// QT_TRANSLATE_NOOP expands to its literal, so this pointer holds English; a translation appears
// only when a screen looks the same string up under the same context, so the text and the
// catalogue entry must match character for character.
const char* const kOverviewParagraphs = QT_TRANSLATE_NOOP(
    "HelpTexts",
    "Welcome to Zentaro - Math Edition.  Get ready to play an exciting math game that will challenge you, no "
    "matter how far you advance.  Prepare for a challenge!\n\n"
    "There are three games from which to choose.  There is a three-number game, a four-number game, and a "
    "five-number game.  Each of the games consists of four levels.  The higher the level, the more difficult the "
    "problems.  To make the games more challenging, levels three and four of the three-number and four-number "
    "problem games contain unsolvables.  These games contain no more than two unsolvable problems, or problems that "
    "cannot be solved with the numbers provided, per round.");

// The "\n\n" inside the literal gives an empty line between the two paragraphs, and it belongs to
// the translatable text, so a translator sees and keeps it.
const char* const kOverviewModes = QT_TRANSLATE_NOOP(
    "HelpTexts",
    "You can play the game in two different ways.  There is a time-trial mode, in which you answer as many problems "
    "as you can in the allotted time, and a ten-problem game, in which you must try to answer ten problems as "
    "quickly as possible.  The time-trial option seems to be more exciting and the ten-problem game is intended for "
    "people who don't like time limits.  You can select one of the two ways of playing in the Options menu.\n\n"
    "We recommend starting on level one of the three-number problems.  When you decide you need more of a "
    "challenge, move on to the next level.  Good luck!");

// The seven leading spaces and the trailing spaces are part of the catalogue key; trimming them
// here without updating translations makes the lookup miss and the English show instead.
const char* const kScoringText = QT_TRANSLATE_NOOP(
    "HelpTexts",
    "       Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an "
    "incorrect solution or use a hint, the time bonus is set to zero and your score for that problem is cut in "
    "half.  For example, if you enter an incorrect solution or use the first hint in a four-number problem, the "
    "highest score you can then get on that problem is 50 points.   ");

// Here a single "\n" starts a new line with no empty line between, unlike the "\n\n" used between
// paragraphs elsewhere.
const char* const kBonusesText = QT_TRANSLATE_NOOP(
    "HelpTexts",
    "       The TIME BONUS decreases until it reaches zero, or you enter an incorrect solution or take a hint.\n"
    "You can earn another bonus if you don't take any hints over the course of a time-trial game.  This bonus is "
    "20 percent of your score.");

const char* const kRanksText = QT_TRANSLATE_NOOP(
    "HelpTexts",
    "       Every time you play a game, the computer remembers your score.  The scores for each level correspond to "
    "a rank.  For example, if you score 1230 on Level 3 of the four-number problems, your rank for that game will "
    "be 'Quixelan.'  You also receive a rank for the average of your scores for each level of each of the games.  "
    "If you've played more than 10 games, the computer only uses the scores from your last 10 games to compute your "
    "average.");

// Shown above the list that whyPlayReasonList builds, as a separate text with its own catalogue
// entry.
const char* const kWhyPlayIntro = QT_TRANSLATE_NOOP(
    "HelpTexts",
    "There are many reasons to play Zentaro - Math Edition!  Here are just a few:");

// The array is a function-local static, built on the first call and kept for the program's life,
// so callers in other files can use it at any point of start-up without depending on static
// initialisation order.
const std::array<const char*, kWhyPlayReasonCount>& whyPlayReasons() {
    // More than kWhyPlayReasonCount initialisers fail to compile, while fewer leave the remaining
    // elements as null pointers, so the list and the count must stay the same length.
    static const std::array<const char*, kWhyPlayReasonCount> reasons = {
        QT_TRANSLATE_NOOP("HelpTexts", "12 levels ensure that you will always be challenged, no matter how smart you get!"),
        QT_TRANSLATE_NOOP("HelpTexts", "A virtually infinite number of problems are generated."),
        QT_TRANSLATE_NOOP("HelpTexts", "Unlimited hours of game play are available."),
        QT_TRANSLATE_NOOP("HelpTexts", "The game is extremely easy to learn - but impossible to master completely."),
        QT_TRANSLATE_NOOP("HelpTexts", "Teaches problem solving, factoring, pre-algebra, addition, subtraction, division, and multiplication."),
        QT_TRANSLATE_NOOP("HelpTexts", "Exciting one-on-one play is available!"),
        QT_TRANSLATE_NOOP("HelpTexts", "Teaches pre-algebra painlessly - without the player even being aware of it."),
        QT_TRANSLATE_NOOP("HelpTexts", "Hints are given - a valuable learning tool."),
        QT_TRANSLATE_NOOP("HelpTexts", "Strategy tips are given to boost learning."),
        QT_TRANSLATE_NOOP("HelpTexts", "Players will see their math scores zoom!  Typical improvement - scores double in a few sessions."),
    };
    return reasons;
}

// Copies the literal into a std::string with no lookup; having the Shown signature lets it serve
// as the default, so callers without a catalogue get the English.
std::string asWritten(const char* english) { return english; }

// Puts one reason on each line with a single '\n' and no empty lines; three reasons "a", "b", "c"
// give "a\nb\nc".
std::string whyPlayReasonList(Shown shown) {
    std::string list;
    for (const char* reason : whyPlayReasons()) {
        // The separator is decided by the output so far, so none goes before the first reason; if
        // shown returned an empty string for the first reason, the second would also get no break
        // before it.
        if (!list.empty()) list += '\n';
        // Each reason is looked up on its own, so the catalogue holds one entry per reason and the
        // line breaks never appear in a translatable string.
        list += shown(reason);
    }
    return list;
}

namespace {

// Every paragraph is one text for a translator; the texts below put them together.
const char* const kNoSolutionParagraphs[] = {
        QT_TRANSLATE_NOOP("HelpTexts",
            "Welcome to the 'No Solution' levels!  The 'No Solution' levels are levels three and four of the "
            "three-number and four-number problem games.  These levels have greater challenge because some of "
            "the problems have no solutions.  "),
        QT_TRANSLATE_NOOP("HelpTexts",
            "The 'No Solution' levels have a practical purpose; many problems in real life have no solution.  "
            "It's important to know this so you can move on to problems that are solvable.  It can actually be a "
            "harder skill to determine a problem has no solution than to solve a problem, as you may soon find "
            "out. "),
        QT_TRANSLATE_NOOP("HelpTexts",
            "Furthermore, these levels teach you that many times when it appears that a problem has no solution, "
            "it actually does.  By playing these levels you will greatly improve your ability to detect when a "
            "problem really has no solution."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "Also, playing these levels teaches valuable strategies.  There are no more than two unsolvable "
            "problems in any game.  Therefore, after you encounter two unsolvable problems you know the rest "
            "must be solvable."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "Good luck!"),
};

// Every sample below is checked by the help text tests: each equation must hold, and each
// puzzle "(a, b, c) = t" must be solved by the steps that follow it.
const char* const kGrandOverviewParagraphs[] = {
        QT_TRANSLATE_NOOP("HelpTexts",
            "Welcome!  Here is an explanation of the two types of games, the Multiple Choice Warm-up games and "
            "the Three, Four, and Five Number Puzzle games.  The Warm-up games get you ready for the Puzzle "
            "games.  Once you are ready, the Puzzle games will supply you thousands of hours of Math fun - and "
            "boost your math scores dramatically!"),
        QT_TRANSLATE_NOOP("HelpTexts",
            "There are three Warm-up games: Basic, Intermediate and Advanced.  If you are not sure of your easy "
            "adding, subtracting, multiplying and dividing, start with the Basic Warm-up game.  If you are "
            "already good at easy arithmetic, start with the Intermediate Warm-up game.  If you feel really "
            "confident, go straight to the Advanced Warm-up game."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "In the Basic Warm-up game, you first choose the operation you want to practise: addition, "
            "subtraction, multiplication or division.  Every problem of that game uses only the operation you "
            "chose.  For example, if you choose multiplication, you might see the problem 6 times 3 = ?  Under "
            "it are five purple squares with the choices 16, 17, 18, 19 or 20.  You click on the square with the "
            "right answer.  Here the solution is 18, because 6 x 3 = 18."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "In the Intermediate Warm-up game, a problem can use any one of the four operations, and part of the "
            "fun is finding out which one.  For example, you might see 6 ? 3 = ?, with the choices 9, 12, 16, 19 "
            "and 22.  Only one of them is right.  The solution is 9, by addition, because 6 + 3 = 9.  The other "
            "operations give numbers that are not on the list: 6 - 3 = 3, 6 x 3 = 18 and 6 / 3 = 2.  The first "
            "time you play this game, an interactive help screen shows you how it works."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "The Advanced Warm-up game is harder, because now you must find ALL of the correct answers, not just "
            "one.  For example, you might see 6 ? 3 = ?, with the choices 2, 3, 6, 9 and 18.  This time you must "
            "click on 2, 3, 9 and 18, because 6 / 3 = 2, 6 - 3 = 3, 6 + 3 = 9 and 6 x 3 = 18.  Only the 6 is "
            "wrong.  The first time you play this game, an interactive help screen shows you how it works too."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "The Warm-up games make you familiar with all four operations, so that you can use them quickly and "
            "without mistakes.  We suggest that you work your way up from the Basic game to the Intermediate "
            "game and then to the Advanced game before you start the Puzzle games."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "Puzzle Games"),
        QT_TRANSLATE_NOOP("HelpTexts",
            "In the Puzzle games you are given some numbers and an answer.  You must use ALL of the given "
            "numbers exactly ONCE, with addition, subtraction, multiplication or division, to make the answer.  "
            "You work one step at a time, and each step joins two numbers into a new number that you can use in "
            "the next step.  For example, in the problem (3, 4, 5) = 2 you are given 3, 4 and 5, and you must "
            "make 2.  First 3 + 4 = 7, and then 7 - 5 = 2.  Each of the numbers 3, 4 and 5 was used once, and "
            "the last step gave 2.  In the game you click on a number, then on a sign, then on another number.  "
            "The first time you play a Puzzle game, an interactive help screen walks you through a sample "
            "problem."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "The Three Number Puzzles are the easiest, the Four Number Puzzles are harder, and the Five Number "
            "Puzzles are the hardest.  We recommend that you start with three numbers.  When three numbers start "
            "to feel easy, move on to four numbers, and later to five."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "Each Puzzle game has four levels of difficulty.  Level 1 is the easiest, and the higher the level, "
            "the more difficult the problems.  At levels 3 and 4 of the Three and Four Number games, a few "
            "problems cannot be solved at all.  When you are sure that a problem has no solution, click on the "
            "UNSOLVABLE button."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "Both kinds of games, the Warm-ups and the Puzzles, can be played in two modes.  The first is the "
            "\"Ten Problem\" mode.  You get ten problems, and you try to solve all of them as quickly as you "
            "can.  There is no time limit, so this is a good way to start.  Every problem you solve is worth up "
            "to 100 points, plus a time bonus for being quick."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "The second mode is the Time Trial.  You solve as many problems as you can before the time runs out: "
            "two and a half minutes in the Three Number game, four minutes in the Four and Five Number games, "
            "and one minute in the Warm-ups.  Most players start with the Ten Problem mode, and once they know "
            "the game well, they like the Time Trial best.  You choose the mode in the Options menu."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "Playing Time Trials brings dramatic improvement.  Players often double their scores in less than "
            "one hour of play.  So start playing, watch your scores climb, and have fun!"),
};

// Each tip's lines are broken by hand: the text box is made as wide as the longest line.
const char* const kTipParagraphs[] = {
        QT_TRANSLATE_NOOP("HelpTexts",
            "++ Try factoring the answer - that is, find the product of two numbers that equal the\n"
            "answer.  Then try to make those two numbers out of the given numbers.  For example,\n"
            "in the problem (1, 4, 5) = 25, the answer 25 is 5 x 5 = 25.  You already have one 5,\n"
            "so make the other 5 out of the 1 and the 4: first 1 + 4 = 5, then 5 x 5 = 25.\n"
            "In one line, (1 + 4) x 5 = 25.  Here are some answers and ways to factor them:\n"
            "          15 = 3 x 5          15 = 1 x 15\n"
            "          20 = 4 x 5          20 = 2 x 10          20 = 1 x 20\n"
            "          12 = 3 x 4          12 = 2 x 6            12 = 1 x 12\n"
            "Some numbers cannot be factored into two smaller numbers, because the only way to\n"
            "make them by multiplying is 1 times the number itself.  They are called prime numbers.\n"
            "The prime numbers up to 25 are 2, 3, 5, 7, 11, 13, 17, 19 and 23.  When the answer\n"
            "is a prime number, look for a sum or a difference in the last step instead of a\n"
            "product.  For example, 11 is a prime number, so in the problem (2, 3, 4) = 11, try to\n"
            "end with a sum: 2 x 4 = 8, and then 8 + 3 = 11."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "++ Pair up the given numbers and look at their differences.  Two pairs that each\n"
            "give 1 can be added to make 2.  For example, in the problem (3, 4, 9, 10) = 2,\n"
            "4 - 3 = 1, 10 - 9 = 1, and then 1 + 1 = 2.  The numbers of a pair do not have to be\n"
            "next to each other.  In the problem (2, 4, 6, 15) = 15, pair the 15 with the 2 and\n"
            "the 6 with the 4: 15 - 2 = 13, 6 - 4 = 2, and then 13 + 2 = 15."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "++ Look for two numbers whose product is close to the answer.  Then use the other\n"
            "numbers to make up the difference.  For example, in the problem (1, 4, 6, 11) = 50,\n"
            "4 x 11 = 44, which is only 6 less than 50, because 50 - 44 = 6.  The numbers you still\n"
            "have, 6 and 1, can make 6: 6 x 1 = 6.  Then 6 + 44 = 50.  The closer the product is\n"
            "to the answer, the less you have left to make with the other numbers."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "++ Make the given numbers simpler.  Sometimes two of the numbers can be joined into\n"
            "a small, friendly number first.  For example, in the problem (5, 9, 18) = 7, you can\n"
            "see that 18 / 9 = 2.  Now the problem is much easier: it becomes (5, 2) = 7, and\n"
            "5 + 2 = 7.  Two numbers that are the same are also worth a look, because one divided\n"
            "by the other is always 1, and a first step can make such a pair.  In the problem\n"
            "(2, 5, 7, 9) = 10, first 7 - 2 = 5, then 5 / 5 = 1, so the problem becomes\n"
            "(1, 9) = 10, and 1 + 9 = 10."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "++ 'Cast out' a number.  Take one of the given numbers away, and do the same thing\n"
            "to the answer.  For example, in the problem (3, 5, 8) = 43, cast out the 3 by taking\n"
            "3 away from the answer as well: 43 - 3 = 40.  The problem becomes (5, 8) = 40, which\n"
            "is easy: 5 x 8 = 40.  Now put the 3 back in: 40 + 3 = 43.  You can also cast out a\n"
            "number by adding it to the answer, or by multiplying or dividing the answer by it."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "++ Use the Hint Delay in the Settings menu to plan your time.  The hint delay is the\n"
            "number of seconds before a hint is offered, so it is also a good way to decide how\n"
            "long you want to spend on each problem.  Remember that in a Time Trial you earn a\n"
            "bonus of 20 percent of your score if you finish without taking any hints.  For a\n"
            "score of 1000, the bonus is 200 points, and 1000 + 200 = 1200.  A hint costs you the\n"
            "whole bonus, and most hints also cost half of the points of that problem (only the\n"
            "first hint at level 1 of the Three Number game is free), so think twice before you\n"
            "take one.\n"
            "If you want to try every problem on your own, choose \"No Hint\"."),
        QT_TRANSLATE_NOOP("HelpTexts",
            "++ In a Time Trial, do not take a hint on what you think is the last problem.  Once the\n"
            "timer runs out, you still have as much time as you need to finish the problem you are\n"
            "working on.  A hint would cost you the 20 percent no-hint bonus for the whole game,\n"
            "and at most levels half of the points of that problem as well.  Take your time, think\n"
            "it through, and solve it on your own!"),
};

// Taking a reference to an array lets N come from the array's own length, so adding a paragraph to
// one of the arrays needs no other change; a plain pointer will not bind here.
template <std::size_t N>
std::string joined(const char* const (&paragraphs)[N], Shown shown) {
    std::string text;
    for (const char* paragraph : paragraphs) {
        // "\n\n" between paragraphs leaves one empty line; as with the reason list, nothing goes
        // before the first paragraph, and an empty first result from shown drops the next
        // separator.
        if (!text.empty()) text += "\n\n";
        // Translation happens per paragraph and before joining, so each catalogue entry is exactly
        // one array element and the separators stay outside the translator's text.
        text += shown(paragraph);
    }
    return text;
}

} // namespace

// Five paragraphs give four empty lines between them and none at either end.
std::string noSolutionText(Shown shown) { return joined(kNoSolutionParagraphs, shown); }

// "Puzzle Games" is a paragraph of its own, so it appears as a separate line with an empty line
// above and below it.
std::string grandOverviewText(Shown shown) { return joined(kGrandOverviewParagraphs, shown); }

// The English text is built once on the first call and the reference stays valid until the program
// ends; since it uses asWritten it never holds a translation, and screens that need one call the
// Shown overload.
const std::string& grandOverviewText() {
    static const std::string text = grandOverviewText(asWritten);
    return text;
}

// Two blank lines above the first tip and a line break after the last.
std::string tipsText(Shown shown) { return " \n \n" + joined(kTipParagraphs, shown) + "\n"; }

// Same caching as the English overview: built once through asWritten, so the cached string carries
// the leading and trailing breaks added by tipsText.
const std::string& tipsText() {
    static const std::string text = tipsText(asWritten);
    return text;
}

// Copies text to out piece by piece: the run before each equation unchanged, then the equation
// with its spaces replaced, and finally the tail. For "then 7 - 5 = 2." the match is "7 - 5 = 2",
// written as 7, NBSP, '-', joiner, NBSP, 5, NBSP, '=', NBSP, 2, and the full stop is copied as it
// is. At least one operator is required, so a lone number such as "25" is left alone.
std::string withEquationsKeptWhole(const std::string& text) {
    // A term is a number, "?", or a parenthesised list "(3, 4, 5)"; an equation is terms
    // joined by " op " with op one of + - x / ? = or "times".
    static const std::regex equation(
        R"((?:\(\d+(?:, \d+)+\)|\(?(?:\d+|\?)\)?)(?: (?:[-+x/?=]|times) (?:\(\d+(?:, \d+)+\)|\(?(?:\d+|\?)\)?))+)");
    // Both marks are added as raw UTF-8 byte sequences, so the input must be UTF-8 for the result
    // to be valid; the pattern itself is ASCII and matches bytes.
    static const std::string kNoBreakSpace = "\xC2\xA0";
    static const std::string kWordJoiner = "\xE2\x81\xA0";
    std::string out;
    // done is the byte offset up to which text has already been copied to out.
    std::size_t done = 0;
    // The static regex is compiled only once; the iterator yields non-overlapping matches from
    // left to right, so each byte of text falls in at most one match.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), equation); it != std::sregex_iterator(); ++it) {
        // position(0) counts bytes from text.begin(), and because matches come in order, at is
        // never below done, so at - done is the length of the untouched run before this match.
        const std::size_t at = static_cast<std::size_t>(it->position(0));
        out.append(text, done, at - done);
        for (char c : it->str()) {
            if (c == ' ') {
                // Every space inside the match becomes non-breaking, including those after the
                // commas of a list, so "(3, 4, 5) = 2" stays on one line as a whole.
                out += kNoBreakSpace;
            } else {
                // Every other byte is copied unchanged, digits, brackets, operator signs and the
                // letters of "times" alike.
                out += c;
                // A line may still break after a hyphen-minus, even before a non-breaking space.
                if (c == '-') out += kWordJoiner;
            }
        }
        // Moves past the match so the next run, or the final tail, starts just after this
        // equation.
        done = at + static_cast<std::size_t>(it->length(0));
    }
    // Copies whatever follows the last match; when nothing matched, done is still 0 and out is an
    // exact copy of text.
    out.append(text, done, std::string::npos);
    return out;
}

} // namespace zentaro::help
