/*
 * Works out which of the six tickable properties hold for a number, and checks a ticked box
 * against them; holds only reads the flags that decideProperties filled in.
 */
#include "games/numprops/number_properties.h"

namespace zentaro {

namespace {
// Raises root = 1, 2, 3, ... to the power in long long and stops at the first power that reaches
// n: n = 27 with exponent 3 stops at root 3 with Yes.
bool isPerfectPower(int n, int exponent) {
    for (int root = 1;; ++root) {
        long long p = 1;
        for (int i = 0; i < exponent; ++i) p *= root;
        if (p == n) return true;
        if (p > n) return false;
    }
}
} // namespace

NumberProperties decideProperties(int n) {
    NumberProperties p;
    if (n < 1) return p;
    p.even = n % 2 == 0;
    p.odd = !p.even;
    int divisors = 0;
    // Counts divisors in pairs d and n / d, and a square root once: 12 gives 1·12, 2·6 and 3·4,
    // six divisors.
    for (int d = 1; d * d <= n; ++d) {
        if (n % d == 0) divisors += (d * d == n) ? 1 : 2;
    }
    // 1 has only one divisor, so it is neither prime nor composite.
    p.prime = divisors == 2;
    p.composite = divisors > 2;
    p.square = isPerfectPower(n, 2);
    p.cube = isPerfectPower(n, 3);
    p.property_count = int(p.odd) + int(p.even) + int(p.prime) + int(p.composite) + int(p.square) + int(p.cube);
    return p;
}

bool holds(const NumberProperties& p, PropertyBox box) {
    switch (box) {
    case PropertyBox::Odd: return p.odd;
    case PropertyBox::Even: return p.even;
    case PropertyBox::Prime: return p.prime;
    case PropertyBox::Composite: return p.composite;
    case PropertyBox::Square: return p.square;
    case PropertyBox::Cube: return p.cube;
    }
    return false;
}

} // namespace zentaro
