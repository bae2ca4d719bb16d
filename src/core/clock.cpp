/*
 * Reads the local wall clock as seconds since midnight, with the sub-second fraction, and as a
 * MM-DD-YYYY date, and measures spans on that midnight-wrapping scale.
 */
#include "clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace zentaro {

namespace {
constexpr double kSecondsPerDay = 86400.0;

std::tm localNow(double* fraction) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    if (fraction) {
        const auto sinceEpoch = now.time_since_epoch();
        const auto whole = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
        *fraction = std::chrono::duration<double>(sinceEpoch - whole).count();
    }
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
} // namespace

double SystemClock::secondsSinceMidnight() const {
    double fraction = 0.0;
    const std::tm tm = localNow(&fraction);
    return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + fraction;
}

std::string SystemClock::dateText() const {
    const std::tm tm = localNow(nullptr);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return buf;
}

double elapsedSeconds(double start, double now) {
    double d = now - start;
    // A span over midnight: start 86390 and now 10 give -86380, plus a day is 20 seconds; anything
    // still negative, or a day or more, counts as zero.
    if (d < 0.0) d += kSecondsPerDay;
    if (d < 0.0 || d >= kSecondsPerDay) d = 0.0;
    return d;
}

} // namespace zentaro
