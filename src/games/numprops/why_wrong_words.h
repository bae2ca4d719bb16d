#pragma once
// The words of the reasons a wrong pick gets, one table a language. Each entry is a line or a
// piece of one with its numbers left out as %1, %2, ...; a reason is put together from them the
// same way in every language, so a language is added by writing its table only.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zentaro {

struct ReasonWords {
    const char* code; // the riddle language the table speaks: "en", "de", "es"

    // Pieces of many lines.
    const char* and_word;             // " and ", between two worked steps
    const char* but_not;              // "%1, not %2."
    const char* and_not;              // "%1, and %2, not %3."
    const char* and_is_not;           // "%1, and %2 %3." with one of the "is not" below as %3
    const char* is_not_odd;           // "is not odd"
    const char* is_not_even;          // "is not even"
    const char* is_not_family[5];     // by riddlegen::Family: "is not a square number", ...
    const char* division;             // "%1 / %2 = %3 with a remainder of %4"
    const char* division_one;         // the same with a remainder of 1
    const char* remainder_not;        // "%1, not %2." after a division

    // Describing words.
    const char* odd;                  // "%1 is even, and the number is odd."
    const char* even;                 // "%1 is odd, and the number is even."
    const char* not_prime;            // "%1 = %2 x %3, so %1 is not a prime number."
    const char* not_prime_small;      // the same for 0 and 1
    const char* not_composite;        // "%1 has only two factors, 1 and %1, so ..."
    const char* not_composite_small;  // the same for 0 and 1
    const char* non_prime;            // "%1 is a prime number, and the number is not."
    const char* not_square;           // "%1 is not a square number", then the squares around it
    const char* not_cube;             // "%1 is not a cube number", likewise
    const char* one_digit;            // "%1 has more than one digit, and the number has one."
    const char* two_digit_fewer;      // "%1 has one digit, and the number has two."
    const char* two_digit_more;       // "%1 has more than two digits, and the number has two."
    const char* not_counting;         // "%1 is not a counting number."
    const char* box_not_odd;          // a property box or "odd" read from a text: "%1 is even, so it is not odd."
    const char* box_not_even;         // "%1 is odd, so it is not even."

    // Sizes.
    const char* less_than;            // "%1 is not less than %2."
    const char* greater_than;         // "%1 is not greater than %2."
    const char* between;              // "%1 is not between %2 and %3."

    // Factors, digits and distances.
    const char* not_factor;           // "%1 is not a factor of %2", then the division
    const char* not_multiple;         // "%1 is not a multiple of %2", then the division
    const char* has_factors;          // "%1 has %2 factors"
    const char* has_one_factor;       // "%1 has %2 factor"
    const char* digits_add_up;        // "The digits of %1 add up to %2"
    const char* digits_multiply;      // "The digits of %1 multiply to %2"
    const char* one_digit_product;    // "%1 has one digit, %1, not %2."
    const char* digits_apart;         // "The digits of %1 are %2 apart, not %3."
    const char* only_one_digit;       // "%1 has only one digit."
    const char* no_tens_digit;        // "%1 has no tens digit."
    const char* tens_digit_is;        // "The tens digit of %1 is %2"
    const char* ones_digit_is;        // "The ones digit of %1 is %2"
    const char* digit_places;         // "In %1 the tens digit is %2 and the ones digit is %3: %4"
    const char* not_twice;            // "%1 is not twice %2."
    const char* not_times;            // "%1 is not %2 times %3."
    const char* not_more_than;        // "%1 is not %2 more than %3."
    const char* reads_back;           // "%1 reads %2 the other way."
    const char* swap_gives;           // "Swap the digits of %1 and you get %2"
    const char* bigger;               // "%1 bigger"
    const char* smaller;              // "%1 smaller"
    const char* same_number;          // "the same number"
    const char* not_both_odd;         // "The digits of %1 are %2 and %3: not both odd."
    const char* not_both_even;        // "The digits of %1 are %2 and %3: not both even."
    const char* distance;             // "%1 is %2 away from %3, not %4."
    const char* same_distance;        // "%1 is %2 away from %3 but %4 away from %5."
    const char* cannot_take;          // "You cannot take %1 away from %2."
    const char* cannot_take_get;      // "You cannot take %1 away from %2 and get %3."

    // Numbers in a row.
    const char* run_odd;              // "%1 is odd, and the numbers are even."
    const char* run_even;             // "%1 is even, and the numbers are odd."
    const char* run_too_small;        // "%1 is too small for that place in the numbers."
    const char* run_sum;              // "%1 add up to %2"
    const char* run_product;          // "%1 multiply to %2"
    const char* not_product_of_consecutive;      // "%1 is not the product of two consecutive numbers"
    const char* not_sum_of_consecutive_squares;  // "%1 is not the sum of two consecutive square numbers"
    const char* not_sum_of_three;     // "%1, so %2 is not the sum of three consecutive numbers."
    const char* same_two_primes;      // "%1 = %2 x %2: the two prime numbers are not different."

    // Halves, doubles, steps and places.
    const char* half_is;              // "Half of %1 is %2"
    const char* and_a_half;           // " and a half"
    const char* double_is;            // "Double %1 is %2"
    const char* then;                 // "%1, then %2"
    const char* half_not_whole;       // "%1 is odd, so its half is not a whole number."
    const char* cannot_halve;         // "%1 is odd, so it cannot be halved."
    const char* place_value;          // "%1 %2 and %3 %4 make %5": 1 ten and 4 ones make 14
    const char* ten;
    const char* tens;
    const char* one;
    const char* ones;

    // The riddle as a whole.
    const char* fits_smaller;         // "%1 fits, but %2 is smaller and fits too."
    const char* fits_larger;          // "%1 fits, but %2 is larger and fits too."
    const char* does_not_fit;         // "%1 does not fit: "%2"" with the condition's sentence
    const char* answer_is;            // "The answer is %1."
};

// The table of a riddle language; English for any language without one.
const ReasonWords& reasonWords(std::string_view language);

// A table entry with its numbers put in: %1 is the first argument, %2 the second, and so on.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string> parts);
inline std::string part(int n) { return std::to_string(n); }
inline std::string part(std::string text) { return text; }
template <class... Parts> std::string say(std::string_view pattern, const Parts&... parts) {
    return fillIn(pattern, {part(parts)...});
}

} // namespace zentaro
