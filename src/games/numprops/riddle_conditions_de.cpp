// The riddles in German: the same conditions and wordings as the English, in the words a
// primary-school teacher uses ("Ich bin ...", Quersumme, Zehner und Einer, Vielfaches).
#include "games/numprops/riddle_conditions.h"

#include <cstdlib>

namespace zentaro::riddlegen {

namespace {
// Gives the decimal text of n through std::to_string, so a negative value keeps its minus sign.
// Callers that want only the size of a signed offset pass std::abs first, as offsetWords and the
// OffsetFrom cases do.
std::string num(int n) { return std::to_string(n); }

// "eine Quadratzahl" as subject or object; `genitive` gives "einer Quadratzahl".
std::string family(Family f, bool genitive = false) {
    // The article is chosen once and put only before the three one-word families. The two square
    // families carry their own article, "das Quadrat" or "dem Quadrat", because that noun changes
    // differently under the flag.
    const std::string a = genitive ? "einer " : "eine ";
    switch (f) {
    case Family::SquareNumber: return a + "Quadratzahl";
    case Family::CubeNumber: return a + "Kubikzahl";
    case Family::PrimeNumber: return a + "Primzahl";
    case Family::SquareOfOdd: return genitive ? "dem Quadrat einer ungeraden Zahl" : "das Quadrat einer ungeraden Zahl";
    case Family::SquareOfEven: return genitive ? "dem Quadrat einer geraden Zahl" : "das Quadrat einer geraden Zahl";
    }
    // Reached only for a value outside Family, which the int overload below can pass in; the
    // caller then gets an empty phrase.
    return "";
}
// Condition keeps its parameters as plain ints: b for MoreThanOneOf and LessThanOneOf, a for
// SwapGivesOneOf and DigitSumIsOneOf, c for TwoSteps. This overload casts them before the words
// are chosen.
std::string family(int f, bool genitive = false) { return family(static_cast<Family>(f), genitive); }

// Uppercases only an ASCII first letter. That covers the phrases it is given here ("eine
// Quadratzahl", "das Quadrat ...", "zwei aufeinanderfolgende ...", "zähle 3 dazu"); a string
// opening with an umlaut or a digit comes back unchanged.
std::string capitalized(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// Half of me is "eine ungerade Zahl"; "einer ungeraden Zahl" after "das Doppelte".
std::string halfWords(int property, bool genitive) {
    // property follows HalfIs's parameter: 0 odd, 1 even, 2 prime. Primzahl has no adjective, so
    // it is handled first. For the other two the flag adds the ending "n", so 0 with the flag
    // gives "einer ungeraden Zahl".
    if (property == 2) return genitive ? "einer Primzahl" : "eine Primzahl";
    const std::string adjective = property == 0 ? "ungerade" : "gerade";
    return genitive ? "einer " + adjective + "n Zahl" : "eine " + adjective + " Zahl";
}

// After "In" or "Vor" the plural takes the form "Jahren"; only k == 1 reads "1 Jahr".
std::string years(int k) { return num(k) + (k == 1 ? " Jahr" : " Jahren"); }
// The verb agrees with how many are left, and it has a space on both sides so callers can put it
// between a count and "übrig": "3 bleiben übrig", but "1 bleibt übrig".
std::string left(int k) { return k == 1 ? " bleibt " : " bleiben "; }

// "zwei aufeinanderfolgende ungerade Zahlen" (as subject or object) or, after "von", "zwei
// aufeinanderfolgenden ungeraden Zahlen".
std::string runWords(const Condition& c, bool dative) {
    // The flag adds "n" to every adjective of the phrase, so count 3 with RunType::Even and the
    // flag gives "drei aufeinanderfolgenden geraden Zahlen". Any count other than 2 reads "drei",
    // and counting numbers get no adjective of their own.
    const std::string n = dative ? "n" : "";
    const auto type = static_cast<RunType>(c.b);
    const std::string kind = type == RunType::Odd ? "ungerade" + n + " Zahlen" : type == RunType::Even ? "gerade" + n + " Zahlen" : "Zahlen";
    return std::string(c.a == 2 ? "zwei" : "drei") + " aufeinanderfolgende" + n + " " + kind;
}

// Two numbers take the comparative: place 0 is "kleinere" and any other place "größere". Three
// numbers map place 0, place 1 and anything else to smallest, middle and largest.
std::string placeWord(int count, int place) {
    if (count == 2) return place == 0 ? "kleinere" : "größere";
    return place == 0 ? "kleinste" : place == 1 ? "mittlere" : "größte";
}

// "Verdopple mich, dann zähle 3 dazu": two steps in the order they are done.
std::string stepThen(int offset) {
    // The sign picks the verb and only the size is shown, so -4 reads "nimm 4 weg" and an offset
    // of 0 reads "zähle 0 dazu".
    return offset >= 0 ? "zähle " + num(offset) + " dazu" : "nimm " + num(-offset) + " weg";
}
std::string twoStepsWords(const Condition& c) {
    // Multiplier 0 means halving, as in the TwoSteps parameters. 2 has a verb of its own, and any
    // other multiplier is said as "Nimm mich mal 3". Example a=2, b=3: "Verdopple mich, dann zähle
    // 3 dazu".
    const std::string first = c.a == 0 ? "Halbiere mich" : c.a == 2 ? "Verdopple mich" : "Nimm mich mal " + num(c.a);
    return first + ", dann " + stepThen(c.b);
}
// After "wenn du": "mich verdoppelst und dann 3 dazuzählst"; `me` is "mich" or "sie".
std::string twoStepsIf(const Condition& c, const std::string& me = "mich") {
    // Picks the verbs as twoStepsWords does, but in the verb-last order that a "wenn" clause
    // needs. relativeClause passes "sie" so the object points back to "die Zahl". Example a=3,
    // b=-2: "mich mit 3 malnimmst und dann 2 wegnimmst".
    const std::string first = c.a == 0 ? me + " halbierst" : c.a == 2 ? me + " verdoppelst" : me + " mit " + num(c.a) + " malnimmst";
    return first + " und dann " + (c.b >= 0 ? num(c.b) + " dazuzählst" : num(-c.b) + " wegnimmst");
}

std::string offsetWords(int signedOffset) {
    // Opens a comparison whose word depends on the sign: 5 gives "um 5 größer als " and -5 gives
    // "um 5 kleiner als ". The trailing space lets the compared phrase follow directly.
    return "um " + num(std::abs(signedOffset)) + (signedOffset >= 0 ? " größer als " : " kleiner als ");
}

std::string digitWord(bool tens) { return tens ? "Zehnerziffer" : "Einerziffer"; }

std::vector<std::string> digitLinkSentences(const Condition& c) {
    // tensFirst holds when the tens digit is the larger side of the link, and big names that
    // digit, so one set of sentences serves all four links. Example: OnesMoreThanTens with b=3
    // gives "Meine Einerziffer ist um 3 größer als meine Zehnerziffer."
    const auto link = static_cast<DigitLink>(c.a);
    const bool tensFirst = link == DigitLink::TensTimesOnes || link == DigitLink::TensMoreThanOnes;
    const std::string big = digitWord(tensFirst), small = digitWord(!tensFirst);
    if (link == DigitLink::TensTimesOnes || link == DigitLink::OnesTimesTens) {
        // A factor of 2 is said as "das Doppelte" or "verdoppelt" rather than "2-mal so groß";
        // each link gets exactly two wordings.
        if (c.b == 2) {
            return {"Meine " + big + " ist das Doppelte meiner " + small + ".",
                    "Meine " + small + " verdoppelt ergibt meine " + big + "."};
        }
        return {"Meine " + big + " ist " + num(c.b) + "-mal so groß wie meine " + small + ".",
                "Meine " + small + " mal " + num(c.b) + " ergibt meine " + big + "."};
    }
    return {"Meine " + big + " ist um " + num(c.b) + " größer als meine " + small + ".",
            "Meine " + small + " ist um " + num(c.b) + " kleiner als meine " + big + "."};
}

std::string digitLinkClause(const Condition& c) {
    // Uses the same mapping as digitLinkSentences, as a single "deren" clause. TensTimesOnes with
    // b=2 gives "deren Zehnerziffer doppelt so groß wie die Einerziffer ist".
    const auto link = static_cast<DigitLink>(c.a);
    const bool tensFirst = link == DigitLink::TensTimesOnes || link == DigitLink::TensMoreThanOnes;
    const std::string big = digitWord(tensFirst), small = digitWord(!tensFirst);
    if (link == DigitLink::TensTimesOnes || link == DigitLink::OnesTimesTens) {
        const std::string times = c.b == 2 ? "doppelt" : num(c.b) + "-mal";
        return "deren " + big + " " + times + " so groß wie die " + small + " ist";
    }
    return "deren " + big + " um " + num(c.b) + " größer als die " + small + " ist";
}

// Holds the German sentence wordings of each condition, listed in the order that v picks from.
// Kinds with no case here return an empty list and get their one sentence from sentenceForms.
std::vector<std::string> forms(const Condition& c) {
    const std::string A = num(c.a), B = num(c.b), C = num(c.c);
    switch (c.kind) {
    case Kind::LessThan:
        return {"Ich bin kleiner als " + A + ".", "Ich bin weniger als " + A + ".", "Beim Zählen komme ich vor " + A + ".",
                "Ich bin unter " + A + ".", "Ich liege unter " + A + ".", "Ich erreiche die " + A + " nicht.",
                "Ich bin nicht so groß wie " + A + "."};
    case Kind::GreaterThan:
        return {"Ich bin größer als " + A + ".", A + " ist kleiner als ich.", "Beim Zählen komme ich nach " + A + ".",
                "Ich bin über " + A + ".", "Ich liege über " + A + ".", "Ich bin mehr als " + A + "."};
    case Kind::Between:
        return {"Ich bin zwischen " + A + " und " + B + ".", "Ich bin größer als " + A + ", aber kleiner als " + B + ".",
                "Ich bin mehr als " + A + " und weniger als " + B + ".", "Ich liege irgendwo zwischen " + A + " und " + B + "."};
    case Kind::FactorOf:
        return {"Ich bin ein Teiler von " + A + ".", "Ich passe genau in " + A + " hinein.", A + " ist ein Vielfaches von mir.",
                A + " Kinder bilden Teams so groß wie ich, und keiner bleibt übrig."};
    case Kind::HasFactor:
        return {"Ich habe " + A + " als Teiler.", A + " ist einer meiner Teiler.", A + " ist ein Teiler von mir.",
                "Durch " + A + " bin ich teilbar.", "Man kann mich in Teams zu je " + A + " teilen, und keiner bleibt übrig."};
    case Kind::Remainder:
        // Remainder with a=5, b=3 reads "Wenn du mich durch 5 teilst, ist der Rest 3." In the
        // stories, left(c.b) makes the verb agree, so b=1 reads "1 bleibt übrig".
        return {"Wenn du mich durch " + A + " teilst, ist der Rest " + B + ".",
                "Teile mich durch " + A + ", dann bleibt der Rest " + B + ".",
                "Teilst du mich durch " + A + ", bekommst du den Rest " + B + ".",
                // Stories say the same without the word "Rest".
                "Ein Bäcker packt mich in Schachteln zu je " + A + ", und " + B + left(c.b) + "übrig.",
                "Lege mich in Gruppen zu je " + A + ", dann" + left(c.b) + B + " übrig.",
                "Verteilst du mich gerecht an " + A + " Kinder, dann" + left(c.b) + B + " übrig."};
    case Kind::FactorCount:
        return {"Ich habe genau " + A + " Teiler.", "Ich habe " + A + " Teiler, nicht mehr und nicht weniger.",
                "Genau " + A + " Zahlen sind Teiler von mir."};
    case Kind::DigitSum:
        return {"Meine Quersumme ist " + A + ".", "Die Summe meiner Ziffern ist " + A + ".",
                "Addiere meine Ziffern, dann bekommst du " + A + ".", "Meine beiden Ziffern ergeben zusammen " + A + "."};
    case Kind::DigitProduct:
        return {"Das Produkt meiner Ziffern ist " + A + ".", "Multipliziere meine Ziffern: Du bekommst " + A + ".",
                "Meine Ziffern malgenommen ergeben " + A + "."};
    case Kind::DigitDifference:
        return {"Meine Ziffern liegen " + A + " auseinander.", "Meine Ziffern unterscheiden sich um " + A + ".",
                "Nimm meine kleinere Ziffer von der größeren weg, dann bekommst du " + A + "."};
    case Kind::MoreThanOneOf: {
        // For these two kinds the family is stored in b. capitalized lets the family phrase open
        // the fourth wording: a=3 with SquareNumber gives "Eine Quadratzahl plus 3 ergibt mich."
        const std::string f = family(c.b);
        return {"Ich bin um " + A + " größer als " + f + ".", "Nimm " + A + " von mir weg, dann bekommst du " + f + ".",
                "Wenn du " + A + " von mir wegnimmst, bekommst du " + f + ".", capitalized(f) + " plus " + A + " ergibt mich."};
    }
    case Kind::LessThanOneOf: {
        const std::string f = family(c.b);
        return {"Ich bin um " + A + " kleiner als " + f + ".", "Zähle " + A + " zu mir dazu, dann bekommst du " + f + ".",
                "Wenn du " + A + " zu mir dazuzählst, bekommst du " + f + ".", capitalized(f) + " minus " + A + " ergibt mich."};
    }
    case Kind::DistanceFrom:
        // "zur" treats the point as "die Zahl". The number-line wording says "Schritt" only for a
        // distance of 1.
        return {"Mein Abstand zur " + A + " ist " + B + ".", "Ich bin " + B + " von " + A + " entfernt.",
                "Auf dem Zahlenstrahl bin ich " + B + (c.b == 1 ? " Schritt" : " Schritte") + " von " + A + " entfernt."};
    case Kind::SameDistance:
        return {"Ich bin von " + A + " genauso weit entfernt wie von " + B + ".", "Ich bin genau in der Mitte zwischen " + A + " und " + B + ".",
                "Ich bin gleich weit von " + A + " und von " + B + " entfernt."};
    case Kind::ProductOfConsecutive:
        return {"Ich bin das Produkt von zwei aufeinanderfolgenden Zahlen.",
                "Nimm zwei aufeinanderfolgende Zahlen miteinander mal, dann kannst du mich bekommen."};
    case Kind::SumOfConsecutiveSquares:
        return {"Ich bin die Summe von zwei aufeinanderfolgenden Quadratzahlen.",
                "Zähle zwei aufeinanderfolgende Quadratzahlen zusammen, dann kannst du mich bekommen."};
    case Kind::SumOfThreeConsecutive:
        return {"Ich bin die Summe von drei aufeinanderfolgenden Zahlen.",
                "Zähle drei aufeinanderfolgende Zahlen zusammen, dann kannst du mich bekommen."};
    case Kind::ProductOfTwoPrimes:
        return {"Ich bin das Produkt von zwei verschiedenen Primzahlen.",
                "Nimm zwei verschiedene Primzahlen miteinander mal, dann kannst du mich bekommen."};
    case Kind::SquareOfPrime: return {"Ich bin das Quadrat einer Primzahl.", "Ich bin eine Primzahl mal sich selbst."};
    case Kind::MultipleOf:
        return {"Ich bin ein Vielfaches von " + A + ".", "Ich bin in der " + A + "er-Reihe.",
                "Beim Zählen in " + A + "er-Schritten sagst du mich.",
                "Ein Bäcker packt mich in Schachteln zu je " + A + ", und nichts bleibt übrig.",
                "Verteilst du mich gerecht an " + A + " Kinder, dann bleibt nichts übrig."};
    case Kind::HalfIs:
        return {"Die Hälfte von mir ist " + halfWords(c.a, false) + ".", "Ich bin das Doppelte " + halfWords(c.a, true) + ".",
                "Ich bin zweimal " + halfWords(c.a, false) + ".",
                "Teile mich gerecht zwischen zwei Freunden, dann bekommt jeder " + halfWords(c.a, false) + "."};
    // A tens digit of 1 is said in words, "Ich habe einen Zehner."; any other digit stays a
    // numeral.
    case Kind::TensDigit: return {"Meine Zehnerziffer ist " + A + ".", "Ich habe " + (c.a == 1 ? std::string("einen") : A) + " Zehner."};
    case Kind::OnesDigit:
        return {"Meine Einerziffer ist " + A + ".", "Meine letzte Ziffer ist " + A + ".", "Ich ende auf " + A + ".",
                "Ich ende mit der Ziffer " + A + "."};
    case Kind::DigitRelation: return digitLinkSentences(c);
    case Kind::SameBothWays:
        return {"Rückwärts gelesen bleibe ich gleich.", "Meine Ziffern bleiben rückwärts gelesen gleich."};
    case Kind::SumOf:
        return {"Ich bin die Summe von " + A + " und " + B + ".", "Ich bin " + A + " plus " + B + ".",
                "Zähle " + A + " und " + B + " zusammen, dann bekommst du mich.",
                "Starte bei " + A + " und zähle " + B + " weiter. Du landest bei mir.",
                "Ein Team hat " + A + " Kinder und das andere " + B + ". Ich bin die Zahl aller Kinder."};
    case Kind::DifferenceOf:
        return {"Ich bin " + A + " minus " + B + ".", "Nimm " + B + " von " + A + " weg, dann bekommst du mich.",
                "Ich bin, was übrig bleibt, wenn du " + B + " von " + A + " wegnimmst.",
                "Starte bei " + A + " und zähle " + B + " zurück. Du landest bei mir.",
                "Ein Film dauert " + A + " Minuten. Nach " + B + " Minuten bin ich die Zahl der Minuten, die noch kommen."};
    case Kind::ProductOf:
        // The factors are said as b times a. For a=6, b=4 the wordings read "4 mal 6" and "4
        // Reihen mit je 6 Plättchen", which both mean 24.
        return {"Ich bin das Produkt von " + B + " und " + A + ".", "Ich bin " + B + " mal " + A + ".",
                "Nimm " + B + " mal " + A + ", dann bekommst du mich.",
                "Lege " + B + " Reihen mit je " + A + " Plättchen. Ich bin die Zahl aller Plättchen."};
    case Kind::RemainderOf:
        return {"Ich bin der Rest, wenn du " + A + " durch " + B + " teilst.", "Teile " + A + " durch " + B + ", dann bin ich der Rest.",
                "Verteile " + A + " Bonbons gerecht an " + B + " Kinder. Ich bin die Zahl der Bonbons, die übrig bleiben.",
                "Packe " + A + " Eier in Schachteln zu je " + B + ". Ich bin die Zahl der Eier, die übrig bleiben."};
    case Kind::AddGives:
        return {"Wenn du " + A + " zu mir dazuzählst, bekommst du " + B + ".", "Zähle " + A + " zu mir dazu, dann bekommst du " + B + ".",
                B + " ist um " + A + " größer als ich.", "Zähle " + A + " zu mir dazu. Du bekommst " + B + ".",
                "In " + years(c.a) + " wird Sam " + B + ". Ich bin sein Alter heute."};
    case Kind::TakeAwayGives:
        return {"Wenn du " + A + " von mir wegnimmst, bekommst du " + B + ".", "Nimm " + A + " von mir weg, dann bekommst du " + B + ".",
                B + " ist um " + A + " kleiner als ich.", "Nimm " + A + " von mir weg. Du bekommst " + B + ".",
                "Mia liest " + A + (c.a == 1 ? " Seite" : " Seiten") + " ihres Buches, und " + B + (c.b == 1 ? " Seite ist" : " Seiten sind") +
                    " noch übrig. Ich bin die Zahl aller Seiten."};
    case Kind::MultiplyGives:
        // MultiplyGives with a=3, b=21 reads "Wenn du mich mit 3 malnimmst, bekommst du 21."; the
        // story casts the answer, 7, as the price of one pen.
        return {"Wenn du mich mit " + A + " malnimmst, bekommst du " + B + ".", "Nimm mich mal " + A + ", dann bekommst du " + B + ".",
                A + " mal ich ist " + B + ".", "Nimm mich " + A + "-mal. Das ergibt " + B + ".",
                A + " Stifte kosten " + B + " Cent. Ich bin der Preis von einem Stift, in Cent."};
    case Kind::SquareOf:
        return {"Ich bin das Quadrat von " + A + ".", "Ich bin " + A + " mal " + A + ".", "Ich bin " + A + " mit sich selbst malgenommen."};
    case Kind::CubeOf: return {"Ich bin die Kubikzahl von " + A + ".", "Ich bin " + A + " mal " + A + " mal " + A + "."};
    case Kind::OffsetFromProduct: {
        // The factors are b and c, and c is said first. a=5, b=4, c=3 gives "Ich bin um 5 größer
        // als das Produkt von 3 und 4." and "Rechne erst 3 mal 4, dann zähle 5 dazu." A negative a
        // turns every wording into taking away and the chair story into broken chairs, with "ist"
        // only for a == -1.
        const std::string k = num(std::abs(c.a));
        const std::string product = C + " mal " + B;
        // The product comes first, said so in words: "erst ... dann".
        const std::string step = c.a >= 0 ? "zähle " + k + " dazu" : "nimm " + k + " weg";
        return {"Ich bin " + offsetWords(c.a) + "das Produkt von " + C + " und " + B + ".",
                "Rechne erst " + product + ", dann " + step + ". Das bin ich.",
                product + (c.a >= 0 ? " ist um " + k + " kleiner als ich." : " ist um " + k + " größer als ich."),
                "Rechne " + product + " aus. Dann " + step + ", und du hast mich.",
                "Beginne mit " + product + ". " + capitalized(step) + ", dann hast du mich.",
                c.a >= 0 ? "Ein Saal hat " + C + " Reihen mit je " + B + " Stühlen und hinten " + k + " mehr. Ich bin die Zahl aller Stühle."
                         : "Ein Saal hat " + C + " Reihen mit je " + B + " Stühlen, aber " + k + (c.a == -1 ? " ist" : " sind") +
                               " kaputt. Ich bin die Zahl der heilen Stühle."};
    }
    case Kind::OffsetFromPower: {
        const std::string k = num(std::abs(c.a));
        // A power c of 2 is spelled as a square and any other value as a cube. a=-1, b=5, c=2
        // gives "Ich bin um 1 kleiner als das Quadrat von 5."
        const std::string power = c.c == 2 ? B + " mal " + B : B + " mal " + B + " mal " + B;
        const std::string step = c.a >= 0 ? "zähle " + k + " dazu" : "nimm " + k + " weg";
        return {"Ich bin " + offsetWords(c.a) + (c.c == 2 ? "das Quadrat von " : "die Kubikzahl von ") + B + ".",
                "Rechne erst " + power + ", dann " + step + ". Das bin ich.",
                power + (c.a >= 0 ? " ist um " + k + " kleiner als ich." : " ist um " + k + " größer als ich."),
                "Rechne " + power + " aus. Dann " + step + ", und du hast mich."};
    }
    case Kind::ConsecutiveRun: {
        // The parameters are a count, b RunType, c RunOp, d place and e result. a=2, b=Odd, c=Sum,
        // d=1, e=24 (11 and 13) gives "Ich bin die größere von zwei aufeinanderfolgenden ungeraden
        // Zahlen mit der Summe 24."
        const bool sum = static_cast<RunOp>(c.c) == RunOp::Sum;
        const std::string with = sum ? " mit der Summe " + num(c.e) : " mit dem Produkt " + num(c.e);
        const std::string place = placeWord(c.a, c.d);
        return {"Ich bin die " + place + " von " + runWords(c, true) + with + ".",
                "Nimm " + runWords(c, false) + with + ". Ich bin die " + place + " davon.",
                capitalized(runWords(c, false)) + (sum ? " ergeben zusammen " : " ergeben malgenommen ") + num(c.e) + ". Ich bin die " +
                    place + " davon."};
    }
    case Kind::NonConsecutiveRun:
        // Three numbers a apart that add up to c, with the place in b. a=2, b=0, c=15 (3, 5, 7)
        // reads "Drei Zahlen wachsen immer um 2 und ergeben zusammen 15. Ich bin die kleinste."
        return {"Drei Zahlen wachsen immer um " + A + " und ergeben zusammen " + C + ". Ich bin die " + placeWord(3, c.b) + ".",
                "Nimm drei Zahlen, die immer um " + A + " wachsen und zusammen " + C + " ergeben. Ich bin die " + placeWord(3, c.b) + "."};
    case Kind::HalfOfMe:
        return {"Die Hälfte von mir ist " + A + ".", "Ich bin das Doppelte von " + A + ".", "Wenn du mich halbierst, bekommst du " + A + ".",
                "Teile mich gerecht zwischen zwei Freunden. Jeder bekommt " + A + "."};
    case Kind::DoubleOfMe:
        return {"Verdopple mich, dann bekommst du " + A + ".", "Ich bin die Hälfte von " + A + ".",
                "Wenn du mich verdoppelst, bekommst du " + A + ".", "Verdopple mich. Du bekommst " + A + ".",
                "Zwei Freunde bekommen gleich viele Bonbons, zusammen " + A + ". Ich bin die Zahl für jeden."};
    case Kind::SwapDigits: {
        // The sign of a picks growing or shrinking, and only the size is shown: a=27 gives
        // "Vertausche meine Ziffern: Ich wachse um 27."
        const std::string by = num(std::abs(c.a));
        return c.a > 0 ? std::vector<std::string>{"Vertausche meine Ziffern: Ich wachse um " + by + ".",
                                                  "Wenn du meine beiden Ziffern vertauschst, bekommst du eine um " + by + " größere Zahl."}
                       : std::vector<std::string>{"Vertausche meine Ziffern: Ich schrumpfe um " + by + ".",
                                                  "Wenn du meine beiden Ziffern vertauschst, bekommst du eine um " + by + " kleinere Zahl."};
    }
    case Kind::SwapGivesOneOf: {
        const std::string f = family(c.a);
        return {"Vertausche meine Ziffern, dann bekommst du " + f + ".", "Wenn du meine beiden Ziffern vertauschst, bekommst du " + f + "."};
    }
    case Kind::DigitsAlike: {
        const std::string which = c.a == 0 ? "ungerade" : "gerade";
        return {"Beide meiner Ziffern sind " + which + ".", "Meine Ziffern sind beide " + which + "."};
    }
    case Kind::DigitSumIsOneOf: {
        const std::string f = family(c.a);
        return {"Meine Quersumme ist " + f + ".", "Die Summe meiner Ziffern ist " + f + "."};
    }
    case Kind::TimesDigitSum:
        return {"Ich bin " + A + "-mal so groß wie meine Quersumme.", "Addiere meine Ziffern, nimm das mal " + A + ": Das bin ich."};
    case Kind::TwoSteps: {
        const std::string f = family(c.c);
        return {twoStepsWords(c) + ": Du bekommst " + f + ".", "Wenn du " + twoStepsIf(c) + ", bekommst du " + f + "."};
    }
    case Kind::TwoStepsGive: {
        // The fourth wording is a story chosen by the multiplier. Doubling tells of marbles.
        // Tripling tells of teams with teachers when b is positive, and otherwise of boxes with
        // broken eggs. Every other multiplier gets the half-age story. An offset of 0 goes to the
        // losing branch. Example a=2, b=3, c=41 (answer 19): "Tom verdoppelt seine Murmeln und
        // gewinnt dann 3 dazu. Jetzt hat er 41."
        const int k = std::abs(c.b);
        const std::string K = num(k);
        std::string story;
        if (c.a == 2) {
            story = "Tom verdoppelt seine Murmeln und " + (c.b > 0 ? "gewinnt dann " + K + " dazu" : "verliert dann " + K) +
                    ". Jetzt hat er " + C + ". Ich bin die Zahl, die er vorher hatte.";
        } else if (c.a == 3) {
            story = c.b > 0 ? "Drei gleich große Teams kommen mit " + K + (k == 1 ? " Lehrerin" : " Lehrerinnen") + ". Das sind " + C +
                                  " Leute. Ich bin die Größe eines Teams."
                            : "Drei Schachteln haben gleich viele Eier. " + K + (k == 1 ? " geht" : " gehen") + " kaputt, und " + C +
                                  " bleiben übrig. Ich bin die Zahl der Eier in einer Schachtel.";
        } else {
            story = "Sams Schwester ist halb so alt wie er. " + (c.b > 0 ? "In " + years(k) + " ist sie " : "Vor " + years(k) + " war sie ") + C +
                    ". Ich bin Sams Alter.";
        }
        // The third wording repeats the first verb of twoStepsWords, followed by "und" where
        // twoStepsWords has ", dann".
        return {twoStepsWords(c) + ". Du bekommst " + C + ".", "Wenn du " + twoStepsIf(c) + ", bekommst du " + C + ".",
                (c.a == 0 ? "Halbiere mich" : c.a == 2 ? "Verdopple mich" : "Nimm mich mal " + A) + " und " + stepThen(c.b) + ". Das ergibt " +
                    C + ".",
                story};
    }
    // PlaceValue with a=1, b=4 reads "Ich habe einen Zehner und 4 Einer." and "Ich bestehe aus
    // einem Zehner und 4 Einern."; other counts stay numerals.
    case Kind::PlaceValue:
        // One ten or one one in words, as a child says it: "einen Zehner und 4 Einer".
        return {"Ich habe " + (c.a == 1 ? std::string("einen") : A) + " Zehner und " + (c.b == 1 ? std::string("einen") : B) + " Einer.",
                "Ich bestehe aus " + (c.a == 1 ? std::string("einem Zehner und ") : A + " Zehnern und ") +
                    (c.b == 1 ? std::string("einem Einer.") : B + " Einern."),
                "Meine Zehnerziffer ist " + A + " und meine Einerziffer ist " + B + "."};
    case Kind::CountingNumber: return {"Ich bin eine Zählzahl."};
    case Kind::OneDigit: return {"Ich bin eine einstellige Zahl.", "Ich habe nur eine Ziffer.", "Man schreibt mich mit einer Ziffer."};
    case Kind::TwoDigit: return {"Ich bin eine zweistellige Zahl.", "Ich habe zwei Ziffern.", "Um mich zu schreiben, brauchst du zwei Ziffern."};
    // Odd, Even, Prime, Composite, NonPrime, Square and Cube have no case above, so they reach the
    // empty return.
    default: break;
    }
    // A describing word alone: "Ich bin eine ungerade Zahl."
    return {};
}

// The adjective a describing word gives before "Zahl" (feminine, after "eine" or "die"); the
// kinds that name a number of their own ("Primzahl") give none.
std::string adjective(Kind kind) {
    // Prime, Square, Cube and CountingNumber give the empty string. noun() supplies the first
    // three, and CountingNumber is left with plain "Zahl".
    switch (kind) {
    case Kind::Odd: return "ungerade";
    case Kind::Even: return "gerade";
    case Kind::Composite: return "zusammengesetzte";
    case Kind::NonPrime: return "nicht prime";
    case Kind::OneDigit: return "einstellige";
    case Kind::TwoDigit: return "zweistellige";
    default: return "";
    }
}

std::string noun(const std::vector<Condition>& describing) {
    // The first Prime, Square or Cube in describing decides the noun, and later ones are not said.
    // With none of them the noun is "Zahl".
    for (const Condition& c : describing) {
        if (c.kind == Kind::Prime) return "Primzahl";
        if (c.kind == Kind::Square) return "Quadratzahl";
        if (c.kind == Kind::Cube) return "Kubikzahl";
    }
    return "Zahl";
}

class GermanWords final : public RiddleWords {
public:
    std::string_view code() const override { return "de"; }
    // Size phrases have no verb, so they can sit inside a noun group ("unter 20", "zwischen 10 und
    // 20"). Every other kind gives an empty string.
    std::string sizePhrase(const Condition& c) const override {
        switch (c.kind) {
        case Kind::LessThan: return "unter " + num(c.a);
        case Kind::GreaterThan: return "über " + num(c.a);
        case Kind::Between: return "zwischen " + num(c.a) + " und " + num(c.b);
        default: return "";
        }
    }
    // A relative clause after "Zahl": "die ... ist", or "deren ..." for what belongs to it.
    std::string relativeClause(const Condition& c) const override {
        // Describing and size conditions become clauses too: Odd gives "die eine ungerade Zahl
        // ist" and LessThan 20 gives "die unter 20 liegt". Statements have no clause and give an
        // empty string.
        switch (roleOf(c.kind)) {
        case Role::Describing: return "die " + withArticle(nounGroup({c}, c.kind == Kind::CountingNumber, {})) + " ist";
        case Role::Size: return "die " + sizePhrase(c) + " liegt";
        case Role::Statement: return "";
        case Role::Clause: break;
        }
        const std::string A = num(c.a), B = num(c.b);
        switch (c.kind) {
        case Kind::FactorOf: return "die ein Teiler von " + A + " ist";
        case Kind::HasFactor: return "die " + A + " als Teiler hat";
        case Kind::Remainder: return "die beim Teilen durch " + A + " den Rest " + B + " lässt";
        case Kind::FactorCount: return "die genau " + A + " Teiler hat";
        case Kind::DigitSum: return "deren Quersumme " + A + " ist";
        case Kind::DigitProduct: return "deren Ziffern malgenommen " + A + " ergeben";
        case Kind::DigitDifference: return "deren Ziffern " + A + " auseinanderliegen";
        case Kind::MoreThanOneOf:
        case Kind::LessThanOneOf:
            // Both kinds go through offsetWords, with LessThanOneOf's offset negated. a=2 with
            // SquareNumber then reads "die um 2 kleiner als eine Quadratzahl ist".
            return "die " + offsetWords(c.kind == Kind::MoreThanOneOf ? c.a : -c.a) + family(c.b) + " ist";
        case Kind::DistanceFrom: return "deren Abstand zur " + A + " genau " + B + " ist";
        case Kind::SameDistance: return "die von " + A + " genauso weit entfernt ist wie von " + B;
        case Kind::ProductOfConsecutive: return "die das Produkt von zwei aufeinanderfolgenden Zahlen ist";
        case Kind::SumOfConsecutiveSquares: return "die die Summe von zwei aufeinanderfolgenden Quadratzahlen ist";
        case Kind::SumOfThreeConsecutive: return "die die Summe von drei aufeinanderfolgenden Zahlen ist";
        case Kind::ProductOfTwoPrimes: return "die das Produkt von zwei verschiedenen Primzahlen ist";
        case Kind::SquareOfPrime: return "die das Quadrat einer Primzahl ist";
        case Kind::MultipleOf: return "die ein Vielfaches von " + A + " ist";
        case Kind::HalfIs: return "deren Hälfte " + halfWords(c.a, false) + " ist";
        case Kind::TensDigit: return "deren Zehnerziffer " + A + " ist";
        case Kind::OnesDigit: return "deren Einerziffer " + A + " ist";
        case Kind::DigitRelation: return digitLinkClause(c);
        case Kind::SameBothWays: return "die rückwärts gelesen gleich bleibt";
        case Kind::SwapDigits:
            return "die um " + num(std::abs(c.a)) + (c.a > 0 ? " größer" : " kleiner") + " wird, wenn du ihre Ziffern vertauschst";
        case Kind::TimesDigitSum: return "die " + A + "-mal so groß wie ihre Quersumme ist";
        case Kind::SwapGivesOneOf: return "die " + family(c.a) + " ergibt, wenn du ihre Ziffern vertauschst";
        case Kind::DigitsAlike: return std::string("deren Ziffern beide ") + (c.a == 0 ? "ungerade" : "gerade") + " sind";
        case Kind::DigitSumIsOneOf: return "deren Quersumme " + family(c.a) + " ist";
        // The family is said before the two steps, and the steps use the "wenn du sie" order: "die
        // eine Quadratzahl ergibt, wenn du sie verdoppelst und dann 3 dazuzählst".
        case Kind::TwoSteps: return "die " + family(c.c) + " ergibt, wenn du " + twoStepsIf(c, "sie");
        default: return "";
        }
    }
    std::vector<std::string> sentenceForms(const Condition& c) const override {
        std::vector<std::string> f = forms(c);
        // A describing kind with no wording in forms gets one built from its noun group: Odd gives
        // "Ich bin eine ungerade Zahl." and Prime gives "Ich bin eine Primzahl.". Every other kind
        // keeps the list from forms unchanged.
        if (f.empty() && roleOf(c.kind) == Role::Describing) f.push_back(iAm(withArticle(nounGroup({c}, false, {})) + "."));
        return f;
    }
    std::string nounGroup(const std::vector<Condition>& describing, bool, const std::vector<std::string>& sizes) const override {
        // Puts the adjectives in describing order, then the noun, then each size phrase after a
        // space: {Odd, TwoDigit} with "unter 50" gives "ungerade zweistellige Zahl unter 50". The
        // counting flag is not read here.
        std::string s;
        for (const Condition& c : describing) {
            if (const std::string a = adjective(c.kind); !a.empty()) s += a + " ";
        }
        s += noun(describing);
        for (const std::string& size : sizes) s += " " + size;
        return s;
    }
    // Every noun these riddles use is feminine, so the article is always "eine".
    std::string withArticle(const std::string& group) const override { return "eine " + group; }
    std::string iAm(const std::string& what) const override { return "Ich bin " + what; }
    // "Ich gehöre zu den ungeraden Zahlen unter 50." for a kind of number said alone, as a
    // teacher says it; with a clause, "Ich bin eine ungerade Zahl, die ...".
    std::string describe(const std::string& group, const std::string& clauses) const override {
        // Only a group that opens with "ungerade " or "gerade " and has no clauses takes the
        // plural wording. Anything else is said as "Ich bin eine ...".
        if (!clauses.empty() || (group.rfind("ungerade ", 0) != 0 && group.rfind("gerade ", 0) != 0)) {
            return iAm(withArticle(group) + clauses + ".");
        }
        std::string plural;
        std::size_t start = 0;
        bool inNoun = true;
        // Builds the plural word by word. Words before the noun get "n", and the first word ending
        // in "ahl" gets "en", which ends the noun part. The remaining size words stay as they are,
        // so "ungerade Zahl unter 50" becomes "ungeraden Zahlen unter 50". The loop ends once
        // start moves past the end of the last word.
        while (start <= group.size()) {
            const std::size_t end = std::min(group.find(' ', start), group.size());
            std::string word = group.substr(start, end - start);
            if (inNoun) {
                if (word.size() >= 3 && word.compare(word.size() - 3, 3, "ahl") == 0) {
                    word += "en";
                    inNoun = false;
                } else {
                    word += "n";
                }
            }
            plural += (plural.empty() ? "" : " ") + word;
            start = end + 1;
        }
        return "Ich gehöre zu den " + plural + ".";
    }
    // "die" clauses first, sharing one "die"; a "deren" clause keeps its own word.
    std::string relativeClauses(const std::vector<Condition>& clauses) const override {
        // Each clause is worded alone. clausesTogether then joins them, puts ", " before them all
        // as German relative clauses need, and lets the "die" clauses share one "die" while each
        // "deren" clause keeps its own.
        std::vector<std::string> said;
        for (const Condition& c : clauses) said.push_back(relativeClause(c));
        return clausesTogether(said, "die ", " und ", ", ");
    }
    std::string bareWords(const std::vector<Condition>& describing) const override {
        std::vector<std::string> words;
        // Only Odd, Even and Prime can be said without the noun. Any other describing kind makes
        // the result empty, which tells the caller the noun is needed. {Odd, Prime} joins
        // "ungerade" and "eine Primzahl" with " und ".
        for (const Condition& c : describing) {
            if (c.kind == Kind::Odd || c.kind == Kind::Even) words.push_back(adjective(c.kind));
            else if (c.kind == Kind::Prime) words.push_back("eine Primzahl");
            else return "";
        }
        return joinWithAnd(words, " und ");
    }
    std::string joinTwo(const std::string& x, const std::string& y) const override {
        // The first sentence loses its last character, the full stop, and a comma and "und"
        // follow. A second sentence opening with "Ich " or "Mein" gets a lowercase first letter,
        // since it no longer starts a sentence. "Ich bin unter 50." and "Meine Quersumme ist 9."
        // give "Ich bin unter 50, und meine Quersumme ist 9."
        const bool pronoun = y.rfind("Ich ", 0) == 0 || y.rfind("Mein", 0) == 0;
        return x.substr(0, x.size() - 1) + ", und " + (pronoun ? static_cast<char>(y[0] - 'A' + 'a') + y.substr(1) : y);
    }
    std::string onlyOne() const override { return "Ich bin die einzige"; }
    std::string superlative(bool smallest, int wording, const std::string& group, const std::string& clauses) const override {
        // Both tables are indexed by wording % 4. Wordings 0 and 1 put "kleinste" or "erste"
        // ("größte" or "höchste") into one sentence. Wordings 2 and 3 say the superlative in a
        // second sentence.
        static const char* const least[] = {"kleinste", "erste", "kleinste", "erste"};
        static const char* const most[] = {"größte", "höchste", "größte", "höchste"};
        const std::string which = smallest ? least[wording % 4] : most[wording % 4];
        // Wordings from 4 on ask the reader to choose: 4 and 5 open with "Wähle ", higher ones
        // with "Such dir ". An even wording ends "Nimm sie so klein wie möglich: Das bin ich.", an
        // odd one "Die kleinste davon bin ich."
        if (wording >= 4) {
            const std::string ask = wording < 6 ? "Wähle " : "Such dir ";
            const std::string end = wording % 2 == 0 ? (smallest ? "Nimm sie so klein wie möglich: Das bin ich." : "Nimm sie so groß wie möglich: Das bin ich.")
                                                     : (smallest ? "Die kleinste davon bin ich." : "Die größte davon bin ich.");
            return ask + withArticle(group) + clauses + ". " + end;
        }
        // clauses arrive with their own lead, so wording 1 with smallest reads "Ich bin die erste
        // zweistellige Zahl" followed directly by the clauses and a full stop.
        if (wording % 4 < 2) return "Ich bin die " + which + " " + group + clauses + ".";
        return "Ich bin " + withArticle(group) + clauses + ". Ich bin die " + (smallest ? "kleinste" : "größte") +
               (wording % 4 == 2 ? " davon." : " solche Zahl.");
    }
    std::string superlativeEnd(bool smallest, int ending) const override {
        static const char* const leastEnd[] = {"Ich bin die kleinste solche Zahl.", "Keine kleinere Zahl passt zu allem.",
                                               "Von allen solchen Zahlen bin ich die kleinste."};
        static const char* const mostEnd[] = {"Ich bin die größte solche Zahl.", "Keine größere Zahl passt zu allem.",
                                              "Von allen solchen Zahlen bin ich die größte."};
        // The ending is taken modulo 3, so any non-negative ending picks one of the three
        // sentences.
        return smallest ? leastEnd[ending % 3] : mostEnd[ending % 3];
    }
    std::string countsTo(bool before, int n) const override {
        // Returned without a full stop, e.g. "Beim Zählen komme ich vor 6".
        return std::string("Beim Zählen komme ich ") + (before ? "vor " : "nach ") + num(n);
    }
    // "Zahl", "Primzahl", "Quadratzahl": every noun of the riddles ends so.
    std::string_view nounEnd() const override { return "ahl"; }
};
} // namespace

// The single German instance is built on the first call and then shared by every caller for the
// rest of the program.
const RiddleWords& germanWords() {
    static const GermanWords words;
    return words;
}

} // namespace zentaro::riddlegen
