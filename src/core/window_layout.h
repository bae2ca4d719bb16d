#pragma once
// Where windows go and how big they are drawn: the placement of a help window beside the
// game, and the size steps of the whole program. No widgets here.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zentaro {

// A rectangle in screen pixels; right() and bottom() are one past the last pixel.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const Box&) const = default;
};

// Pixels two boxes share.
long long overlapArea(const Box& a, const Box& b);

// Where a help window of `width` x `height` goes: beside the game window (right, then left)
// where the screen's `available` area has room; otherwise at an edge of the screen, the
// place that leaves `answer_area` (where on the game the player answers) uncovered,
// or covers least of it. `gap` pixels keep it off the game window's frame.
Box placeBesideGame(const Box& game, const Box& answer_area, int width, int height, const Box& available,
                    int gap = 8);

// The Settings > Size steps, in percent; `kFitScreen` is the "Fit screen" choice.
inline constexpr std::array<int, 4> kSizeSteps{100, 125, 150, 200};
inline constexpr int kFitScreen = 0;
// The largest scale a window may be drawn at.
inline constexpr double kMaxScale = 4.0;
inline constexpr double kMinScale = 0.5;

// The largest step (as a factor) at which a window of `window_width` x `window_height`
// still fits the available area; 1 when none fits.
double fitScreenScale(int available_width, int available_height, int window_width, int window_height);

// The stored choice ("100", "125", "150", "200" or "fit"), or nothing for anything else.
std::optional<int> parseSizeChoice(std::string_view text);
std::string sizeChoiceText(int choice);

// The factor of a `--scale` argument, or nothing with `error` saying why it is refused.
std::optional<double> parseScaleArgument(std::string_view text, std::string& error);

} // namespace zentaro
