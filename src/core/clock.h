#pragma once
#include <string>

namespace zentaro {

// Time as the games see it: seconds since midnight and today's date.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
    // "MM-DD-YYYY", the form the results log stores.
    virtual std::string dateText() const = 0;
};

class SystemClock final : public Clock {
public:
    double secondsSinceMidnight() const override;
    std::string dateText() const override;
};

// A clock that moves only when told to; tests drive whole games with it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double seconds = 36000.0, std::string date = "03-15-1998")
        : seconds_(seconds), date_(std::move(date)) {}
    double secondsSinceMidnight() const override { return seconds_; }
    std::string dateText() const override { return date_; }
    void set(double seconds) { seconds_ = seconds; }
    void advance(double seconds) { seconds_ += seconds; }
    void setDate(std::string date) { date_ = std::move(date); }

private:
    double seconds_;
    std::string date_;
};

// Seconds from `start` to `now` on a clock that wraps at midnight.
// A span that crosses midnight counts the time actually passed, never a negative.
double elapsedSeconds(double start, double now);

} // namespace zentaro
