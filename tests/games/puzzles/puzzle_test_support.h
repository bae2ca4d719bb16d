#pragma once
// Helpers shared by the puzzle logic tests: an independent solver and scripted draws.

#include "games/puzzles/combine.h"
#include "core/clock.h"
#include "core/random.h"

#include <climits>
#include <random>
#include <vector>

namespace zentaro::puzzle_test {

enum class Rule { full, easy };

inline StepResults apply(Rule rule, int x, int y) { return rule == Rule::full ? combine_full(x, y) : combine_easy(x, y); }

// Every way of combining all `numbers`, one pair at a time, with every intermediate
// result usable and at most `limit`. Written without the generator's loop order on
// purpose, so it checks the generator rather than repeating it.
inline bool solvable(std::vector<int> numbers, int target, Rule rule, int limit = INT_MAX) {
    if (numbers.size() == 1) return numbers[0] == target;
    for (std::size_t a = 0; a < numbers.size(); ++a) {
        for (std::size_t b = a + 1; b < numbers.size(); ++b) {
            std::vector<int> rest;
            for (std::size_t c = 0; c < numbers.size(); ++c)
                if (c != a && c != b) rest.push_back(numbers[c]);
            for (int r : apply(rule, numbers[a], numbers[b])) {
                if (!usable(r)) continue;
                if (rest.empty()) {
                    if (r == target) return true;
                    continue;
                }
                if (r > limit) continue;
                rest.push_back(r);
                if (solvable(rest, target, rule, limit)) return true;
                rest.pop_back();
            }
        }
    }
    return false;
}

// The r that makes Int(range * r) + 1 equal `value`.
inline double drawOf(int value, int range) { return (value - 0.5) / range; }

// Plays a script of draws, then carries on with a fixed pseudo-random stream so that a
// test whose script runs short fails on `overran()` instead of hanging.
class ScriptThenRandom final : public Random {
public:
    explicit ScriptThenRandom(std::vector<double> script) : script_(std::move(script)) {}
    double next() override {
        if (pos_ < script_.size()) return script_[pos_++];
        overran_ = true;
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    }
    void seed(std::uint64_t) override {}
    bool overran() const { return overran_; }

private:
    std::vector<double> script_;
    std::size_t pos_ = 0;
    bool overran_ = false;
    std::mt19937_64 engine_{12345};
};

} // namespace zentaro::puzzle_test
