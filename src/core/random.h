#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace zentaro {

// Uniform draws in [0, 1); games re-seed it before each problem.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    virtual void seed(std::uint64_t value) = 0;

    // A draw in 1..r: Int(r * next()) + 1.
    int draw(int r) { return static_cast<int>(r * next()) + 1; }
};

class StdRandom final : public Random {
public:
    explicit StdRandom(std::uint64_t s = 1) : engine_(s) {}
    double next() override;
    void seed(std::uint64_t value) override { engine_.seed(value); }

private:
    std::mt19937_64 engine_;
};

// Replays a fixed list of draws (then repeats the last), so tests can force a path.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override;
    void seed(std::uint64_t) override {}
    std::size_t used() const { return pos_; }

private:
    std::vector<double> values_;
    std::size_t pos_ = 0;
};

// A seed taken from the clock, as the games do before each problem.
std::uint64_t seedFromSeconds(double secondsSinceMidnight);

} // namespace zentaro
