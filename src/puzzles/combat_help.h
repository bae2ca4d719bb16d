#pragma once
#include <QString>

class QWidget;

// Help > "Combat Game Instructions": who presses which key, the three clocks, stealing,
// skipping and the first to 5 points, in the look of the other help screens.
namespace zentaro {

// The instructions, paragraph by paragraph, separated by empty lines.
QString combatInstructionsText();

// A window over `screen` (it closes with the screen); its OK button closes it.
QWidget* makeCombatHelpWindow(QWidget* screen);

} // namespace zentaro
