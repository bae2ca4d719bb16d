#include "games/puzzles/reachability.h"

#include "games/puzzles/combine.h"
#include "games/puzzles/hints.h"
#include "games/puzzles/scoring.h"

#include <algorithm>
#include <array>

namespace zentaro {

namespace {

bool hits(const StepResults& results, int target) {
    return results[0] == target || results[1] == target || results[2] == target || results[3] == target;
}

// Pass 1 keeps intermediate values at most `limit`; pass 2 has no limit.
struct Pass {
    bool limited;
    int limit;
    bool allows(int x) const { return usable(x) && (!limited || x <= limit); }
};

// A number of the board with the letter that names it in a hint.
struct Named {
    int value = 0;
    std::string letter;
};

Named named(Screen screen, const Operand& o) {
    const char c = sourceLetter(screen, o.source);
    return {o.value, c ? std::string(1, c) : plainForm(o.value)};
}

// "(B - A)": the player's first step, named by the relation its answer fits (the last
// that fits wins).
std::string firstStepName(const Named& w1, const Named& w2, int r) {
    std::string op;
    if (r == w1.value + w2.value) op = " + ";
    if (r == w1.value - w2.value) op = " - ";
    if (r == w1.value * w2.value) op = " X ";
    if (w2.value != 0 && r * w2.value == w1.value) op = " / ";
    return "(" + w1.letter + op + w2.letter + ")";
}

// The way (r o w_k) ... : the hint names the step r o_q w_k, the larger side first for a
// difference or a quotient.
std::string chainHint(int q, const std::string& s1, int r, const Named& wk, int result) {
    std::string text;
    switch (q) {
    case 0: text = s1 + " + " + wk.letter; break;
    case 1: text = r >= wk.value ? s1 + " - " + wk.letter : wk.letter + " - " + s1; break;
    case 2: text = s1 + " X " + wk.letter; break;
    default: text = r >= wk.value ? s1 + " / " + wk.letter : wk.letter + " / " + s1; break;
    }
    return hintWords(kSecondHintPrefix) + text + " = " + signSlot(result);
}

const Named& larger(const Named& a, const Named& b) { return b.value > a.value ? b : a; }
const Named& smaller(const Named& a, const Named& b) { return b.value > a.value ? a : b; }

// threeD4: the way r o (w_k o_q w_l); its hint names the pair.
std::string pairHintFour(int q, const Named& wk, const Named& wl, int result) {
    std::string text;
    switch (q) {
    case 0: text = wk.letter + " + " + wl.letter; break;
    case 1: text = larger(wk, wl).letter + " - " + smaller(wk, wl).letter; break;
    case 2: text = wl.letter + " X " + wk.letter; break;
    default: text = larger(wk, wl).letter + " / " + smaller(wk, wl).letter; break;
    }
    return hintWords(kSecondHintPrefix) + text + " = " + signSlot(result);
}

// threeDS: the ways through the pair w_k o w_l. The pair is named by the relation its value
// fits, the last that fits winning (4 - 2 and 4 / 2 both give 2: the division is named), as
// the first step's name is; the larger letter comes first for a difference or a quotient.
std::string pairHintFive(const Named& wk, const Named& wl, int result) {
    const Named& big = larger(wk, wl);
    const Named& small = smaller(wk, wl);
    std::string text;
    if (result == wk.value + wl.value) text = wk.letter + " + " + wl.letter;
    if (result == big.value - small.value) text = big.letter + " - " + small.letter;
    if (result == wk.value * wl.value) text = wk.letter + " X " + wl.letter;
    if (small.value != 0 && result * small.value == big.value) text = big.letter + " / " + small.letter;
    return hintWords(kSecondHintPrefix) + text + " = " + signSlot(result);
}

// w[1], w[2]: the step's operands as shown; w[3..N]: the other squares in slot order.
template <std::size_t Size>
void boardAfterFirstStep(Screen screen, const WorkedStep& worked, std::span<const Operand> others,
                         std::array<Named, Size>& w) {
    std::array<Operand, 3> rest{};
    const std::size_t count = std::min(others.size(), rest.size());
    std::copy_n(others.begin(), count, rest.begin());
    std::sort(rest.begin(), rest.begin() + count, [](const Operand& a, const Operand& b) { return a.source < b.source; });
    w[1] = named(screen, worked.first);
    w[2] = named(screen, worked.second);
    for (std::size_t s = 0; s < count && s + 3 < Size; ++s) w[s + 3] = named(screen, rest[s]);
}

// threeD4 after step 1: for (k, l) = (3, 4) then (4, 3), first r o (w_k o w_l), then
// (r o w_k) o w_l.
bool searchFourAfterFirst(const std::array<Named, 5>& w, int r, int target, Pass pass, std::string& hint) {
    if (pass.limited && r > 51) return false;
    const std::string s1 = firstStepName(w[1], w[2], r);
    static constexpr int kOrders[2][2] = {{3, 4}, {4, 3}};
    for (const auto& order : kOrders) {
        const Named& wk = w[order[0]];
        const Named& wl = w[order[1]];
        const StepResults pair = combine_full(wk.value, wl.value);
        for (int q = 0; q < 4; ++q) {
            const int g = pair[q];
            if (!usable(g) || (pass.limited && g >= 52)) continue;
            if (hits(combine_full(r, g), target)) {
                hint = pairHintFour(q, wk, wl, g);
                return true;
            }
        }
        const StepResults chain = combine_full(r, wk.value);
        for (int q = 0; q < 4; ++q) {
            const int s = chain[q];
            if (!usable(s) || (pass.limited && s >= 51)) continue;
            if (hits(combine_full(s, wl.value), target)) {
                hint = chainHint(q, s1, r, wk, s);
                return true;
            }
        }
    }
    return false;
}

// threeDS after step 1: for every order (k, l, m) of slots 3..5, the shapes
// (r o w_k) o (w_l o w_m), ((r o w_k) o w_l) o w_m, (r o (w_k o w_l)) o w_m,
// r o ((w_k o w_l) o w_m).
bool searchFiveAfterFirst(const std::array<Named, 6>& w, int r, int target, Pass pass, std::string& hint) {
    if (pass.limited && r >= 51) return false;
    const std::string s1 = firstStepName(w[1], w[2], r);
    static constexpr int kOrders[6][3] = {{3, 4, 5}, {3, 5, 4}, {4, 3, 5}, {4, 5, 3}, {5, 3, 4}, {5, 4, 3}};
    for (const auto& order : kOrders) {
        const Named& wk = w[order[0]];
        const Named& wl = w[order[1]];
        const Named& wm = w[order[2]];
        const StepResults chain = combine_full(r, wk.value);
        const StepResults pair_lm = combine_full(wl.value, wm.value);
        for (int q = 0; q < 4; ++q) {
            if (!pass.allows(chain[q])) continue;
            for (int q2 = 0; q2 < 4; ++q2) {
                if (!pass.allows(pair_lm[q2])) continue;
                if (hits(combine_full(chain[q], pair_lm[q2]), target)) {
                    hint = chainHint(q, s1, r, wk, chain[q]);
                    return true;
                }
            }
        }
        for (int q = 0; q < 4; ++q) {
            if (!pass.allows(chain[q])) continue;
            const StepResults next = combine_full(chain[q], wl.value);
            for (int q2 = 0; q2 < 4; ++q2) {
                if (!pass.allows(next[q2])) continue;
                if (hits(combine_full(next[q2], wm.value), target)) {
                    hint = chainHint(q, s1, r, wk, chain[q]);
                    return true;
                }
            }
        }
        const StepResults pair_kl = combine_full(wk.value, wl.value);
        for (int q = 0; q < 4; ++q) {
            if (!pass.allows(pair_kl[q])) continue;
            const StepResults next = combine_full(r, pair_kl[q]);
            for (int q2 = 0; q2 < 4; ++q2) {
                if (!pass.allows(next[q2])) continue;
                if (hits(combine_full(next[q2], wm.value), target)) {
                    hint = pairHintFive(wk, wl, pair_kl[q]);
                    return true;
                }
            }
        }
        for (int q = 0; q < 4; ++q) {
            if (!pass.allows(pair_kl[q])) continue;
            const StepResults next = combine_full(pair_kl[q], wm.value);
            for (int q2 = 0; q2 < 4; ++q2) {
                if (!pass.allows(next[q2])) continue;
                if (hits(combine_full(r, next[q2]), target)) {
                    hint = pairHintFive(wk, wl, pair_kl[q]);
                    return true;
                }
            }
        }
    }
    return false;
}

// threeDS after step 2: three numbers x >= y >= z, pairs (x, y), (x, z), (y, z).
bool searchThreeLeft(const std::array<Operand, 3>& sorted, int target, Pass pass, Screen screen, ReplayPlan& plan) {
    static constexpr int kPairs[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
    for (const auto& pair : kPairs) {
        const Operand& a = sorted[pair[0]];
        const Operand& b = sorted[pair[1]];
        const Operand& left = sorted[pair[2]];
        const StepResults results = combine_full(a.value, b.value);
        for (int q = 0; q < 4; ++q) {
            if (!pass.allows(results[q])) continue;
            const StepResults last = combine_full(results[q], left.value);
            if (!hits(last, target)) continue;
            plan.third = {a, static_cast<Operation>(q + 1), b, results[q], false};
            const Operand third_answer{results[q], thirdAnswerSource(screen)};
            const bool answer_first = third_answer.value >= left.value;
            int t = 0;
            while (last[t] != target) ++t;
            plan.fourth = {answer_first ? third_answer : left, static_cast<Operation>(t + 1),
                           answer_first ? left : third_answer, target, false};
            return true;
        }
    }
    return false;
}

bool reachRec(std::array<int, 5>& v, int count, int target) {
    if (count == 1) return v[0] == target;
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            const StepResults results = combine_full(v[a], v[b]);
            const int keep_a = v[a];
            const int keep_b = v[b];
            // Put the result in a's place and the last number in b's place.
            v[b] = v[count - 1];
            for (int q = 0; q < 4; ++q) {
                if (!usable(results[q])) continue;
                v[a] = results[q];
                if (reachRec(v, count - 1, target)) {
                    v[a] = keep_a;
                    v[b] = keep_b;
                    return true;
                }
            }
            v[count - 1] = v[b];
            v[a] = keep_a;
            v[b] = keep_b;
        }
    }
    return false;
}

int expectedOthers(Screen screen, int step) {
    switch (screen) {
    case Screen::threeDM: return step == 1 ? 1 : 0;
    case Screen::threeD4: return step == 1 ? 2 : step == 2 ? 1 : 0;
    case Screen::threeDS: return step == 1 ? 3 : step == 2 ? 2 : 0;
    }
    return 0;
}

} // namespace

bool canReachTarget(std::span<const int> numbers, int target) {
    if (numbers.empty() || numbers.size() > 5) return false;
    std::array<int, 5> v{};
    std::copy(numbers.begin(), numbers.end(), v.begin());
    return reachRec(v, static_cast<int>(numbers.size()), target);
}

StepVerdict judgeStep(Screen screen, int step, const WorkedStep& worked, std::span<const Operand> others,
                      int target_number) {
    StepVerdict verdict;
    const int r = worked.answer;
    const bool last_step = screen != Screen::threeDS && step >= stepsEntered(screen);
    if (last_step) {
        verdict.on_track = r == target_number;
        verdict.solves_problem = verdict.on_track;
        return verdict;
    }
    if (!usable(r)) return verdict;

    const bool solves = screen == Screen::threeDS && step == 2;
    if (static_cast<int>(others.size()) != expectedOthers(screen, step)) {
        // Not a board this screen can show; judge it by the plain search, with no hint.
        std::array<int, 5> numbers{};
        std::size_t count = 0;
        numbers[count++] = r;
        for (const Operand& o : others)
            if (count < numbers.size()) numbers[count++] = o.value;
        verdict.on_track = others.size() < 5 && canReachTarget(std::span<const int>(numbers.data(), count), target_number);
        verdict.solves_problem = verdict.on_track && solves;
        return verdict;
    }

    const Pass passes[2] = {{true, 50}, {false, 0}};
    if (others.size() == 1) {
        verdict.on_track = hits(combine_full(r, others[0].value), target_number);
    } else if (screen == Screen::threeD4) {
        std::array<Named, 5> w;
        boardAfterFirstStep(screen, worked, others, w);
        for (const Pass& pass : passes) {
            if (searchFourAfterFirst(w, r, target_number, pass, verdict.second_hint)) {
                verdict.on_track = true;
                break;
            }
        }
    } else if (step == 1) {
        std::array<Named, 6> w;
        boardAfterFirstStep(screen, worked, others, w);
        for (const Pass& pass : passes) {
            if (searchFiveAfterFirst(w, r, target_number, pass, verdict.second_hint)) {
                verdict.on_track = true;
                break;
            }
        }
    } else {
        // Gathered in source order (squares, then step answers), then largest first.
        std::array<Operand, 3> left{others[0], others[1], Operand{r, secondAnswerSource(screen)}};
        std::stable_sort(left.begin(), left.end(), [](const Operand& a, const Operand& b) { return a.source < b.source; });
        std::stable_sort(left.begin(), left.end(), [](const Operand& a, const Operand& b) { return a.value > b.value; });
        ReplayPlan plan;
        for (const Pass& pass : passes) {
            if (searchThreeLeft(left, target_number, pass, screen, plan)) {
                verdict.on_track = true;
                verdict.replay = plan;
                break;
            }
        }
    }
    verdict.solves_problem = verdict.on_track && solves;
    return verdict;
}

} // namespace zentaro
