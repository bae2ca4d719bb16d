#pragma once
// The size the whole program is drawn at: Settings > Size (kept for the user account) or
// `--scale F` on the command line. Qt's own high-DPI scaling draws every window at that
// factor, so fonts, frames and positions grow together and stay sharp.
#include <QSize>
#include <QString>

#include <memory>

class QSettings;
class QWidget;

namespace zentaro {

// The largest window a program shows, frame included, at 100 %: "Fit screen" picks the
// largest step at which it fits the screen.
inline constexpr QSize kLargestWindow{1024, 700};  // the score screen with its chart and a frame

// Runs in main() before the application exists: reads `--scale F` (or `--scale=F`) or the
// stored Size choice and sets the factor Qt draws at. A "Fit screen" choice, or a stored
// step, measures the screen first. False, with a message on stderr, for a bad `--scale`.
bool applyWindowScale(int argc, char** argv);

// The factor applyWindowScale chose (1 when it did not run).
double appliedWindowScale();

// Where the Size choice is kept: the user's settings of the suite, or the file given here
// (tests, so they never touch the player's own settings).
std::unique_ptr<QSettings> openSizeSettings();
void useSizeSettingsFile(const QString& path);

// The stored choice: a step in percent or kFitScreen; 100 when nothing (or nonsense) is stored.
int storedSizeChoice();
void storeSizeChoice(int choice);

// The largest step at which kLargestWindow fits the screen `widget` is on, as the screen
// would be at 100 %.
int largestFittingStep(const QWidget* widget);

} // namespace zentaro
