#pragma once
#include <QString>

class QWidget;

// Help > "Combat Game Instructions": who presses which key, the three clocks, stealing,
// skipping and the first to 5 points, as a help window like the others.
namespace zentaro {

class ShellContext;

// The instructions, paragraph by paragraph, separated by empty lines.
QString combatInstructionsText();

// The help window (opened through ShellContext::openHelp, ScreenId::combat_instructions).
QWidget* makeCombatHelpWindow(ShellContext& context);

} // namespace zentaro
