// Where a help window goes beside the game, the "Fit screen" step, and the --scale values.
#include "core/window_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zentaro {
// Readable failure messages.
void PrintTo(const Box& b, std::ostream* os) { *os << '(' << b.x << ", " << b.y << ", " << b.width << "x" << b.height << ')'; }
} // namespace zentaro

using namespace zentaro;

namespace {

// A 400 x 390 glossary (frame included) opened from a game window.
TEST(HelpPlacement, BesideTheGameWhereThereIsRoomElseClearOfTheAnswers) {
    // Each row gives the screen, the game window, the answer squares and the box placeBesideGame
    // must return for a 400 x 390 help window; the label names the rule the row checks.
    struct Case {
        const char* what;
        Box screen;
        Box game;
        Box answers;
        Box expected;
    };
    // The first row traces the gap: the game's right edge is 620 + 680 = 1300, and the help starts
    // at 1308, 8 pixels clear. With room only on the left it goes to 700 - 8 - 400 = 292. A game
    // on the bottom edge lifts the help to 1024 - 390 = 634 so it stays whole. With no room on
    // either side it goes to the right edge, 1280 - 400 = 880.
    const Case cases[] = {
        {"room on the right: beside it, tops aligned", {0, 0, 1920, 1080}, {620, 270, 680, 530},
         {670, 400, 500, 60}, {1308, 270, 400, 390}},
        {"room on the left only", {0, 0, 1280, 1024}, {700, 200, 560, 530}, {750, 300, 400, 60},
         {292, 200, 400, 390}},
        {"room on the right, a short game on the bottom edge: as high as it must be to stay whole",
         {0, 0, 1280, 1024}, {0, 724, 760, 300}, {50, 900, 560, 60}, {768, 634, 400, 390}},
        {"the game partly below the screen: no higher than it must be",
         {0, 0, 1280, 1024}, {0, 700, 760, 530}, {50, 1100, 560, 60}, {768, 634, 400, 390}},
        // The game centred on a 1280 x 1024 screen: beside it on neither side. The right edge
        // at the game's top would hide the answer squares; at the screen's top it does not.
        {"no room: right edge, above the answers", {0, 0, 1280, 1024}, {300, 239, 680, 530},
         {350, 600, 560, 60}, {880, 0, 400, 390}},
        {"no room: answers high up, right edge at the game's top", {0, 0, 1280, 1024}, {300, 239, 680, 530},
         {350, 270, 560, 60}, {880, 634, 400, 390}},
        {"answers across the right edge: the left edge", {0, 0, 1024, 768}, {132, 100, 760, 600},
         {700, 100, 192, 600}, {0, 100, 400, 390}},
        {"a screen that does not start at 0", {1920, 24, 1280, 1000}, {2220, 263, 680, 530},
         {2270, 650, 560, 60}, {2800, 24, 400, 390}},
    };
    for (const Case& c : cases) {
        // The help size is passed as width and height apart from the boxes, so the same 400 x 390
        // is checked against every screen.
        const Box at = placeBesideGame(c.game, c.answers, 400, 390, c.screen);
        EXPECT_EQ(at, c.expected) << c.what;
        // Every row has a place that hides no answers, so any overlap at all fails, not just a
        // wrong position.
        EXPECT_EQ(overlapArea(at, c.answers), 0) << c.what;
        // Always whole on the screen.
        EXPECT_GE(at.x, c.screen.x) << c.what;
        EXPECT_LE(at.right(), c.screen.right()) << c.what;
        EXPECT_GE(at.y, c.screen.y) << c.what;
        EXPECT_LE(at.bottom(), c.screen.bottom()) << c.what;
    }
}

// When every place hides some answers, the one that hides the fewest.
TEST(HelpPlacement, CoversAsLittleAsItCanWhenItMustCover) {
    const Box screen{0, 0, 800, 600};
    const Box game{20, 20, 760, 560};
    const Box answers{40, 100, 720, 300};
    // The answers fill most of the game, so no 400 x 390 place clears them.
    const Box at = placeBesideGame(game, answers, 400, 390, screen);
    EXPECT_EQ(at, (Box{400, 210, 400, 390}));
    // The expected box sits in the screen's bottom-right corner, from x 400 to 800 and y 210 to
    // 600. The answers span x 40 to 760 and y 100 to 400, so the shared part is 360 x 190.
    EXPECT_EQ(overlapArea(at, answers), 360 * 190);
}

TEST(SizeSteps, FitScreenTakesTheLargestStepThatFits) {
    struct Case {
        int width, height;
        double expected;
    };
    // A 900 x 700 window.
    const Case cases[] = {
        {1024, 768, 1.0}, {800, 600, 1.0},    {1280, 1024, 1.25}, {1366, 768, 1.0},
        {1920, 1050, 1.5}, {1920, 1049, 1.25}, {2560, 1600, 2.0},  {3840, 2160, 2.0},
    };
    // For a 900 x 700 window, 1920 x 1050 allows 1.5, since 1350 x 1050 fits exactly, while one
    // pixel less drops to 1.25. 800 x 600 still gives 1.0, and 3840 x 2160 gives no more than 2.0.
    for (const Case& c : cases)
        EXPECT_EQ(fitScreenScale(c.width, c.height, 900, 700), c.expected) << c.width << "x" << c.height;
}

TEST(SizeSteps, StoredChoiceReadsBackAndRefusesNonsense) {
    // Each stored choice, the fit choice included, must read back as the same value.
    for (int choice : {100, 125, 150, 200, kFitScreen})
        EXPECT_EQ(parseSizeChoice(sizeChoiceText(choice)), choice);
    EXPECT_EQ(sizeChoiceText(kFitScreen), "fit");
    // Only the exact stored texts read back: a percentage not among the steps, a factor, a capital
    // FIT or a percent sign all give no choice.
    for (const char* text : {"", "175", "1.5", "FIT", "150 %"}) EXPECT_EQ(parseSizeChoice(text), std::nullopt) << text;
}

TEST(ScaleArgument, AcceptsFactorsFromHalfToFour) {
    const struct {
        const char* text;
        std::optional<double> factor;
        const char* error;
    } cases[] = {
        {"1.5", 1.5, ""},
        {"2", 2.0, ""},
        {"0.5", 0.5, ""},
        {"4", 4.0, ""},
        {"0", std::nullopt, "--scale must be between 0.5 and 4, not 0"},
        {"-1.5", std::nullopt, "--scale must be between 0.5 and 4, not -1.5"},
        {"4.01", std::nullopt, "--scale must be between 0.5 and 4, not 4.01"},
        {"nan", std::nullopt, "--scale needs a number such as 1.5, not \"nan\""},
        {"inf", std::nullopt, "--scale needs a number such as 1.5, not \"inf\""},
        {"big", std::nullopt, "--scale needs a number such as 1.5, not \"big\""},
        {"1.5x", std::nullopt, "--scale needs a number such as 1.5, not \"1.5x\""},
        {"150%", std::nullopt, "--scale needs a number such as 1.5, not \"150%\""},
        {"", std::nullopt, "--scale needs a number such as 1.5, not \"\""},
    };
    for (const auto& c : cases) {
        std::string error;
        // Both ends, 0.5 and 4, are accepted. Text that is no plain finite number, or has trailing
        // characters, gets the number message; a number outside the range gets the range message.
        EXPECT_EQ(parseScaleArgument(c.text, error), c.factor) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

} // namespace
