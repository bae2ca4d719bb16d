/*
 * Places and sizes windows: overlapArea measures how much two boxes cover each other,
 * placeBesideGame uses it to pick a spot next to the game, and the rest chooses a zoom factor or
 * reads and writes the size and scale settings.
 */
#include "core/window_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace zentaro {

long long overlapArea(const Box& a, const Box& b) {
    // Boxes that touch or lie apart give a width or height of zero or less, hence 0; long long
    // keeps the product of large sizes from overflowing int.
    const long long w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const long long h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

namespace {
// The start of a span of `length` placed at `wanted` and pushed inside [lo, hi); a span
// longer than the room starts at `lo`.
int clampSpan(int wanted, int length, int lo, int hi) { return std::max(lo, std::min(wanted, hi - length)); }
} // namespace

Box placeBesideGame(const Box& game, const Box& answer_area, int width, int height, const Box& available, int gap) {
    // A height of 300 wanted at 900 in 0..1080 starts at 780.
    const int alignedTop = clampSpan(game.y, height, available.y, available.bottom());
    const auto fitsAcross = [&](int x) { return x >= available.x && x + width <= available.right(); };

    // Beside the game, covering none of it.
    for (const int x : {game.right() + gap, game.x - gap - width})
        if (fitsAcross(x)) return Box{x, alignedTop, width, height};

    // No room beside it: at an edge of the screen, over as little of the answers as can be.
    const int rightEdge = std::max(available.x, available.right() - width);
    // Six candidates, right edge before left, each at the game's height, the top and the bottom;
    // min_element keeps the first of equal overlaps, so this order sets the preference.
    std::vector<Box> places;
    for (const int x : {rightEdge, available.x})
        for (const int y : {alignedTop, available.y, clampSpan(available.bottom(), height, available.y, available.bottom())})
            places.push_back(Box{x, y, width, height});
    return *std::min_element(places.begin(), places.end(), [&](const Box& a, const Box& b) {
        return overlapArea(a, answer_area) < overlapArea(b, answer_area);
    });
}

// The largest step whose rounded-up size fits, never below 1.0: a 640×480 window on 1920×1040 fits
// at 2 (1280×960) but not at 2.5 (1600×1200).
double fitScreenScale(int available_width, int available_height, int window_width, int window_height) {
    double best = 1.0;
    for (const int step : kSizeSteps) {
        const double f = step / 100.0;
        if (std::ceil(window_width * f) <= available_width && std::ceil(window_height * f) <= available_height)
            best = std::max(best, f);
    }
    return best;
}

std::optional<int> parseSizeChoice(std::string_view text) {
    if (text == "fit") return kFitScreen;
    for (const int step : kSizeSteps)
        if (text == std::to_string(step)) return step;
    return std::nullopt;
}

std::string sizeChoiceText(int choice) { return choice == kFitScreen ? "fit" : std::to_string(choice); }

std::optional<double> parseScaleArgument(std::string_view text, std::string& error) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent, and ptr != end refuses trailing text such as "1.5x".
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        error = "--scale needs a number such as 1.5, not \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    if (value < kMinScale || value > kMaxScale) {
        error = "--scale must be between 0.5 and 4, not " + std::string(text);
        return std::nullopt;
    }
    return value;
}

} // namespace zentaro
