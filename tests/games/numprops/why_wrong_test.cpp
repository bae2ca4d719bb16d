#include "games/numprops/why_wrong.h"

#include "generator.h"
#include "games/numprops/level_table.h"
#include "games/numprops/riddle_file.h"
#include "test_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace zentaro;

namespace {

// Wrong picks of riddles and the reason each gets from its riddle's own conditions.
struct ReasonCase {
    zentaro::riddlegen::RiddleConditions riddle;
    int answer;
    int chosen;
    const char* line;
};

void expectReasons(std::initializer_list<ReasonCase> cases) {
    for (const ReasonCase& t : cases) {
        EXPECT_EQ(riddleConditionsWhyNot(t.riddle, t.answer, t.chosen), t.line)
            << zentaro::riddlegen::formatConditionsLine(1, t.riddle) << " / " << t.chosen;
    }
}

zentaro::riddlegen::RiddleConditions riddleIn(const char* language, zentaro::riddlegen::Frame frame,
                                              std::vector<zentaro::riddlegen::Condition> conditions) {
    zentaro::riddlegen::RiddleConditions riddle{frame, std::move(conditions)};
    riddle.language = language;
    return riddle;
}

} // namespace

// Levels one and two: a wrong property box says why in the glossary's words, in the running
// language; a language without its own words speaks English.
TEST(WhyWrong, PropertyBoxes) {
    const struct {
        const char* language;
        int n;
        PropertyBox box;
        const char* line;
    } cases[] = {
        {"en", 51, PropertyBox::Prime, "51 = 3 x 17, so 51 is not a prime number."},
        {"en", 28, PropertyBox::Odd, "28 is even, so it is not odd."},
        {"en", 27, PropertyBox::Even, "27 is odd, so it is not even."},
        {"en", 1, PropertyBox::Prime, "1 is not a prime number: it does not have exactly two factors."},
        {"en", 1, PropertyBox::Composite, "1 is not a composite number: it does not have more than two factors."},
        {"en", 13, PropertyBox::Composite, "13 has only two factors, 1 and 13, so it is not a composite number."},
        {"en", 12, PropertyBox::Square, "12 is not a square number: 3 x 3 = 9 and 4 x 4 = 16."},
        {"en", 12, PropertyBox::Cube, "12 is not a cube number: 2 x 2 x 2 = 8 and 3 x 3 x 3 = 27."},
        {"en", 99, PropertyBox::Square, "99 is not a square number: 9 x 9 = 81 and 10 x 10 = 100."},
        {"en", 64, PropertyBox::Square, ""},
        {"en", 64, PropertyBox::Cube, ""},
        {"en", 97, PropertyBox::Prime, ""},
        {"de", 28, PropertyBox::Odd, "28 ist gerade, also ist sie nicht ungerade."},
        {"de", 21, PropertyBox::Prime, "21 = 3 x 7, also ist 21 keine Primzahl."},
        {"es", 7, PropertyBox::Even, "7 es impar, así que no es par."},
        {"es", 12, PropertyBox::Square, "12 no es un cuadrado perfecto: 3 x 3 = 9 y 4 x 4 = 16."},
        {"es", 64, PropertyBox::Cube, ""},
        {"fr", 28, PropertyBox::Odd, "28 is even, so it is not odd."},
    };
    for (const auto& c : cases) EXPECT_EQ(propertyWhyWrong(c.n, c.box, c.language), c.line) << c.language << " " << c.n;
    EXPECT_EQ(propertyWhyWrong(28, PropertyBox::Odd), "28 is even, so it is not odd.");  // English by default
}

// Riddles: the first condition read from the text that the picked number breaks; a riddle
// whose conditions cannot be read (statements, offsets) names its answer instead.
TEST(WhyWrong, Riddles) {
    const struct {
        const char* text;
        int answer;
        int chosen;
        const char* line;
    } cases[] = {
        {"I am the largest odd non-prime number between 5 and 20.", 15, 18, "18 is even, so it is not odd."},
        {"I am the largest odd non-prime number between 5 and 20.", 15, 17,
         "17 is a prime number, so it is not a non-prime number."},
        {"I am the largest odd non-prime number between 5 and 20.", 15, 21, "21 is not between 5 and 20."},
        // Fits every condition but is not the largest.
        {"I am the largest odd non-prime number between 5 and 20.", 15, 9, "The answer is 15."},
        {"I am bigger than 10 but smaller than 15. My ones digit is double my tens digit.", 12, 18,
         "18 is not less than 15."},
        {"I am bigger than 10 but smaller than 15. My ones digit is double my tens digit.", 12, 9,
         "9 is not greater than 10."},
        {"I am a two-digit prime number. I am less than 20.", 11, 51, "51 = 3 x 17, so 51 is not a prime number."},
        {"I am a two-digit prime number. I am less than 20.", 11, 7, "7 has one digit, so it is not a two-digit number."},
        {"I am a composite number between 40 and 55 that leaves a remainder of 5 when divided by 9.", 50, 47,
         "47 has only two factors, 1 and 47, so it is not a composite number."},
        {"I am a composite number between 40 and 55 that leaves a remainder of 5 when divided by 9.", 50, 48,
         "48 / 9 = 5 with a remainder of 3, not 5."},
        {"I am a factor of 42. My tens digit times 4 is my ones digit.", 14, 16,
         "16 is not a factor of 42: 42 / 16 = 2 with a remainder of 10."},
        {"I am a non-prime number between 80 and 95 whose digits add up to 11.", 92, 84,
         "The digits of 84 add up to 8 + 4 = 12, not 11."},
        {"I am the first number whose tens digit is 2.", 20, 30, "The tens digit of 30 is 3, not 2."},
        {"I am the largest odd number between 35 and 50 that is a multiple of 5.", 45, 43,
         "43 is not a multiple of 5: 43 / 5 = 8 with a remainder of 3."},
        // Offsets and statements are not sizes: "8 less than", "9 more than 4 times 4".
        {"I am 8 less than the square of 9.", 73, 70, "The answer is 73."},
        {"I am 9 more than 4 times 4.", 25, 20, "The answer is 25."},
        {"I am the sum of 3 and 2.", 5, 6, "The answer is 5."},
        {"Double me and you get 14.", 7, 8, "Double 8 is 16, not 14."},
        {"If you cut me in half, you get 3.", 6, 7, "Half of 7 is 3 and a half, not 3."},
        {"Multiply me by 3 and you get 18.", 6, 5, "5 x 3 = 15, not 18."},
        {"4 times me is 20.", 5, 6, "4 x 6 = 24, not 20."},
        {"Add 14 to me and you get 17.", 3, 4, "4 + 14 = 18, not 17."},
        {"If you take 1 away from me, you get 4.", 5, 0, "You cannot take 1 away from 0 and get 4."},
        {"Take 4 away from 11 and you get me.", 7, 8, "The answer is 7."},
        {"I am bigger than 11 but smaller than 25. I am 8 less than a square number.", 17, 30,
         "30 is not less than 25."},
    };
    for (const auto& c : cases) EXPECT_EQ(riddleWhyWrong(c.text, c.answer, c.chosen), c.line) << c.text << " / " << c.chosen;
}

// Every condition read from a riddle is one the riddle really sets: each number a player can
// pick (0..99) that meets the riddle's own conditions (the generator's, without "smallest" or
// "largest") meets it too. So no line ever blames a number for a condition the riddle lacks.
// The committed conditions file is the generator's own (the generator's tests hold it to that),
// so this reads it rather than running the generator a second time.
TEST(WhyWrong, ReadingsAreTheRiddlesOwnConditions) {
    using namespace zentaro::riddlegen;
    const RiddleLoadResult loaded = loadRiddleTable(zentaro::testing::committedRiddleFolder() / kRiddleFileName);
    ASSERT_TRUE(loaded.loaded);
    int riddles_with_readings = 0;
    for (int k = 1; k <= loaded.table.size(); ++k) {
        const RiddleRecord& r = loaded.table.records[static_cast<std::size_t>(k - 1)];
        const RiddleConditions* own = loaded.table.conditionsOf(k);
        ASSERT_NE(own, nullptr) << "record " << k << " has no conditions beside it";
        const auto read = readRiddleConditions(r.text, r.answer);
        if (!read.empty()) ++riddles_with_readings;
        for (int n = 0; n <= 99; ++n) {
            bool meets_all = true;
            for (const Condition& c : own->conditions) meets_all = meets_all && truthOf(c, n) == Truth::Yes;
            if (!meets_all) continue;
            for (const RiddleCondition& c : read) EXPECT_TRUE(c.heldBy(n)) << r.text << " / " << c.phrase << " / " << n;
        }
    }
    // The reading covers the riddles built from describing words, sizes and clauses.
    EXPECT_GT(riddles_with_readings, 500);
}

// From a riddle's own conditions: the first one the pick breaks, in words a child follows, or
// for "the smallest"/"the largest" the number that fits better. A pick a child may read either
// way (is 0 even?) gets no line from them, so the screen falls back to the text's reading.
TEST(WhyWrong, FromTheRiddlesOwnConditions) {
    using namespace zentaro::riddlegen;
    const auto c = [](Kind kind, int a = 0, int b = 0, int cc = 0, int d = 0, int e = 0) {
        return makeCondition(kind, a, b, cc, d, e);
    };
    expectReasons({
        {{Frame::Sentences, {c(Kind::Even), c(Kind::LessThan, 30), c(Kind::MultipleOf, 7)}}, 14, 21, "21 is odd, and the number is even."},
        {{Frame::Sentences, {c(Kind::Even), c(Kind::LessThan, 30), c(Kind::MultipleOf, 7)}}, 14, 16,
         "16 is not a multiple of 7: 16 / 7 = 2 with a remainder of 2."},
        {{Frame::Sentences, {c(Kind::Even), c(Kind::LessThan, 30), c(Kind::MultipleOf, 7)}}, 14, 42, "42 is not less than 30."},
        {{Frame::Smallest, {c(Kind::Odd), c(Kind::GreaterThan, 10), c(Kind::MultipleOf, 5)}}, 15, 25,
         "25 fits, but 15 is smaller and fits too."},
        {{Frame::Largest, {c(Kind::Prime), c(Kind::LessThan, 20)}}, 19, 17, "17 fits, but 19 is larger and fits too."},
        {{Frame::Largest, {c(Kind::Prime), c(Kind::LessThan, 20)}}, 19, 15, "15 = 3 x 5, so 15 is not a prime number."},
        {{Frame::Sentences, {c(Kind::MoreThanOneOf, 3, int(Family::SquareNumber)), c(Kind::Odd)}}, 19, 21,
         "21 - 3 = 18, and 18 is not a square number."},
        {{Frame::Sentences, {c(Kind::Remainder, 9, 5), c(Kind::Composite)}}, 50, 48, "48 / 9 = 5 with a remainder of 3, not 5."},
        {{Frame::Sentences, {c(Kind::DigitSumIsOneOf, int(Family::PrimeNumber)), c(Kind::TensDigit, 4)}}, 41, 40,
         "The digits of 40 add up to 4 + 0 = 4, and 4 is not a prime number."},
        {{Frame::Sentences, {c(Kind::TwoSteps, 2, 3, int(Family::SquareNumber))}}, 3, 4,
         "Double 4 is 8, then 8 + 3 = 11, and 11 is not a square number."},
        {{Frame::Statement, {c(Kind::TwoStepsGive, 0, -2, 5)}}, 14, 9, "9 is odd, so it cannot be halved."},
        {{Frame::Statement, {c(Kind::SumOf, 3, 2)}}, 5, 6, "3 + 2 = 5, not 6."},
        {{Frame::Statement, {c(Kind::OffsetFromProduct, -1, 3, 4)}}, 11, 10, "4 x 3 = 12, and 12 - 1 = 11, not 10."},
        {{Frame::Statement, {c(Kind::TakeAwayGives, 6, 2)}}, 8, 3, "You cannot take 6 away from 3 and get 2."},
        {{Frame::Sentences, {c(Kind::TwoDigit), c(Kind::ProductOfTwoPrimes), c(Kind::LessThan, 16)}}, 14, 12,
         "12 = 2 x 6, and 6 is not a prime number."},
        {{Frame::Statement, {c(Kind::ConsecutiveRun, 2, int(RunType::Odd), int(RunOp::Sum), 1, 36)}}, 19, 21,
         "19 and 21 add up to 40, not 36."},
        {{Frame::Statement, {c(Kind::ConsecutiveRun, 2, int(RunType::Odd), int(RunOp::Sum), 1, 36)}}, 19, 8,
         "8 is even, and the numbers are odd."},
        {{Frame::Sentences, {c(Kind::SwapDigits, -54), c(Kind::OnesDigit, 3)}}, 93, 52,
         "Swap the digits of 52 and you get 25, 27 smaller, not 54 smaller."},
        {{Frame::Sentences, {c(Kind::DigitRelation, int(DigitLink::TensTimesOnes), 4), c(Kind::DigitsAlike, 1)}}, 82, 24,
         "In 24 the tens digit is 2 and the ones digit is 4: 2 is not 4 times 4."},
        {{Frame::Sentences, {c(Kind::ProductOfConsecutive), c(Kind::TensDigit, 9)}}, 90, 87,
         "87 is not the product of two consecutive numbers: 8 x 9 = 72 and 9 x 10 = 90."},
        {{Frame::Sentences, {c(Kind::TwoDigit), c(Kind::LessThan, 16)}}, 14, 7, "7 has one digit, and the number has two."},
        // 0 is even to a teacher, not to every child: no line from the conditions.
        {{Frame::Smallest, {c(Kind::Even)}}, 2, 0, ""},
        {{Frame::Smallest, {c(Kind::Even)}}, 2, 2, ""},
        {{Frame::Statement, {c(Kind::MultiplyGives, 9999, 9)}}, 0, -5, ""},
        {{Frame::Statement, {c(Kind::MultiplyGives, 9999, 9)}}, 0, 1000000, ""},
    });
    // With no conditions, or none that says why, the text is read as before.
    const RiddleConditions even{Frame::Smallest, {c(Kind::Even)}};
    EXPECT_EQ(riddleWhyWrong(&even, "I am the smallest even number.", 2, 0), "The answer is 2.");
    EXPECT_EQ(riddleWhyWrong(nullptr, "I am a two-digit prime number. I am less than 20.", 11, 51),
              "51 = 3 x 17, so 51 is not a prime number.");
    EXPECT_EQ(riddleConditionBroken(&even, "I am the smallest even number.", 2, 3), "3 is odd, and the number is even.");
}

// A German riddle's wrong picks get their reasons in German, from the same conditions; the
// German file's conditions say so.
TEST(WhyWrong, GermanRiddlesGetGermanReasons) {
    using namespace zentaro::riddlegen;
    const auto c = [](Kind kind, int a = 0, int b = 0, int cc = 0) { return makeCondition(kind, a, b, cc); };
    const auto german = [](Frame frame, std::vector<Condition> conditions) { return riddleIn("de", frame, std::move(conditions)); };
    expectReasons({
        {german(Frame::Sentences, {c(Kind::Even), c(Kind::LessThan, 30), c(Kind::MultipleOf, 7)}), 14, 21,
         "21 ist ungerade, und die Zahl ist gerade."},
        {german(Frame::Sentences, {c(Kind::Even), c(Kind::LessThan, 30), c(Kind::MultipleOf, 7)}), 14, 16,
         "16 ist kein Vielfaches von 7: 16 : 7 = 2 Rest 2."},
        {german(Frame::Smallest, {c(Kind::Odd), c(Kind::GreaterThan, 10), c(Kind::MultipleOf, 5)}), 15, 25,
         "25 passt, aber 15 ist kleiner und passt auch."},
        {german(Frame::Largest, {c(Kind::Prime), c(Kind::LessThan, 20)}), 19, 15, "15 = 3 x 5, also ist 15 keine Primzahl."},
        {german(Frame::Sentences, {c(Kind::DigitSumIsOneOf, int(Family::PrimeNumber)), c(Kind::TensDigit, 4)}), 41, 40,
         "Die Quersumme von 40 ist 4 + 0 = 4, und 4 ist keine Primzahl."},
        {german(Frame::Sentences, {c(Kind::TwoSteps, 2, 3, int(Family::SquareNumber))}), 3, 4,
         "Das Doppelte von 4 ist 8, dann 8 + 3 = 11, und 11 ist keine Quadratzahl."},
        {german(Frame::Statement, {c(Kind::TakeAwayGives, 6, 2)}), 8, 3, "Du kannst 6 nicht von 3 wegnehmen und 2 bekommen."},
        {german(Frame::Sentences, {c(Kind::SwapDigits, -54), c(Kind::OnesDigit, 3)}), 93, 52,
         "Vertauschst du die Ziffern von 52, bekommst du 25, um 27 kleiner, nicht um 54 kleiner."},
        {german(Frame::Sentences, {c(Kind::DigitRelation, int(DigitLink::TensTimesOnes), 4), c(Kind::DigitsAlike, 1)}), 82, 24,
         "In 24 ist die Zehnerziffer 2 und die Einerziffer 4: 2 ist nicht das 4-Fache von 4."},
    });
    // No reason from the conditions: German words are not read as English ones.
    const RiddleConditions even = german(Frame::Smallest, {c(Kind::Even)});
    EXPECT_EQ(riddleWhyWrong(&even, "Ich bin die kleinste gerade Zahl.", 2, 0), "Die Antwort ist 2.");

    const RiddleLoadResult loaded = loadRiddleTableWithFallback(zentaro::testing::committedRiddleFolder(), "de");
    ASSERT_TRUE(loaded.loaded) << loaded.message;
    ASSERT_NE(loaded.table.conditionsOf(1), nullptr);
    EXPECT_EQ(loaded.table.conditionsOf(1)->language, "de");
    EXPECT_EQ(loadRiddleTableWithFallback(zentaro::testing::committedRiddleFolder(), "pseudo").table.conditionsOf(1)->language, "en");
}

// A Spanish riddle's wrong picks get their reasons in Spanish, spoken to the child as "tú".
TEST(WhyWrong, SpanishRiddlesGetSpanishReasons) {
    using namespace zentaro::riddlegen;
    const auto c = [](Kind kind, int a = 0, int b = 0, int cc = 0, int d = 0, int e = 0) {
        return makeCondition(kind, a, b, cc, d, e);
    };
    const auto spanish = [](Frame frame, std::vector<Condition> conditions) { return riddleIn("es", frame, std::move(conditions)); };
    expectReasons({
        {spanish(Frame::Sentences, {c(Kind::Even), c(Kind::LessThan, 30), c(Kind::MultipleOf, 7)}), 14, 21,
         "21 es impar, y el número es par."},
        {spanish(Frame::Sentences, {c(Kind::Even), c(Kind::LessThan, 30), c(Kind::MultipleOf, 7)}), 14, 16,
         "16 no es múltiplo de 7: 16 : 7 = 2 y sobran 2."},
        {spanish(Frame::Sentences, {c(Kind::Even), c(Kind::LessThan, 30), c(Kind::MultipleOf, 7)}), 14, 42, "42 no es menor que 30."},
        {spanish(Frame::Smallest, {c(Kind::Odd), c(Kind::GreaterThan, 10), c(Kind::MultipleOf, 5)}), 15, 25,
         "25 encaja, pero 15 es más pequeño y también encaja."},
        {spanish(Frame::Largest, {c(Kind::Prime), c(Kind::LessThan, 20)}), 19, 17, "17 encaja, pero 19 es más grande y también encaja."},
        {spanish(Frame::Largest, {c(Kind::Prime), c(Kind::LessThan, 20)}), 19, 15, "15 = 3 x 5, así que 15 no es un número primo."},
        {spanish(Frame::Sentences, {c(Kind::MoreThanOneOf, 3, int(Family::SquareNumber)), c(Kind::Odd)}), 19, 21,
         "21 - 3 = 18, y 18 no es un cuadrado perfecto."},
        // One left over is said in the singular.
        {spanish(Frame::Sentences, {c(Kind::Remainder, 9, 5), c(Kind::Composite)}), 50, 46, "46 : 9 = 5 y sobra 1, no 5."},
        {spanish(Frame::Sentences, {c(Kind::FactorCount, 3)}), 4, 12, "12 tiene 6 divisores, no 3."},
        {spanish(Frame::Sentences, {c(Kind::DigitSumIsOneOf, int(Family::PrimeNumber)), c(Kind::TensDigit, 4)}), 41, 40,
         "Las cifras de 40 suman 4 + 0 = 4, y 4 no es un número primo."},
        {spanish(Frame::Sentences, {c(Kind::TwoSteps, 2, 3, int(Family::SquareNumber))}), 3, 4,
         "El doble de 4 es 8, luego 8 + 3 = 11, y 11 no es un cuadrado perfecto."},
        {spanish(Frame::Statement, {c(Kind::TwoStepsGive, 0, -2, 5)}), 14, 9, "9 es impar, así que no puedes partirlo por la mitad."},
        {spanish(Frame::Statement, {c(Kind::HalfOfMe, 3)}), 6, 7, "La mitad de 7 es 3 y medio, no 3."},
        {spanish(Frame::Statement, {c(Kind::TakeAwayGives, 6, 2)}), 8, 3, "No puedes quitarle 6 a 3 y obtener 2."},
        {spanish(Frame::Statement, {c(Kind::ConsecutiveRun, 2, int(RunType::Odd), int(RunOp::Sum), 1, 36)}), 19, 21,
         "19 y 21 suman 40, no 36."},
        {spanish(Frame::Sentences, {c(Kind::SwapDigits, -54), c(Kind::OnesDigit, 3)}), 93, 52,
         "Si intercambias las cifras de 52, obtienes 25, 27 menos, no 54 menos."},
        {spanish(Frame::Sentences, {c(Kind::DigitRelation, int(DigitLink::TensTimesOnes), 4), c(Kind::DigitsAlike, 1)}), 82, 24,
         "En 24, la cifra de las decenas es 2 y la de las unidades es 4: 2 no es 4 veces 4."},
        {spanish(Frame::Sentences, {c(Kind::ProductOfConsecutive), c(Kind::TensDigit, 9)}), 90, 87,
         "87 no es el producto de dos números consecutivos: 8 x 9 = 72 y 9 x 10 = 90."},
        {spanish(Frame::Statement, {c(Kind::PlaceValue, 1, 4)}), 14, 15, "1 decena y 4 unidades son 14, no 15."},
    });
    // No reason from the conditions: Spanish words are not read as English ones.
    const RiddleConditions even = spanish(Frame::Smallest, {c(Kind::Even)});
    EXPECT_EQ(riddleWhyWrong(&even, "Soy el número par más pequeño.", 2, 0), "La respuesta es 2.");
    // A condition with no line of its own quotes its sentence (in English while there are no
    // Spanish riddle words).
    const std::string quoted = riddleConditionsWhyNot(spanish(Frame::Sentences, {c(Kind::ProductOfTwoPrimes)}), 6, 7);
    EXPECT_EQ(quoted.rfind("7 no encaja: «", 0), 0u) << quoted;
    EXPECT_GT(quoted.size(), std::string("7 no encaja: «»").size()) << quoted;
    EXPECT_EQ(quoted.substr(quoted.size() - std::string("»").size()), "»") << quoted;
}

// Every wrong pick of every committed riddle, read as a German or a Spanish riddle, gets its
// reason in that language: no line is left in English, and every number is put in its place.
TEST(WhyWrong, EveryReasonIsSaidInEachLanguage) {
    const RiddleLoadResult loaded = loadRiddleTable(zentaro::testing::committedRiddleFolder() / kRiddleFileName);
    ASSERT_TRUE(loaded.loaded) << loaded.message;
    long lines = 0;
    for (int k = 1; k <= loaded.table.size(); ++k) {
        const int answer = loaded.table.records[static_cast<std::size_t>(k - 1)].answer;
        ASSERT_NE(loaded.table.conditionsOf(k), nullptr) << k;
        const zentaro::riddlegen::RiddleConditions& english = *loaded.table.conditionsOf(k);
        for (const char* language : {"de", "es"}) {
            zentaro::riddlegen::RiddleConditions other = english;
            other.language = language;
            for (int chosen = 0; chosen <= 99; ++chosen) {
                const std::string line = riddleConditionsWhyNot(other, answer, chosen);
                if (line.empty()) continue;
                ++lines;
                EXPECT_NE(line, riddleConditionsWhyNot(english, answer, chosen)) << language << " / record " << k << " / " << chosen;
                EXPECT_EQ(line.find('%'), std::string::npos) << line;
            }
        }
    }
    EXPECT_GT(lines, 0);
}

// Every level, on the committed riddle file and its conditions: of all wrong picks (each number
// of the level's answer range but the answer, for each riddle the level draws), at least nine in
// ten get a specific reason rather than "The answer is N.". Levels one and two ask for property
// boxes, and every wrong box has its line. The figures before (reading the text) are printed
// beside for the notes.
TEST(WhyWrong, NineInTenWrongPicksGetAReasonAtEveryLevel) {
    const RiddleLoadResult loaded = loadRiddleTable(zentaro::testing::committedRiddleFolder() / kRiddleFileName);
    ASSERT_TRUE(loaded.loaded) << loaded.message;
    const RiddleTable& table = loaded.table;
    // Levels that draw from the same records with the same answers count the same picks.
    std::map<int, std::array<long, 3>> by_range;
    for (const PropertiesLevel& level : propertiesLevels()) {
        auto [counted, fresh] = by_range.try_emplace(level.draw_range, std::array<long, 3>{});
        auto& [picks, before, after] = counted->second;
        if (fresh && level.problem == PropertiesProblemKind::ClassifyNumber) {
            for (int n = 1; n <= 99; ++n) {
                for (int box = 0; box < 6; ++box) {
                    if (propertyWhyWrong(n, static_cast<PropertyBox>(box)).empty()) continue;  // a right box
                    ++picks, ++before, ++after;
                }
            }
        } else if (fresh) {
            const int records = std::min(level.draw_range, table.size());
            int largest = 0;
            for (const auto& band : zentaro::riddlegen::kBands) {
                if (band.records_end == level.draw_range) largest = band.largest_answer;
            }
            ASSERT_GT(largest, 0) << level.level;
            for (int k = 1; k <= records; ++k) {
                const RiddleRecord& r = table.records[static_cast<std::size_t>(k - 1)];
                const std::string fallback = "The answer is " + std::to_string(r.answer) + ".";
                // Before: the conditions read from the text (read once; a pick gets the first it breaks).
                const std::vector<RiddleCondition> read = readRiddleConditions(r.text, r.answer);
                for (int chosen = 0; chosen <= largest; ++chosen) {
                    if (chosen == r.answer) continue;
                    ++picks;
                    before += std::any_of(read.begin(), read.end(), [chosen](const RiddleCondition& c) { return !c.heldBy(chosen); });
                    after += riddleWhyWrong(table.conditionsOf(k), r.text, r.answer, chosen) != fallback;
                }
            }
        }
        ASSERT_GT(picks, 0);
        std::printf("level %d: %ld wrong picks, a reason for %.1f %% before, %.1f %% now\n", level.level, picks,
                    100.0 * double(before) / double(picks), 100.0 * double(after) / double(picks));
        EXPECT_GE(10 * after, 9 * picks) << "level " << level.level;
    }
}
