/*
 * Generates one puzzle problem per call. It draws the given numbers, counts for every value 1..50
 * how many ways of combining them reach it, and picks a target from a ranked window over those
 * counts, drawing again until a target is found. makeProblem seeds the Random from a SeedSource
 * and hands off to one generator per screen, which fills the shared Counts tables; threeDS reseeds
 * on every attempt. Ways are enumerated by templates over a combine rule, kept packed in 32 bits
 * and expanded into SolutionRecords for the hints. countWays repeats a count for numbers it is
 * given.
 */
#include "games/puzzles/generator.h"

#include "games/puzzles/combine.h"
#include "games/puzzles/hints.h"

#include <algorithm>

namespace zentaro {

// Seeds follow the clock but strictly increase over one source's life. A second call within the
// same second, or one after the seconds wrap at midnight, gets the previous seed plus 1.
std::uint64_t ClockSeedSource::nextSeed() {
    std::uint64_t seed = seedFromSeconds(clock_.secondsSinceMidnight());
    if (last_ && seed <= *last_) seed = *last_ + 1;
    last_ = seed;
    return seed;
}

std::uint64_t DrawnSeedSource::nextSeed() {
    // Scales the fraction that next() returns by 2^53 and truncates it, so the seed keeps up to 53
    // bits of it.
    return static_cast<std::uint64_t>(random_.next() * 9007199254740992.0);  // 53 bits
}

namespace {

// Counting tables indexed by value; slot 0 collects every final value outside 1..50 so
// the inner loops need no branch, and is never read.
using Counts = std::array<int, kMaxTarget + 1>;
// One recorded way per value, packed into 32 bits (0 = none) while enumerating and
// expanded into a SolutionRecord only at the end.
using Packed = std::array<std::uint32_t, kMaxTarget + 1>;
using Records = std::array<SolutionRecord, kMaxTarget + 1>;

// FullRule and EasyRule wrap the two combine rules as types, so each enumerator picks its rule at
// compile time through its template argument.
struct FullRule {
    static constexpr StepResults apply(int x, int y) { return combine_full(x, y); }
};
struct EasyRule {
    static constexpr StepResults apply(int x, int y) { return combine_easy(x, y); }
};

// Usable and at most 50 in one compare: the invalid marker is negative.
constexpr bool upTo50(int x) { return static_cast<unsigned>(x) <= 50u; }
// Where a final value is counted: 1..50 count, everything else goes to slot 0.
constexpr int slotOf(int v) { return static_cast<unsigned>(v - 1) < 50u ? v : 0; }

// Draws until the value is not among the first `count` entries of `drawn`. It ends only while
// `range` exceeds `count`; the callers use ranges of 10 to 18 with at most five numbers.
int drawDistinct(Random& random, int range, const int* drawn, int count) {
    for (;;) {
        const int v = random.draw(range);
        if (std::find(drawn, drawn + count, v) == drawn + count) return v;
    }
}

// Draws `count` different numbers in 1..range into slots 1..count of `n`, each drawn
// again while it equals one drawn before it.
void drawNumbers(Random& random, int range, int count, std::array<int, 6>& n) {
    // Slot 0 of `n` stays untouched, so the enumerators index the numbers by their 1-based slot.
    int drawn[5] = {};
    for (int s = 0; s < count; ++s) drawn[s] = drawDistinct(random, range, drawn, s);
    for (int s = 0; s < count; ++s) n[s + 1] = drawn[s];
}

// One chance in four at levels with unsolvable problems, at most two per game, and
// problems 9 and 10 forced while the game has had fewer than two.
bool decideUnsolvable(bool level_has_them, const ProblemRequest& request, Random& random) {
    if (!level_has_them) return false;
    // The value in [1, 5) truncates to 1..4, and 3 is one of the four. The draw happens whenever
    // the level has unsolvable problems and before the caps, so the number of draws does not
    // depend on the request's counts.
    bool unsolvable = static_cast<int>(4.0 * random.next() + 1.0) == 3;
    // The cap is checked before the forcing, and the forcing applies only below the cap, so no
    // call returns true once unsolvable_count reaches 2.
    if (request.unsolvable_count >= 2) unsolvable = false;
    if (request.unsolvable_count < 2 && request.problem_number == 9) unsolvable = true;
    if (request.unsolvable_count < 2 && request.problem_number == 10) unsolvable = true;
    return unsolvable;
}

// The ranked window over 1..50: an unsolvable target is the bD-th value that no way
// reaches, a solvable one the bE-th value that `ranked` counts among the reachable ones.
template <class Ranked>
int chooseTarget(const Counts& ways, bool unsolvable, int bD, int bE, Ranked ranked) {
    // m ranks the unreachable values and k ranks the reachable ones that `ranked` accepts, both in
    // ascending order. Example: an unsolvable problem with bD = 2 and unreachable values 7, 13 and
    // 22 returns 13. The result is 0 when there are fewer than bD or bE such values, and callers
    // treat that as a reason to draw again.
    int m = 0;
    int k = 0;
    for (int v = 1; v <= kMaxTarget; ++v) {
        if (ways[v] < 1) {
            ++m;
            if (m == bD && unsolvable) return v;
        } else {
            if (ranked(v)) ++k;
            if (k == bE && !unsolvable) return v;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- threeDM

// Two steps over the pairs (A,B)+C, (A,C)+B, (B,C)+A. First-step results must stay below
// 50 unless `unlimited` (the recount of an unsolvable problem); final values 1..49.
void enumerateThreeDM(const std::array<int, 6>& n, bool unlimited, Counts& ways, Records* records) {
    // The pair code in a record is this table's index plus 1, so the order here must match the
    // threeDM layout of SolutionRecord.
    struct Pair {
        int first_slot, second_slot, third_slot;
    };
    static constexpr Pair kPairs[3] = {{1, 2, 3}, {1, 3, 2}, {2, 3, 1}};
    for (int code = 1; code <= 3; ++code) {
        const Pair& pair = kPairs[code - 1];
        const int a = n[pair.first_slot];
        const int b = n[pair.second_slot];
        const StepResults first = combine_full(a, b);
        for (int p = 0; p < 4; ++p) {
            const int f = first[p];
            if (!usable(f) || (!unlimited && f >= 50)) continue;
            const StepResults second = combine_full(n[pair.third_slot], f);
            for (int q = 0; q < 4; ++q) {
                const int v = second[q];
                // Final values here run only from 1 to 49, so 50 is never counted in threeDM and
                // always ranks as unreachable in chooseTarget.
                if (v <= 0 || v >= 50) continue;
                // Only the first way to each value is kept, because the count is tested before it
                // is incremented. The third number and the second operation are not stored; the
                // pair code implies the third slot.
                if (records && ways[v] == 0) {
                    SolutionRecord& r = (*records)[v];
                    r = SolutionRecord{};
                    r.shape = code;
                    r.values = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                                static_cast<std::int16_t>(f)};
                    r.indices = {static_cast<std::int8_t>(pair.first_slot), static_cast<std::int8_t>(pair.second_slot),
                                 static_cast<std::int8_t>(p + 1)};
                }
                ++ways[v];
            }
        }
    }
}

void generateThreeDM(const ProblemRequest& request, int level, Random& random, Problem& out, Counts& ways) {
    // Example: level 1 draws from 1..10 with a window of 3, levels 2 and 3 from 1..15 with a
    // window of 8, and level 4 from 1..18 with a window of 3.
    const int range = level == 1 ? 10 : level == 4 ? 18 : 15;
    const int window = (level == 1 || level == 4) ? 3 : 8;
    std::array<int, 6> n{};
    Records records{};
    for (;;) {
        ++out.attempts;
        drawNumbers(random, range, 3, n);
        const int sum = n[1] + n[2] + n[3];
        // The sum filters reject a draw before any counting, and every rejected draw still adds to
        // out.attempts.
        if ((level == 2 || level == 3) && sum < 18) continue;
        if (level == 4 && sum < 24) continue;

        // Both tables are reset on each attempt, because a rejected attempt leaves its counts and
        // records behind.
        ways.fill(0);
        records.fill(SolutionRecord{});
        enumerateThreeDM(n, false, ways, &records);

        // Only levels 3 and 4 take part, matching game codes 3 and 4. The records keep the capped
        // count. A target left unreachable by the uncapped recount is unreachable in the capped
        // count too, so its record stays empty.
        const bool unsolvable = decideUnsolvable(level >= 3, request, random);
        if (unsolvable) {
            // Count again with first steps of any size: the values left unreachable are
            // unreachable by every two-step way, not only by the small ones.
            ways.fill(0);
            enumerateThreeDM(n, true, ways, nullptr);
        }
        // bD and bE are drawn on every attempt, in this order, after the unsolvable decision.
        // Changing that order changes which problem a given seed produces.
        const int bD = random.draw(5);
        const int bE = random.draw(window);

        // Level 1 replaces the counts with a 0/1 table. chooseTarget then ranks only these values,
        // and makeProblem hands this table out.
        if (level == 1) {
            // Targets reachable with additions and subtractions alone (and a factor or
            // divisor 1).
            ways.fill(0);
            const int a = n[1], b = n[2], c = n[3];
            // Tries every sign pattern of ±a ± b ± c. Example: a = 3, b = 5, c = 9 gives exactly
            // 1, 7, 11 and 17.
            for (int sa = -1; sa <= 1; sa += 2)
                for (int sb = -1; sb <= 1; sb += 2)
                    for (int sc = -1; sc <= 1; sc += 2) {
                        const int s = sa * a + sb * b + sc * c;
                        if (s > 0 && s <= kMaxTarget) ways[s] = 1;
                    }
            // When one number is 1, multiplying or dividing by it leaves the other side unchanged,
            // so the sum and the difference of the other two become reachable too. Sums above 50
            // land in slot 0.
            auto mark = [&ways](int x, int y) {
                ways[slotOf(x + y)] = 1;
                ways[slotOf(x > y ? x - y : y - x)] = 1;
            };
            if (a == 1) mark(b, c);
            if (b == 1) mark(a, c);
            if (c == 1) mark(a, b);
            // Clears whatever slotOf sent to slot 0, so no out-of-range mark stays in the table
            // that is handed out.
            ways[0] = 0;
        } else {
            int reachable = 0;
            int single = 0;
            // Only 1..30 is checked. There must be at least 8 reachable values there, and at level
            // 4 at least 3 values reached by exactly one way; otherwise the numbers are drawn
            // again.
            for (int v = 1; v <= 30; ++v) {
                if (ways[v] > 0) ++reachable;
                if (ways[v] == 1) ++single;
            }
            if (reachable < 8) continue;
            if (level == 4 && single < 3) continue;
        }

        // Level 4 ranks only values reached by exactly one way; the other levels rank every
        // reachable value.
        const int target = chooseTarget(ways, unsolvable, bD, bE,
                                        [&](int v) { return level != 4 || ways[v] == 1; });
        if (target == 0) continue;

        out.target_number = target;
        out.no_solution_problem = unsolvable;
        for (int s = 0; s < 3; ++s) out.puzzle_numbers[s] = n[s + 1];
        // Copies every value's record, not only the target's.
        out.solution_record = records;
        return;
    }
}

// ---------------------------------------------------------------- threeD4

constexpr std::uint32_t packFour(int shape, int i, int j, int k, int l, int p, int q) {
    // Packs the shape into bits 0-1, the slots i, j, k and l into three bits each from bit 2, and
    // the operations p and q into two bits each from bit 14. The shape is 1 or 2, so a packed way
    // is never 0, and 0 marks an empty entry. The last operation is not kept.
    return static_cast<std::uint32_t>(shape | i << 2 | j << 5 | k << 8 | l << 11 | p << 14 | q << 16);
}

// Chains ((i o j) o k) o l and pairs (i o j) o (k o l) over every slot pair (i, j) and
// both orders of the other two. Intermediate results at most 50 unless `unlimited`.
// Records: the last chain to a value, else the first pair-of-pairs way.
template <class Rule, bool kRecord>
void enumerateThreeD4(const std::array<int, 6>& n, bool unlimited, Counts& ways, Packed* records) {
    // Each unordered slot pair is taken once; the two remaining slots are then taken in both
    // orders below.
    static constexpr int kPairs[6][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    auto ok = [unlimited](int x) { return unlimited ? usable(x) : upTo50(x); };
    for (const auto& pair : kPairs) {
        const int i = pair[0], j = pair[1];
        int rest[2];
        int c = 0;
        for (int s = 1; s <= 4; ++s)
            if (s != i && s != j) rest[c++] = s;
        const StepResults first = Rule::apply(n[i], n[j]);
        for (int order = 0; order < 2; ++order) {
            const int k = rest[order], l = rest[1 - order];
            for (int p = 0; p < 4; ++p) {
                if (!ok(first[p])) continue;
                const StepResults second = Rule::apply(first[p], n[k]);
                for (int q = 0; q < 4; ++q) {
                    if (!ok(second[q])) continue;
                    const StepResults last = Rule::apply(second[q], n[l]);
                    for (int t = 0; t < 4; ++t) {
                        // slotOf sends 1..50 to their own slot and everything else, such as 51 or
                        // the invalid marker, to slot 0, so no test is needed here. The record
                        // kept in slot 0 is never expanded.
                        const int v = slotOf(last[t]);
                        ++ways[v];
                        // A chain overwrites whatever is recorded, so the last chain to reach a
                        // value wins.
                        if constexpr (kRecord) (*records)[v] = packFour(1, i, j, k, l, p, q);
                    }
                }
            }
            // Both combine rules treat their two inputs alike, so both orders of (k, l) give the
            // same `other`. The split that takes (k, l) as the first pair repeats them again, so
            // each pair-of-pairs way is counted four times in these totals.
            const StepResults other = Rule::apply(n[k], n[l]);
            for (int p = 0; p < 4; ++p) {
                if (!ok(first[p])) continue;
                for (int q = 0; q < 4; ++q) {
                    if (!ok(other[q])) continue;
                    const StepResults last = Rule::apply(first[p], other[q]);
                    for (int t = 0; t < 4; ++t) {
                        const int v = slotOf(last[t]);
                        ++ways[v];
                        if constexpr (kRecord) {
                            // Fills only an empty entry; a chain later in the loop may still
                            // overwrite it.
                            if ((*records)[v] == 0) (*records)[v] = packFour(2, i, j, k, l, p, q);
                        }
                    }
                }
            }
        }
    }
}

template <class Rule>
SolutionRecord expandFour(std::uint32_t code, const std::array<int, 6>& n) {
    // Unpacks the fields that packFour laid out and recomputes the intermediate results with
    // `Rule`. That must be the rule the way was recorded with, or the values would not match the
    // recorded operations.
    const int shape = code & 3, i = code >> 2 & 7, j = code >> 5 & 7, k = code >> 8 & 7, l = code >> 11 & 7;
    const int p = code >> 14 & 3, q = code >> 16 & 3;
    const int f = Rule::apply(n[i], n[j])[p];
    // For a chain the middle step is the first result combined with the third number; for pairs of
    // pairs it is the third number combined with the fourth.
    const int middle = shape == 1 ? Rule::apply(f, n[k])[q] : Rule::apply(n[k], n[l])[q];
    SolutionRecord r;
    r.shape = shape;
    r.values = {static_cast<std::int16_t>(n[i]), static_cast<std::int16_t>(n[j]), static_cast<std::int16_t>(f),
                static_cast<std::int16_t>(n[k]), static_cast<std::int16_t>(middle), static_cast<std::int16_t>(n[l])};
    r.indices = {static_cast<std::int8_t>(i), static_cast<std::int8_t>(j), static_cast<std::int8_t>(p + 1),
                 static_cast<std::int8_t>(k), static_cast<std::int8_t>(q + 1), static_cast<std::int8_t>(l)};
    return r;
}

void generateThreeD4(const ProblemRequest& request, int level, Random& random, Problem& out, Counts& ways,
                     Counts& easy) {
    const int range = level == 1 ? 10 : 12;
    std::array<int, 6> n{};
    Packed records{};
    for (;;) {
        ++out.attempts;
        drawNumbers(random, range, 4, n);
        ways.fill(0);
        easy.fill(0);
        records.fill(0);
        // The numbers are kept ascending in slots 1..4, so puzzle_numbers comes out sorted.
        std::sort(n.begin() + 1, n.begin() + 5);

        // Level 1 counts and records with the easy rule. Higher levels record with the full rule
        // and keep a separate easy count, which marks the values that need harder steps.
        if (level == 1) {
            enumerateThreeD4<EasyRule, true>(n, false, ways, &records);
        } else {
            enumerateThreeD4<FullRule, true>(n, false, ways, &records);
            enumerateThreeD4<EasyRule, false>(n, false, easy, nullptr);
        }
        int window = 0;
        // The window counts every reachable value at level 1. At other levels it counts the values
        // reachable with the full rule but by no easy way.
        for (int v = 1; v <= kMaxTarget; ++v) {
            if (level == 1 ? ways[v] > 0 : (ways[v] > 0 && easy[v] == 0)) ++window;
        }

        // The draws come in a fixed order on every attempt: the unsolvable decision, then bD, then
        // bE.
        const bool unsolvable = decideUnsolvable(level >= 3, request, random);
        const int bD = random.draw(5);
        const int bE = random.draw(window);  // 1 when the window is empty
        // The recount uses the full rule without the cap. The easy table and the records keep
        // their capped counts.
        if (unsolvable) {
            ways.fill(0);
            enumerateThreeD4<FullRule, false>(n, true, ways, nullptr);
        }

        // Level 4 ranks only values that no easy way reaches. Levels 1 to 3 rank every reachable
        // value, against the bE drawn from the window above.
        const int target = chooseTarget(ways, unsolvable, bD, bE,
                                        [&](int v) { return level != 4 || easy[v] == 0; });
        if (target == 0) continue;

        out.target_number = target;
        out.no_solution_problem = unsolvable;
        for (int s = 0; s < 4; ++s) out.puzzle_numbers[s] = n[s + 1];
        for (int v = 1; v <= kMaxTarget; ++v) {
            if (records[v] == 0) continue;
            // Each level's records are expanded with the same rule it recorded them with.
            out.solution_record[v] = level == 1 ? expandFour<EasyRule>(records[v], n) : expandFour<FullRule>(records[v], n);
        }
        return;
    }
}

// ---------------------------------------------------------------- threeDS

constexpr std::uint32_t packFive(int shape, std::uint32_t slots, int p, int q, int s) {
    // The shape (1, 3 or 4) takes bits 0-2, and the slots arrive already shifted into bits 3-17.
    // p, q and s take two bits each from bit 18. Slot numbers 1..5 fit in three bits, and a packed
    // way is never 0.
    return static_cast<std::uint32_t>(shape) | slots | static_cast<std::uint32_t>(p << 18 | q << 20 | s << 22);
}

// Three shapes over every slot pair (i, j) and every order (k, l, m) of the other three:
//   1: ((i o j) o k) o (l o m)   3: ((i o j) o (k o l)) o m   4: (i o j) o ((k o l) o m)
// The conditions on slot numbers leave out mirror images and are part of what the counts
// (and so the levels) mean. Intermediate results at most 50; final values 1..50.
// Records: the last shape-1 way to a value, else the first shape-3 or shape-4 way.
template <class Rule, bool kRecord>
void enumerateThreeDS(const std::array<int, 6>& n, Counts& ways, Packed* records) {
    static constexpr int kPairs[10][2] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3},
                                         {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
    for (const auto& pair : kPairs) {
        const int i = pair[0], j = pair[1];
        int rest[3];
        int c = 0;
        for (int s = 1; s <= 5; ++s)
            if (s != i && s != j) rest[c++] = s;
        // Lists all six orders of the three remaining slots; the conditions below keep only some
        // of them for each shape.
        const int orders[6][3] = {{rest[0], rest[1], rest[2]}, {rest[0], rest[2], rest[1]},
                                  {rest[1], rest[0], rest[2]}, {rest[1], rest[2], rest[0]},
                                  {rest[2], rest[0], rest[1]}, {rest[2], rest[1], rest[0]}};
        const StepResults first = Rule::apply(n[i], n[j]);
        bool first_ok[4];
        // upTo50 passes only 0..50, because the unsigned cast makes every negative value, the
        // invalid marker included, too large. A zero intermediate result is combined further.
        // There is no uncapped recount for this screen.
        for (int p = 0; p < 4; ++p) first_ok[p] = upTo50(first[p]);

        for (const auto& order : orders) {
            const int k = order[0], l = order[1], m = order[2];
            // Shifts the slot fields to the positions that packFive and expandFive expect.
            const std::uint32_t slots =
                static_cast<std::uint32_t>(i << 3 | j << 6 | k << 9 | l << 12 | m << 15);

            // Example: pair (1, 2) with k = 3, l = 4, m = 5 passes (6 >= 3, 4 < 5, 27 >= 12),
            // while pair (4, 5) with k = 1 fails 2 >= 9. Changing these conditions changes the
            // counts that the levels pick targets from.
            if (2 * k >= i + j && l < m && 3 * (l + m) >= 2 * (i + j + k)) {
                const StepResults pair_lm = Rule::apply(n[l], n[m]);
                for (int p = 0; p < 4; ++p) {
                    if (!first_ok[p]) continue;
                    const StepResults second = Rule::apply(first[p], n[k]);
                    for (int q = 0; q < 4; ++q) {
                        if (!upTo50(second[q])) continue;
                        for (int s = 0; s < 4; ++s) {
                            if (!upTo50(pair_lm[s])) continue;
                            const StepResults last = Rule::apply(second[q], pair_lm[s]);
                            for (int t = 0; t < 4; ++t) {
                                const int v = slotOf(last[t]);
                                ++ways[v];
                                // Shape 1 overwrites unconditionally, like the chains of threeD4.
                                if constexpr (kRecord) (*records)[v] = packFive(1, slots, p, q, s);
                            }
                        }
                    }
                }
            }
            if (k >= l) continue;  // the pair (k, l) is only taken in ascending order

            const StepResults pair_kl = Rule::apply(n[k], n[l]);
            // Example: pair (1, 2) with k = 3, l = 4, m = 5 passes (5 >= 3, 3 <= 7); pair (4, 5)
            // with k = 1, l = 2, m = 3 fails 9 <= 3.
            if (m >= 3 && i + j <= k + l) {
                for (int p = 0; p < 4; ++p) {
                    if (!first_ok[p]) continue;
                    for (int q = 0; q < 4; ++q) {
                        if (!upTo50(pair_kl[q])) continue;
                        const StepResults both = Rule::apply(first[p], pair_kl[q]);
                        for (int s = 0; s < 4; ++s) {
                            if (!upTo50(both[s])) continue;
                            const StepResults last = Rule::apply(both[s], n[m]);
                            for (int t = 0; t < 4; ++t) {
                                const int v = slotOf(last[t]);
                                ++ways[v];
                                if constexpr (kRecord) {
                                    if ((*records)[v] == 0) (*records)[v] = packFive(3, slots, p, q, s);
                                }
                            }
                        }
                    }
                }
            }
            // Example: pair (1, 2) with k = 3, l = 4, m = 5 passes (7 <= 10, 24 >= 9).
            if (k + l <= 2 * m && 2 * (k + l + m) >= 3 * (i + j)) {
                // Each row (k o l) o m is computed once per order and reused for all four first
                // results. A row for an unusable pair_kl is all invalid, so its s loop skips every
                // entry.
                StepResults three[4];
                for (int q = 0; q < 4; ++q) {
                    three[q] = upTo50(pair_kl[q]) ? Rule::apply(pair_kl[q], n[m])
                                                  : StepResults{kInvalidResult, kInvalidResult, kInvalidResult,
                                                                kInvalidResult};
                }
                for (int p = 0; p < 4; ++p) {
                    if (!first_ok[p]) continue;
                    for (int q = 0; q < 4; ++q) {
                        for (int s = 0; s < 4; ++s) {
                            if (!upTo50(three[q][s])) continue;
                            const StepResults last = Rule::apply(three[q][s], first[p]);
                            for (int t = 0; t < 4; ++t) {
                                const int v = slotOf(last[t]);
                                ++ways[v];
                                if constexpr (kRecord) {
                                    if ((*records)[v] == 0) (*records)[v] = packFive(4, slots, p, q, s);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

template <class Rule>
SolutionRecord expandFive(std::uint32_t code, const std::array<int, 6>& n) {
    // The shape takes three bits here, because 3 and 4 do not fit in two.
    const int shape = code & 7, i = code >> 3 & 7, j = code >> 6 & 7, k = code >> 9 & 7, l = code >> 12 & 7,
              m = code >> 15 & 7;
    const int p = code >> 18 & 3, q = code >> 20 & 3, s = code >> 22 & 3;
    const int f = Rule::apply(n[i], n[j])[p];
    auto v16 = [](int x) { return static_cast<std::int16_t>(x); };
    auto i8 = [](int x) { return static_cast<std::int8_t>(x); };
    SolutionRecord r;
    r.shape = shape;
    if (shape == 1) {
        const int second = Rule::apply(f, n[k])[q];
        const int pair_lm = Rule::apply(n[l], n[m])[s];
        r.values = {v16(n[i]), v16(n[j]), v16(f), v16(n[k]), v16(second), v16(n[l]), v16(n[m]), v16(pair_lm)};
        r.indices = {i8(i), i8(j), i8(p + 1), i8(k), i8(q + 1), i8(l), i8(m), i8(s + 1)};
    } else {
        const int pair_kl = Rule::apply(n[k], n[l])[q];
        // The result must come from the same `Rule` the way was recorded with. Shape 3 fills seven
        // values and seven indices and leaves the eighth of each at 0.
        if (shape == 3) {
            const int both = Rule::apply(f, pair_kl)[s];
            r.values = {v16(n[i]), v16(n[j]), v16(f), v16(n[k]), v16(n[l]), v16(pair_kl), v16(both), 0};
            r.indices = {i8(i), i8(j), i8(p + 1), i8(k), i8(l), i8(q + 1), i8(s + 1), 0};
        } else {
            const int three = Rule::apply(pair_kl, n[m])[s];
            r.values = {v16(n[i]), v16(n[j]), v16(f), v16(n[k]), v16(n[l]), v16(pair_kl), v16(n[m]), v16(three)};
            r.indices = {i8(i), i8(j), i8(p + 1), i8(k), i8(l), i8(q + 1), i8(m), i8(s + 1)};
        }
    }
    return r;
}

// Example: a value with 3 ways and no easy way qualifies at levels 3 and 4 but not at level 2,
// which needs more than 5 ways. Level 4 and any other level number take the default branch.
bool eligibleFive(int level, int ways, int easy) {
    switch (level) {
    case 1: return ways > 0;
    case 2: return easy == 0 && ways > 5;
    case 3: return ways > 0 && easy == 0;
    default: return ways > 0 && easy == 0 && ways < 5;
    }
}

// Takes no request, so threeDS never produces unsolvable problems.
void generateThreeDS(int level, Random& random, SeedSource& seeds, Problem& out, Counts& ways, Counts& easy) {
    std::array<int, 6> n{};
    Packed records{};
    for (;;) {
        ++out.attempts;
        ways.fill(0);
        easy.fill(0);
        records.fill(0);
        // The numbers are sorted after drawing, so slot order is value order and the enumerator's
        // slot conditions act on the ranks of the numbers.
        drawNumbers(random, 18, 5, n);
        std::sort(n.begin() + 1, n.begin() + 6);

        if (level == 1) enumerateThreeDS<EasyRule, true>(n, ways, &records);
        else enumerateThreeDS<FullRule, true>(n, ways, &records);

        // The easy count can only remove values; when none qualifies on the full count
        // alone the window is empty whatever it says, so it is not worth making.
        bool possible = false;
        for (int v = 1; v <= kMaxTarget && !possible; ++v) possible = eligibleFive(level, ways[v], 0);
        int window = 0;
        if (possible) {
            // Copying the full table gives level 1 an easy table for makeProblem to hand out;
            // eligibleFive ignores that table at level 1.
            if (level == 1) easy = ways;  // the same enumeration with the same rule
            else enumerateThreeDS<EasyRule, false>(n, easy, nullptr);
            for (int v = 1; v <= kMaxTarget; ++v) window += eligibleFive(level, ways[v], easy[v]) ? 1 : 0;
        }

        // Reseeds on every attempt, even a failed one, so the next attempt draws from a fresh
        // seed. A ClockSeedSource makes each seed larger than the last.
        random.seed(seeds.nextSeed());
        if (window == 0) continue;
        const int bE = random.draw(window);
        int rank = 0;
        int target = 0;
        for (int v = 1; v <= kMaxTarget && target == 0; ++v) {
            // Picks the bE-th eligible value in ascending order.
            if (eligibleFive(level, ways[v], easy[v]) && ++rank == bE) target = v;
        }

        out.target_number = target;
        out.no_solution_problem = false;
        for (int s = 0; s < 5; ++s) out.puzzle_numbers[s] = n[s + 1];
        for (int v = 1; v <= kMaxTarget; ++v) {
            if (records[v] == 0) continue;
            out.solution_record[v] = level == 1 ? expandFive<EasyRule>(records[v], n) : expandFive<FullRule>(records[v], n);
        }
        return;
    }
}

} // namespace

// Counts ways for numbers given in slot order, using the same enumerators as the generator. A
// count of numbers that does not fit the screen yields all zeros. The numbers are not sorted here,
// and the threeDS slot conditions depend on slot order, so passing a Problem's puzzle_numbers
// keeps the generator's slot order.
std::array<int, kMaxTarget + 1> countWays(int game_code, std::span<const int> numbers, WayCount count) {
    const Screen screen = screenOf(game_code);
    const int level = levelInScreen(game_code);
    Counts ways{};
    std::array<int, 6> n{};
    if (static_cast<int>(numbers.size()) != numberCount(screen)) return ways;
    std::copy(numbers.begin(), numbers.end(), n.begin() + 1);
    // level_rule picks the easy rule only at level 1.
    const bool easy = count == WayCount::easy_rule || (count == WayCount::level_rule && level == 1);
    switch (screen) {
    // recount lifts the cap on first results; a request for the easy rule still counts with
    // combine_full.
    case Screen::threeDM:
        // threeDM counts with combine_full only.
        enumerateThreeDM(n, count == WayCount::recount, ways, nullptr);
        break;
    case Screen::threeD4:
        if (count == WayCount::recount) enumerateThreeD4<FullRule, false>(n, true, ways, nullptr);
        else if (easy) enumerateThreeD4<EasyRule, false>(n, false, ways, nullptr);
        else enumerateThreeD4<FullRule, false>(n, false, ways, nullptr);
        break;
    case Screen::threeDS:
        // threeDS has no uncapped count, so a recount counts the same way as the full rule.
        if (easy) enumerateThreeDS<EasyRule, false>(n, ways, nullptr);
        else enumerateThreeDS<FullRule, false>(n, ways, nullptr);
        break;
    }
    // Slot 0 collects out-of-range values and is cleared before the table is returned.
    ways[0] = 0;
    return ways;
}

// The Random is seeded once here; only threeDS reseeds on each attempt. `tables` may be null.
Problem makeProblem(const ProblemRequest& request, Random& random, SeedSource& seeds, WayTables* tables) {
    Problem out;
    out.game_code = std::clamp(request.game_code, kMinGameCode, kMaxGameCode);
    out.screen = screenOf(out.game_code);
    out.number_count = numberCount(out.screen);
    const int level = levelInScreen(out.game_code);

    random.seed(seeds.nextSeed());
    Counts ways{};
    Counts easy{};
    switch (out.screen) {
    case Screen::threeDM: generateThreeDM(request, level, random, out, ways); break;
    case Screen::threeD4: generateThreeD4(request, level, random, out, ways, easy); break;
    case Screen::threeDS: generateThreeDS(level, random, seeds, out, ways, easy); break;
    }
    // Runs after the generator has filled in the target, the unsolvable flag and the records.
    out.first_hint = firstHintFor(out.screen, out.no_solution_problem, out.recordOfTarget(), request.combat_game);

    // The tables hold the last attempt's counts. For an unsolvable problem that is the uncapped
    // recount, and at threeDM level 1 it is the 0/1 table. The easy table is filled only for
    // threeDS and for threeD4 from level 2; in every other case it is handed out as zeros.
    if (tables) {
        ways[0] = 0;
        easy[0] = 0;
        tables->ways_to_reach = ways;
        tables->easy_ways_counted = out.screen == Screen::threeDS || (out.screen == Screen::threeD4 && level >= 2);
        tables->ways_with_easy_ops = tables->easy_ways_counted ? easy : Counts{};
    }
    return out;
}

} // namespace zentaro
