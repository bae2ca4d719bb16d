// The riddles in Spanish: the same conditions and wordings as the English, in the words a
// primary-school teacher uses with "tú" ("Soy un número impar menor que 20.", cifras, decenas y
// unidades, divisor, múltiplo, resto). The noun is always "número", so every adjective is
// masculine and comes after it.
#include "games/numprops/riddle_conditions.h"

#include <algorithm>
#include <cstdlib>

namespace zentaro::riddlegen {

namespace {
std::string num(int n) { return std::to_string(n); }

// "3 años" but "1 año": the noun agrees with the numeral before it.
std::string count(int n, const char* one, const char* many) { return num(n) + " " + (n == 1 ? one : many); }

// Raises only an ASCII lowercase first byte, so a string opening with an accented or multibyte
// letter is returned unchanged. The family phrases all open with "un" or "el", so SquareNumber
// gives "Un número cuadrado", which starts a sentence such as "Un número cuadrado más 3 soy yo."
std::string capitalized(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// Each family is a masculine noun phrase that already carries its article, so callers can put it
// straight after "obtienes" or "que es". A value outside the five cases leaves the switch and gets
// the empty string.
std::string family(Family f) {
    switch (f) {
    case Family::SquareNumber: return "un número cuadrado";
    case Family::CubeNumber: return "un número cúbico";
    case Family::PrimeNumber: return "un número primo";
    case Family::SquareOfOdd: return "el cuadrado de un número impar";
    case Family::SquareOfEven: return "el cuadrado de un número par";
    }
    return "";
}
// Condition fields are plain ints, so this overload casts c.a, c.b or c.c to Family before looking
// up the words.
std::string family(int f) { return family(static_cast<Family>(f)); }

// Property code 0 is odd and 1 is even. Any other value is treated as prime.
std::string halfWords(int property) {
    return property == 0 ? "un número impar" : property == 1 ? "un número par" : "un número primo";
}

// "dos números impares consecutivos": the count in words, the kind, then "consecutivos".
std::string runWords(const Condition& c) {
    // c.b holds the RunType and c.a the count of members. Any count other than 2 is said as
    // "tres". For example, a=3 with an Even type gives "tres números pares consecutivos".
    const auto type = static_cast<RunType>(c.b);
    const std::string kind = type == RunType::Odd ? "números impares" : type == RunType::Even ? "números pares" : "números";
    return std::string(c.a == 2 ? "dos " : "tres ") + kind + " consecutivos";
}

// "el menor", "el del medio", "el mayor".
std::string placeWord(int members, int place) {
    // Place 0 is always the smallest. With two members any other place is "el mayor". With three,
    // place 1 is the middle one and any later place is the largest.
    if (members == 2) return place == 0 ? "el menor" : "el mayor";
    return place == 0 ? "el menor" : place == 1 ? "el del medio" : "el mayor";
}
// The sentence that ends a run: "Soy el menor de los dos." (the middle one needs no more).
std::string placeSentence(int members, int place) {
    // The middle of three already names its run, so it ends without "de los tres". For example,
    // members=2 and place=0 give "Soy el menor de los dos.", and members=3 and place=2 give "Soy
    // el mayor de los tres."
    if (members == 3 && place == 1) return "Soy el del medio.";
    return "Soy " + placeWord(members, place) + (members == 2 ? " de los dos." : " de los tres.");
}

// "Duplícame y luego suma 3": two steps in the order they are done.
std::string firstStep(const Condition& c) {
    // A c.a of 0 means halving, not multiplying by zero, and 2 is said as doubling. Any other
    // factor is spoken as "Multiplícame por N".
    return c.a == 0 ? "Calcula mi mitad" : c.a == 2 ? "Duplícame" : "Multiplícame por " + num(c.a);
}
// A negative offset is said as subtracting its absolute value, so -4 gives "resta 4". Zero counts
// as an addition.
std::string stepThen(int offset) { return offset >= 0 ? "suma " + num(offset) : "resta " + num(-offset); }
// For example, a=2 and b=3 give "Duplícame y luego suma 3".
std::string twoStepsWords(const Condition& c) { return firstStep(c) + " y luego " + stepThen(c.b); }
// After "si": "me duplicas y luego sumas 3"; of the number spoken about, "lo duplicas".
std::string twoStepsIf(const Condition& c, bool me = true) {
    // With me=false the steps are said of a third person ("lo duplicas", "calculas su mitad"), as
    // the relative clause for TwoSteps needs. For example, a=3, b=-2 and me=false give "lo
    // multiplicas por 3 y luego restas 2".
    const std::string first = c.a == 0 ? std::string(me ? "calculas mi mitad" : "calculas su mitad")
                              : c.a == 2 ? std::string(me ? "me duplicas" : "lo duplicas")
                                         : std::string(me ? "me multiplicas por " : "lo multiplicas por ") + num(c.a);
    return first + " y luego " + (c.b >= 0 ? "sumas " + num(c.b) : "restas " + num(-c.b));
}

// "3 más que", "3 menos que".
std::string offsetWords(int signedOffset) { return num(std::abs(signedOffset)) + (signedOffset >= 0 ? " más que " : " menos que "); }

// "mis decenas son el doble de mis unidades": the digits by their place, short enough for the
// sentences of the easier levels.
std::vector<std::string> digitLinkSentences(const Condition& c) {
    // c.a holds the DigitLink and c.b the factor or the difference. tensFirst decides which place
    // is the larger one ("big"), and each link returns two equal sentences, one said from each
    // side.
    const auto link = static_cast<DigitLink>(c.a);
    const bool tensFirst = link == DigitLink::TensTimesOnes || link == DigitLink::TensMoreThanOnes;
    const std::string big = tensFirst ? "decenas" : "unidades", small = tensFirst ? "unidades" : "decenas";
    // The two "times" links land here. A factor of 2 is said as "el doble". For example,
    // OnesTimesTens with b=3 gives "Mis unidades son 3 veces mis decenas." and "Mis decenas por 3
    // dan mis unidades."
    if (link == DigitLink::TensTimesOnes || link == DigitLink::OnesTimesTens) {
        if (c.b == 2) {
            return {"Mis " + big + " son el doble de mis " + small + ".", "Si duplicas mis " + small + ", obtienes mis " + big + "."};
        }
        return {"Mis " + big + " son " + num(c.b) + " veces mis " + small + ".",
                "Mis " + small + " por " + num(c.b) + " dan mis " + big + "."};
    }
    // The "more than" links reach this line. For example, TensMoreThanOnes with b=4 gives "Mis
    // decenas son 4 más que mis unidades." and "Mis unidades son 4 menos que mis decenas."
    return {"Mis " + big + " son " + num(c.b) + " más que mis " + small + ".",
            "Mis " + small + " son " + num(c.b) + " menos que mis " + big + "."};
}

// This is the same choice of big and small places as digitLinkSentences, said as a "cuyas" clause
// about "sus" digits. For example, TensTimesOnes with b=2 gives "cuyas decenas son el doble de sus
// unidades".
std::string digitLinkClause(const Condition& c) {
    const auto link = static_cast<DigitLink>(c.a);
    const bool tensFirst = link == DigitLink::TensTimesOnes || link == DigitLink::TensMoreThanOnes;
    const std::string big = tensFirst ? "decenas" : "unidades", small = tensFirst ? "unidades" : "decenas";
    if (link == DigitLink::TensTimesOnes || link == DigitLink::OnesTimesTens) {
        return "cuyas " + big + " son " + (c.b == 2 ? std::string("el doble de") : num(c.b) + " veces") + " sus " + small;
    }
    return "cuyas " + big + " son " + num(c.b) + " más que sus " + small;
}

// Returns interchangeable full sentences, each ending with its stop, for one condition. A, B and C
// are the condition's a, b and c fields as text. Describing kinds such as Odd are not listed and
// get an empty vector, which sentenceForms then fills.
std::vector<std::string> forms(const Condition& c) {
    const std::string A = num(c.a), B = num(c.b), C = num(c.c);
    // "sobra 1", "sobran 3".
    const std::string leftB = (c.b == 1 ? "sobra " : "sobran ") + B;
    switch (c.kind) {
    case Kind::LessThan:
        // The third sentence must stay word for word as countsTo builds it, "Cuando cuentas, voy
        // antes del A.", for both to name the same text. GreaterThan below keeps the "después"
        // form in step in the same way.
        return {"Soy menor que " + A + ".", "Soy más pequeño que " + A + ".", "Cuando cuentas, voy antes del " + A + ".",
                "Estoy por debajo de " + A + ".", "Valgo menos que " + A + ".", "No llego a " + A + ".",
                "No soy tan grande como " + A + "."};
    case Kind::GreaterThan:
        return {"Soy mayor que " + A + ".", "Soy más grande que " + A + ".", "Cuando cuentas, voy después del " + A + ".",
                "Estoy por encima de " + A + ".", "Valgo más que " + A + ".", "Supero a " + A + "."};
    case Kind::Between:
        return {"Estoy entre " + A + " y " + B + ".", "Paso de " + A + " sin llegar a " + B + ".",
                "Soy más que " + A + " y menos que " + B + ".", "Estoy en algún punto entre " + A + " y " + B + "."};
    case Kind::FactorOf:
        // A is the number this one divides. The team story says the same thing without the word
        // "divisor".
        return {"Soy divisor de " + A + ".", "Divido exactamente a " + A + ".", A + " es múltiplo mío.",
                A + " niños forman equipos de mi tamaño y no sobra nadie."};
    case Kind::HasFactor:
        return {"Tengo a " + A + " como divisor.", A + " es uno de mis divisores.", A + " es divisor mío.",
                "Al dividirme entre " + A + ", no sobra nada.", "Puedo repartirme en equipos de " + A + " sin que sobre nadie."};
    case Kind::Remainder:
        // A is the divisor and B the remainder. leftB makes the verb agree with B: with B=1 the
        // stories say "sobra 1", and with B=3 they say "sobran 3".
        return {"Cuando me divides entre " + A + ", el resto es " + B + ".", "Divídeme entre " + A + " y el resto es " + B + ".",
                "Si me divides entre " + A + ", obtienes un resto de " + B + ".",
                // Stories say the same without the word "resto".
                "Un panadero me reparte en cajas de " + A + " y " + leftB + ".", "Si me agrupas de " + A + " en " + A + ", " + leftB + ".",
                "Si me repartes a partes iguales entre " + A + " niños, " + leftB + "."};
    case Kind::FactorCount:
        return {"Tengo exactamente " + A + " divisores.", "Tengo " + A + " divisores, ni más ni menos.",
                "Exactamente " + A + " números son divisores míos."};
    case Kind::DigitSum:
        return {"Mis cifras suman " + A + ".", "Mis cifras sumadas dan " + A + ".", "Suma mis cifras y obtienes " + A + ".",
                "Si sumas mis dos cifras, te da " + A + "."};
    case Kind::DigitProduct:
        return {"El producto de mis cifras es " + A + ".", "Multiplica mis cifras y obtienes " + A + ".",
                "Mis cifras multiplicadas dan " + A + "."};
    case Kind::DigitDifference:
        return {"Mis cifras se llevan " + A + ".", "Mis cifras se diferencian en " + A + ".",
                "Si a mi cifra mayor le restas la menor, obtienes " + A + "."};
    case Kind::MoreThanOneOf: {
        const std::string f = family(c.b);
        // c.a is the offset and c.b the family code. For example, a=3 with SquareNumber gives "Soy
        // 3 más que un número cuadrado.", and the last form capitalises the family so that it can
        // open its sentence.
        return {"Soy " + A + " más que " + f + ".", "Réstame " + A + " y obtienes " + f + ".", "Si me restas " + A + ", obtienes " + f + ".",
                capitalized(f) + " más " + A + " soy yo."};
    }
    case Kind::LessThanOneOf: {
        const std::string f = family(c.b);
        return {"Soy " + A + " menos que " + f + ".", "Súmame " + A + " y obtienes " + f + ".", "Si me sumas " + A + ", obtienes " + f + ".",
                capitalized(f) + " menos " + A + " soy yo."};
    }
    case Kind::DistanceFrom:
        // A is the point on the line and B the distance. count makes the noun agree, so b=1 reads
        // "a 1 paso del A".
        return {"Mi distancia al " + A + " es " + B + ".", "Estoy a " + B + " del " + A + ".",
                "En la recta numérica, estoy a " + count(c.b, "paso", "pasos") + " del " + A + "."};
    case Kind::SameDistance:
        return {"Estoy a la misma distancia del " + A + " que del " + B + ".", "Estoy justo en medio de " + A + " y " + B + ".",
                "Estoy tan lejos del " + A + " como del " + B + "."};
    case Kind::ProductOfConsecutive:
        return {"Soy el producto de dos números consecutivos.", "Multiplica dos números consecutivos y puedes obtenerme."};
    case Kind::SumOfConsecutiveSquares:
        return {"Soy la suma de dos números cuadrados consecutivos.", "Suma dos números cuadrados consecutivos y puedes obtenerme."};
    case Kind::SumOfThreeConsecutive:
        return {"Soy la suma de tres números consecutivos.", "Suma tres números consecutivos y puedes obtenerme."};
    case Kind::ProductOfTwoPrimes:
        return {"Soy el producto de dos números primos distintos.", "Multiplica dos números primos distintos y puedes obtenerme."};
    case Kind::SquareOfPrime: return {"Soy el cuadrado de un número primo.", "Soy un número primo multiplicado por sí mismo."};
    case Kind::MultipleOf:
        return {"Soy múltiplo de " + A + ".", "Estoy en la tabla del " + A + ".", "Me dices cuando cuentas de " + A + " en " + A + ".",
                "Un panadero me reparte en cajas de " + A + " y no sobra nada.",
                "Si me repartes a partes iguales entre " + A + " niños, no sobra nada."};
    case Kind::HalfIs: {
        // c.a is the property code read by halfWords, so a=1 gives "Mi mitad es un número par."
        const std::string p = halfWords(c.a);
        return {"Mi mitad es " + p + ".", "Soy el doble de " + p + ".", "Soy dos veces " + p + ".",
                "Repárteme a medias entre dos amigos: cada uno recibe " + p + "."};
    }
    // c.a is the tens digit. The second form agrees with it: "Tengo 1 decena." but "Tengo 4
    // decenas."
    case Kind::TensDigit: return {"Tengo un " + A + " en las decenas.", "Tengo " + count(c.a, "decena", "decenas") + "."};
    case Kind::OnesDigit:
        return {"Mi cifra de las unidades es " + A + ".", "Mi última cifra es " + A + ".", "Termino en " + A + ".",
                "Acabo con la cifra " + A + "."};
    case Kind::DigitRelation: return digitLinkSentences(c);
    case Kind::SameBothWays: return {"Al revés me leo igual.", "Mis cifras se leen igual al revés."};
    case Kind::SumOf:
        return {"Soy la suma de " + A + " y " + B + ".", "Soy " + A + " más " + B + ".", "Si sumas " + A + " y " + B + ", me obtienes.",
                "Empieza en el " + A + " y cuenta " + B + " más. Así llegas a mí.",
                "Un equipo tiene " + A + " jugadores y el otro, " + B + ". Soy el total de jugadores."};
    case Kind::DifferenceOf:
        return {"Soy " + A + " menos " + B + ".", "Quítale " + B + " a " + A + " y me obtienes.",
                "Soy lo que queda si a " + A + " le quitas " + B + ".",
                "Empieza en el " + A + " y cuenta " + B + " hacia atrás. Así llegas a mí.",
                "Una película dura " + A + " minutos. Tras " + B + " minutos, soy el número de minutos que faltan."};
    case Kind::ProductOf:
        // B is said before A. For example, a=4 and b=3 give "Soy 3 por 4." and "Haz 3 filas de 4
        // fichas."
        return {"Soy el producto de " + B + " y " + A + ".", "Soy " + B + " por " + A + ".", "Multiplica " + B + " por " + A + " y me obtienes.",
                "Haz " + B + " filas de " + A + " fichas. Soy el total de fichas."};
    case Kind::RemainderOf:
        // A is the dividend and B the divisor. The number riddled about is the remainder itself,
        // not a number that leaves one.
        return {"Soy el resto de dividir " + A + " entre " + B + ".", "Divide " + A + " entre " + B + " y yo soy el resto.",
                "Reparte " + A + " caramelos a partes iguales entre " + B + " niños. Soy el número de caramelos que sobran.",
                "Mete " + A + " huevos en cajas de " + B + ". Soy el número de huevos que sobran."};
    case Kind::AddGives:
        // A is what is added and B the result. The story agrees "año" with A, as in "Dentro de 1
        // año, Sam tendrá B."
        return {"Si me sumas " + A + ", obtienes " + B + ".", "Súmame " + A + " y obtienes " + B + ".", B + " es " + A + " más que yo.",
                "Súmame " + A + ". Obtienes " + B + ".",
                "Dentro de " + count(c.a, "año", "años") + ", Sam tendrá " + B + ". Soy la edad que tiene hoy."};
    case Kind::TakeAwayGives:
        // In the story the verb agrees with B, giving "le queda 1" but "le quedan 5".
        return {"Si me restas " + A + ", obtienes " + B + ".", "Réstame " + A + " y obtienes " + B + ".", B + " es " + A + " menos que yo.",
                "Réstame " + A + ". Obtienes " + B + ".",
                "Mia lee " + A + " páginas de su libro y le " + (c.b == 1 ? "queda " : "quedan ") + B +
                    ". Soy el número de páginas del libro."};
    case Kind::MultiplyGives:
        return {"Si me multiplicas por " + A + ", obtienes " + B + ".", "Multiplícame por " + A + " y obtienes " + B + ".",
                B + " es " + A + " veces yo.", "Tómame " + A + " veces. Eso da " + B + ".",
                A + " lápices cuestan " + B + " céntimos. Soy el precio de uno, en céntimos."};
    case Kind::SquareOf:
        return {"Soy el cuadrado de " + A + ".", "Soy " + A + " por " + A + ".", "Soy " + A + " multiplicado por sí mismo."};
    case Kind::CubeOf: return {"Soy el cubo de " + A + ".", "Soy " + A + " por " + A + " por " + A + "."};
    case Kind::OffsetFromProduct: {
        // c.a is the signed offset, and c.c and c.b are the factors, with C said first. For
        // example, a=-1, b=5 and c=4 give "Soy 1 menos que el producto de 4 y 5.", "4 por 5 es 1
        // más que yo." and "Una sala tiene 4 filas de 5 sillas, pero 1 está rota."
        const std::string k = num(std::abs(c.a));
        const std::string product = C + " por " + B;
        // The product comes first, said so in words: "primero ..., luego ...".
        const std::string step = (c.a >= 0 ? "suma " : "resta ") + k;
        return {"Soy " + offsetWords(c.a) + "el producto de " + C + " y " + B + ".",
                "Primero calcula " + product + ", luego " + step + ". Ese soy yo.",
                product + " es " + k + (c.a >= 0 ? " menos que yo." : " más que yo."),
                "Halla " + product + ". Después " + step + " y me obtienes.",
                "Empieza con " + product + ". " + (c.a >= 0 ? "Súmale " : "Réstale ") + k + " y me tienes.",
                c.a >= 0 ? "Una sala tiene " + C + " filas de " + B + " sillas y " + k + " más al fondo. Soy el total de sillas."
                         : "Una sala tiene " + C + " filas de " + B + " sillas, pero " + k + (c.a == -1 ? " está rota" : " están rotas") +
                               ". Soy el número de sillas que sirven."};
    }
    case Kind::OffsetFromPower: {
        const std::string k = num(std::abs(c.a));
        // c.b is the base and c.c the exponent. Only 2 is said as a square, and every other value
        // takes the cube wording.
        const std::string power = c.c == 2 ? B + " por " + B : B + " por " + B + " por " + B;
        const std::string step = (c.a >= 0 ? "suma " : "resta ") + k;
        return {"Soy " + offsetWords(c.a) + (c.c == 2 ? "el cuadrado de " : "el cubo de ") + B + ".",
                "Primero calcula " + power + ", luego " + step + ". Ese soy yo.",
                power + " es " + k + (c.a >= 0 ? " menos que yo." : " más que yo."),
                "Halla " + power + ". Después " + step + " y me obtienes."};
    }
    case Kind::ConsecutiveRun: {
        // c.a is the member count, c.b the RunType, c.c the RunOp, c.d the place and c.e the
        // total. For example, a=2, Odd, Sum, d=0 and e=12 give "Soy el menor de dos números
        // impares consecutivos que suman 12." and "Dos números impares consecutivos suman 12. Soy
        // el menor de los dos."
        const bool sum = static_cast<RunOp>(c.c) == RunOp::Sum;
        const std::string E = num(c.e);
        const std::string run = runWords(c) + (sum ? " que suman " : " cuyo producto es ") + E;
        return {"Soy " + placeWord(c.a, c.d) + " de " + run + ".", "Toma " + run + ". " + placeSentence(c.a, c.d),
                capitalized(runWords(c)) + (sum ? " suman " : " multiplicados dan ") + E + ". " + placeSentence(c.a, c.d)};
    }
    case Kind::NonConsecutiveRun:
        // Always three numbers. c.a is the step, c.c the total and c.b the place, so placeSentence
        // is called with 3 members.
        return {"Tres números suben de " + A + " en " + A + " y suman " + C + ". " + placeSentence(3, c.b),
                "Piensa en tres números que aumentan " + A + " cada vez y suman " + C + ". " + placeSentence(3, c.b)};
    case Kind::HalfOfMe:
        return {"Mi mitad es " + A + ".", "Soy el doble de " + A + ".", "Si me partes por la mitad, obtienes " + A + ".",
                "Repárteme a medias entre dos amigos. Cada uno recibe " + A + "."};
    case Kind::DoubleOfMe:
        return {"Duplícame y obtienes " + A + ".", "Soy la mitad de " + A + ".", "Si me duplicas, obtienes " + A + ".",
                "Duplícame. Obtienes " + A + ".", "Dos amigos tienen cada uno tantos caramelos como yo. Juntos tienen " + A + "."};
    case Kind::SwapDigits: {
        // A positive c.a means swapping raises the number, and any other value takes the
        // "disminuyo" wording. The absolute value is said, so a=-27 gives "disminuyo en 27".
        const std::string by = num(std::abs(c.a));
        return c.a > 0 ? std::vector<std::string>{"Intercambia mis cifras y aumento en " + by + ".",
                                                  "Si intercambias mis dos cifras, obtienes un número " + by + " unidades mayor."}
                       : std::vector<std::string>{"Intercambia mis cifras y disminuyo en " + by + ".",
                                                  "Si intercambias mis dos cifras, obtienes un número " + by + " unidades menor."};
    }
    case Kind::SwapGivesOneOf: {
        const std::string f = family(c.a);
        return {"Intercambia mis cifras y obtienes " + f + ".", "Si intercambias mis dos cifras, obtienes " + f + "."};
    }
    case Kind::DigitsAlike: {
        // A c.a of 0 means both digits odd, and any other value means both even.
        const std::string which = c.a == 0 ? "impares" : "pares";
        return {"Tengo dos cifras " + which + ".", "Mis cifras son las dos " + which + "."};
    }
    case Kind::DigitSumIsOneOf: {
        const std::string f = family(c.a);
        return {"Mis cifras suman " + f + ".", "La suma de mis cifras es " + f + "."};
    }
    case Kind::TimesDigitSum:
        return {"Soy " + A + " veces la suma de mis cifras.", "Suma mis cifras y multiplica por " + A + ": ese soy yo."};
    case Kind::TwoSteps: {
        // c.c holds the family reached after the two steps in c.a and c.b.
        const std::string f = family(c.c);
        return {twoStepsWords(c) + ": obtienes " + f + ".", "Si " + twoStepsIf(c) + ", obtienes " + f + "."};
    }
    case Kind::TwoStepsGive: {
        // c.a picks the story, with 2 for doubling and 3 for tripling. Any other value takes the
        // halving story, as firstStep does for 0. The sign of c.b picks gain or loss, and k is its
        // size. For example, a=2, b=-3 and c=11 give "Tom duplica sus canicas y luego pierde 3.
        // Ahora tiene 11."
        const int k = std::abs(c.b);
        const std::string K = num(k);
        std::string story;
        if (c.a == 2) {
            story = "Tom duplica sus canicas y luego " + (c.b > 0 ? "gana " + K + " más" : "pierde " + K) + ". Ahora tiene " + C +
                    ". Soy el número de canicas que tenía antes.";
        } else if (c.a == 3) {
            story = c.b > 0 ? "Tres equipos iguales vienen con " + count(k, "profesor", "profesores") + ". Son " + C +
                                  " personas. Soy el número de personas de un equipo."
                            : "Tres cajas tienen el mismo número de huevos. Se " + std::string(k == 1 ? "rompe " : "rompen ") + K + " y quedan " + C +
                                  ". Soy el número de huevos de cada caja.";
        } else {
            // Sam's sister's age is the result of halving Sam's age, so the riddled number is
            // Sam's age. For example, b=2 and c=6 give "Dentro de 2 años tendrá 6."
            story = "La hermana de Sam tiene la mitad de años que él. " +
                    (c.b > 0 ? "Dentro de " + count(k, "año", "años") + " tendrá " : "Hace " + count(k, "año", "años") + " tenía ") + C +
                    ". Soy la edad de Sam.";
        }
        return {twoStepsWords(c) + ". Obtienes " + C + ".", "Si " + twoStepsIf(c) + ", obtienes " + C + ".",
                firstStep(c) + " y " + stepThen(c.b) + ". Eso da " + C + ".", story};
    }
    case Kind::PlaceValue: {
        // c.a is the tens and c.b the ones, each agreeing with its noun. For example, a=4 and b=1
        // give "Tengo 4 decenas y 1 unidad."
        const std::string tensOnes = count(c.a, "decena", "decenas") + " y " + count(c.b, "unidad", "unidades") + ".";
        return {"Tengo " + tensOnes, "Estoy formado por " + tensOnes, "Mis cifras son " + A + " en las decenas y " + B + " en las unidades."};
    }
    case Kind::CountingNumber: return {"Soy un número natural."};
    case Kind::OneDigit: return {"Soy un número de una cifra.", "Tengo una sola cifra.", "Me escribes con una sola cifra."};
    case Kind::TwoDigit: return {"Soy de dos cifras.", "Tengo dos cifras.", "Necesitas dos cifras para escribirme."};
    // Kinds said by an adjective alone reach here and fall through to the empty vector.
    default: break;
    }
    // A describing word alone: "Soy un número impar."
    return {};
}

// The words after "número", in the order Spanish puts them: the kind of number ("cúbico", then
// "primo" or "compuesto"), then "impar", then "de dos cifras": "número primo impar de dos
// cifras", "número cúbico compuesto".
int placeAfterNoun(Kind kind) {
    // Lower ranks come first after "número". Sorting Odd, TwoDigit and Prime by rank gives "número
    // primo impar de dos cifras".
    switch (kind) {
    case Kind::Square: case Kind::Cube: return 0;
    case Kind::Prime: case Kind::Composite: return 1;
    case Kind::Odd: case Kind::Even: return 2;
    // "no primo" goes after "impar" and "par", as in "número impar no primo".
    case Kind::NonPrime: return 3;
    // Every other kind shares the last rank. Only OneDigit and TwoDigit among them have an
    // adjective, so the rest add nothing to the group.
    default: return 4; // one or two digits
    }
}

// Returns the empty string for kinds with no adjective. nounGroup skips those, and bareWords never
// asks for them.
std::string adjective(Kind kind) {
    switch (kind) {
    case Kind::Odd: return "impar";
    case Kind::Even: return "par";
    case Kind::Prime: return "primo";
    case Kind::Composite: return "compuesto";
    case Kind::NonPrime: return "no primo";
    case Kind::Square: return "cuadrado";
    case Kind::Cube: return "cúbico";
    case Kind::OneDigit: return "de una cifra";
    case Kind::TwoDigit: return "de dos cifras";
    default: return "";
    }
}

// The clauses' verbs in the subjunctive: "que tenga 4 divisores", "cuyas cifras sumen 13". Only
// the verbs of the clauses change; "si intercambias sus cifras" stays as it is.
std::string subjunctive(const std::string& clauses) {
    // Each pair maps the indicative of a verb used in the relative clauses to its present
    // subjunctive. None of the new forms is itself a key, so a word changes at most once.
    static const std::pair<const char*, const char*> verbs[] = {
        {"es", "sea"}, {"son", "sean"}, {"tiene", "tenga"}, {"está", "esté"}, {"suman", "sumen"}, {"dan", "den"},
        {"da", "dé"}, {"llevan", "lleven"}, {"lee", "lea"}, {"termina", "termine"}, {"deja", "deje"},
        {"aumenta", "aumente"}, {"disminuye", "disminuya"}};
    std::string out;
    std::size_t start = 0;
    // The text is cut at single spaces, and each piece is compared whole. A word with a stop or
    // comma on it is never matched. For example, "que es múltiplo de 3 y cuyas cifras suman 9"
    // becomes "que sea múltiplo de 3 y cuyas cifras sumen 9", while "intercambias" stays as it is.
    while (start <= clauses.size()) {
        // With no space left, find gives npos, so the last word runs to the end of the text. The
        // <= in the loop lets that word, or an empty input, be handled once.
        const std::size_t end = std::min(clauses.find(' ', start), clauses.size());
        std::string word = clauses.substr(start, end - start);
        for (const auto& [is, wished] : verbs) {
            if (word == is) word = wished;
        }
        out += word;
        // A space is written back only between words. The output keeps the input's spacing, and
        // doubled spaces survive as empty words.
        if (end < clauses.size()) out += ' ';
        start = end + 1;
    }
    return out;
}

// Holds no state, so the single instance handed out by spanishWords serves every caller.
class SpanishWords final : public RiddleWords {
public:
    std::string_view code() const override { return "es"; }
    // Only the three size kinds have a phrase. For example, Between with a=10 and b=20 gives
    // "entre 10 y 20", and every other kind gives the empty string.
    std::string sizePhrase(const Condition& c) const override {
        switch (c.kind) {
        case Kind::LessThan: return "menor que " + num(c.a);
        case Kind::GreaterThan: return "mayor que " + num(c.a);
        case Kind::Between: return "entre " + num(c.a) + " y " + num(c.b);
        default: return "";
        }
    }
    // "que ..." of what the number is or does, "cuyas cifras ..." of what belongs to it.
    std::string relativeClause(const Condition& c) const override {
        // Describing kinds become a "que es" clause around their own noun group, so Odd gives "que
        // es un número impar" and CountingNumber gives "que es un número natural". Statement kinds
        // give no clause. Only Clause kinds go on to the second switch.
        switch (roleOf(c.kind)) {
        case Role::Describing: return "que es " + withArticle(nounGroup({c}, c.kind == Kind::CountingNumber, {}));
        case Role::Size: return "que es " + sizePhrase(c);
        case Role::Statement: return "";
        case Role::Clause: break;
        }
        const std::string A = num(c.a), B = num(c.b);
        switch (c.kind) {
        case Kind::FactorOf: return "que es divisor de " + A;
        case Kind::HasFactor: return "que es divisible entre " + A;
        // B, the remainder, comes first, as in "que deja resto 1 al dividirlo entre 4".
        case Kind::Remainder: return "que deja resto " + B + " al dividirlo entre " + A;
        case Kind::FactorCount: return "que tiene exactamente " + A + " divisores";
        case Kind::DigitSum: return "cuyas cifras suman " + A;
        case Kind::DigitProduct: return "cuyas cifras multiplicadas dan " + A;
        case Kind::DigitDifference: return "cuyas cifras se llevan " + A;
        case Kind::MoreThanOneOf: return "que es " + offsetWords(c.a) + family(c.b);
        // The offset is negated so that a positive c.a reads as "menos que". For example, a=2 with
        // PrimeNumber gives "que es 2 menos que un número primo".
        case Kind::LessThanOneOf: return "que es " + offsetWords(-c.a) + family(c.b);
        case Kind::DistanceFrom: return "que está a " + B + " del " + A;
        case Kind::SameDistance: return "que está a la misma distancia del " + A + " que del " + B;
        case Kind::ProductOfConsecutive: return "que es el producto de dos números consecutivos";
        case Kind::SumOfConsecutiveSquares: return "que es la suma de dos números cuadrados consecutivos";
        case Kind::SumOfThreeConsecutive: return "que es la suma de tres números consecutivos";
        case Kind::ProductOfTwoPrimes: return "que es el producto de dos números primos distintos";
        case Kind::SquareOfPrime: return "que es el cuadrado de un número primo";
        case Kind::MultipleOf: return "que es múltiplo de " + A;
        // "cuya mitad es prima", as "cuya suma es prima".
        case Kind::HalfIs: return std::string("cuya mitad es ") + (c.a == 0 ? "impar" : c.a == 1 ? "par" : "prima");
        case Kind::TensDigit: return "que tiene " + count(c.a, "decena", "decenas");
        case Kind::OnesDigit: return "que termina en " + A;
        case Kind::DigitRelation: return digitLinkClause(c);
        case Kind::SameBothWays: return "que se lee igual al revés";
        case Kind::SwapDigits:
            // "aumenta" and "disminuye" are in subjunctive's table, so inside a superlative they
            // become "aumente" and "disminuya", while "intercambias" is left alone.
            return std::string("que ") + (c.a > 0 ? "aumenta" : "disminuye") + " en " + num(std::abs(c.a)) + " si intercambias sus cifras";
        case Kind::TimesDigitSum: return "que es " + A + " veces la suma de sus cifras";
        case Kind::SwapGivesOneOf: return "que da " + family(c.a) + " si intercambias sus cifras";
        case Kind::DigitsAlike: return std::string("cuyas dos cifras son ") + (c.a == 0 ? "impares" : "pares");
        case Kind::DigitSumIsOneOf: return "cuyas cifras suman " + family(c.a);
        // me=false puts the steps in the third person: "que da un número primo si lo duplicas y
        // luego sumas 1".
        case Kind::TwoSteps: return "que da " + family(c.c) + " si " + twoStepsIf(c, false);
        default: return "";
        }
    }
    std::vector<std::string> sentenceForms(const Condition& c) const override {
        // A describing kind has no fixed sentences of its own, so it gets a single one built from
        // its noun group, such as "Soy un número impar." Any other kind with no forms stays empty.
        std::vector<std::string> f = forms(c);
        if (f.empty() && roleOf(c.kind) == Role::Describing) f.push_back(iAm(withArticle(nounGroup({c}, false, {})) + "."));
        return f;
    }
    std::string nounGroup(const std::vector<Condition>& describing, bool counting, const std::vector<std::string>& sizes) const override {
        std::vector<Condition> ordered = describing;
        // stable_sort keeps the caller's order among conditions of the same rank, so that the same
        // input always gives the same wording.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Condition& x, const Condition& y) { return placeAfterNoun(x.kind) < placeAfterNoun(y.kind); });
        std::string s = counting ? "número natural" : "número";
        for (const Condition& c : ordered) {
            if (const std::string a = adjective(c.kind); !a.empty()) s += " " + a;
        }
        // Size phrases go after every adjective, in the order they are given, as in "número impar
        // de dos cifras menor que 50".
        for (const std::string& size : sizes) s += " " + size;
        return s;
    }
    // Every group starts with the masculine noun "número", so the article is always "un".
    std::string withArticle(const std::string& group) const override { return "un " + group; }
    std::string iAm(const std::string& what) const override { return "Soy " + what; }
    // "Soy impar y menor que 50." for a kind a word says alone and one size, as a teacher puts
    // it; anything more keeps the noun: "Soy un número impar de dos cifras menor que 50."
    std::string describe(const std::string& group, const std::string& clauses) const override {
        // This shortcut is taken only when there are no clauses and the group is "número", one of
        // these three words, then a single "menor que N" or "mayor que N" size. Both prefixes are
        // 10 characters long, so no space from index 10 on means the size ends with one word.
        // "número impar menor que 50" gives "Soy impar y menor que 50.", while "número primo impar
        // menor que 50" fails the size test.
        for (const char* kind : {"impar", "par", "primo"}) {
            const std::string start = std::string("número ") + kind + " ";
            if (!clauses.empty() || group.rfind(start, 0) != 0) continue;
            const std::string size = group.substr(start.size());
            const bool oneSize = (size.rfind("menor que ", 0) == 0 || size.rfind("mayor que ", 0) == 0) && size.find(' ', 10) == std::string::npos;
            if (oneSize) return "Soy " + std::string(kind) + " y " + size + ".";
        }
        // clauses is appended straight after the group, and no separator is added here.
        return iAm(withArticle(group) + clauses + ".");
    }
    // "que" clauses first, sharing one "que"; a "cuyas" clause keeps its own word.
    std::string relativeClauses(const std::vector<Condition>& clauses) const override {
        std::vector<std::string> said;
        for (const Condition& c : clauses) said.push_back(relativeClause(c));
        // relativeClause gives an empty string for Statement kinds, and that string is passed on
        // in the list as it is.
        return clausesTogether(said, "que ", " y ", " ");
    }
    // "Soy impar y primo.": Spanish says these without the noun, as English does.
    std::string bareWords(const std::vector<Condition>& describing) const override {
        // Returns the empty string as soon as any condition is not Odd, Even or Prime, so the
        // caller must keep the noun. For example, Odd and Prime give the words "impar" and
        // "primo".
        std::vector<std::string> words;
        for (const Condition& c : describing) {
            if (c.kind != Kind::Odd && c.kind != Kind::Even && c.kind != Kind::Prime) return "";
            words.push_back(adjective(c.kind));
        }
        return joinWithAnd(words, " y ");
    }
    // No comma before "y": both sentences have the same subject, the number.
    std::string joinTwo(const std::string& x, const std::string& y) const override {
        std::string second = y;
        if (!second.empty() && second[0] >= 'A' && second[0] <= 'Z') second[0] = static_cast<char>(second[0] - 'A' + 'a');
        // The last character of x, its full stop, is dropped, and y's first ASCII capital is
        // lowered. For example, "Soy impar." and "Tengo dos cifras." give "Soy impar y tengo dos
        // cifras."
        return x.substr(0, x.size() - 1) + " y " + second;
    }
    std::string onlyOne() const override { return "Soy el único"; }
    // wording 0 and 1 put "menor"/"primer" or "mayor"/"último" before the group. 2 adds "Soy el
    // más pequeño." and 3 adds the first superlativeEnd. From 4 on the riddle becomes a request. 4
    // and 5 use "Elige" and higher values "Piensa en", while an even wording ends with "Escógelo
    // ..." and an odd one with "El más pequeño soy yo."
    std::string superlative(bool smallest, int wording, const std::string& group, const std::string& clauses) const override {
        static const char* const least[] = {"menor", "primer", "menor", "primer"};
        static const char* const most[] = {"mayor", "último", "mayor", "último"};
        // which is read only by wordings 0 and 1. Every other wording returns before it or without
        // it.
        const std::string which = smallest ? least[wording % 4] : most[wording % 4];
        if (wording >= 4) {
            // "Elige un número que tenga ...": what is asked for, in the subjunctive.
            const std::string ask = wording < 6 ? "Elige " : "Piensa en ";
            const std::string end = wording % 2 == 0 ? (smallest ? "Escógelo lo más pequeño posible: ese soy yo." : "Escógelo lo más grande posible: ese soy yo.")
                                                     : (smallest ? "El más pequeño soy yo." : "El más grande soy yo.");
            // The clauses are put in the subjunctive because they now describe a number still to
            // be chosen: "Elige un número ... que tenga ...".
            return ask + withArticle(group) + subjunctive(clauses) + ". " + end;
        }
        // For example, wording 1, smallest, and the group "número par" give "Soy el primer número
        // par" followed by the clauses and a stop.
        if (wording % 4 < 2) return "Soy el " + which + " " + group + clauses + ".";
        return "Soy " + withArticle(group) + clauses + ". " +
               (wording % 4 == 2 ? (smallest ? "Soy el más pequeño." : "Soy el más grande.") : superlativeEnd(smallest, 0));
    }
    std::string superlativeEnd(bool smallest, int ending) const override {
        static const char* const leastEnd[] = {"Soy el menor de esos números.", "Ningún número menor cumple todo eso.",
                                               "De todos esos números, soy el menor."};
        static const char* const mostEnd[] = {"Soy el mayor de esos números.", "Ningún número mayor cumple todo eso.",
                                              "De todos esos números, soy el mayor."};
        // ending is taken modulo 3, so 3 gives the same sentence as 0.
        return smallest ? leastEnd[ending % 3] : mostEnd[ending % 3];
    }
    // The whole sentence, stop and all: "antes del 5" must not be found in "antes del 50".
    std::string countsTo(bool before, int n) const override {
        // The text matches the LessThan and GreaterThan forms word for word. The closing stop
        // keeps "voy antes del 5." from being found inside "voy antes del 50.".
        return std::string("Cuando cuentas, voy ") + (before ? "antes" : "después") + " del " + num(n) + ".";
    }
    // The noun comes first and its words after it ("número primo de dos cifras menor que 50"):
    // a phrase is in the noun group when the word before it is one of those, or the number that
    // ends a size said there. "Soy menor que 50." says the size in a sentence of its own.
    std::string_view nounEnd() const override { return "número"; }
    // Looks at each place where phrase occurs in text and reports true as soon as one of them is
    // inside a noun group. If none is, the result is false.
    bool saidInNoun(const std::string& text, const std::string& phrase) const override {
        static const char* const groupEnds[] = {"número", "natural", "impar", "par", "primo", "compuesto", "cuadrado", "cúbico", "cifra", "cifras"};
        for (std::size_t p = text.find(phrase); p != std::string::npos; p = text.find(phrase, p + 1)) {
            // before is the text between the last space found at or ahead of p - 1 and p. For " de
            // dos cifras" in "Soy un número primo de dos cifras." that is "primo", which is one of
            // groupEnds.
            const std::size_t start = text.rfind(' ', p == 0 ? 0 : p - 1);
            const std::string before = text.substr(start == std::string::npos ? 0 : start + 1, p - (start == std::string::npos ? 0 : start + 1));
            // A word ending in a digit closes a size said inside the group, as "50" does in
            // "número impar menor que 50 ..." for a phrase that follows it.
            if (!before.empty() && before.back() >= '0' && before.back() <= '9') return true;
            // "Soy impar y menor que 50" (see describe).
            for (const char* kind : {"impar y", "par y", "primo y"}) {
                const std::string said = std::string(" ") + kind;
                // The p >= size test keeps the subtraction from going below zero when the phrase
                // sits near the start of the text.
                if (p >= said.size() && text.compare(p - said.size(), said.size(), said) == 0) return true;
            }
            for (const char* end : groupEnds) {
                if (before == end) return true;
            }
        }
        return false;
    }
};
} // namespace

// The single instance is built the first time this is called, and every call returns a reference
// to that same object.
const RiddleWords& spanishWords() {
    static const SpanishWords words;
    return words;
}

} // namespace zentaro::riddlegen
