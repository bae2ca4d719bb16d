#pragma once
#include "ui/screens/main_screen.h"

class QLabel;
class QPushButton;

namespace zentaro {

// The explanation of the levels with unsolvable problems, shown before the first game of
// such a level and from the Help menu. "Play!!!" goes on to the game, or back to the screen
// it was opened in front of.
class NoSolutionScreen final : public MainScreen {
    Q_OBJECT
public:
    explicit NoSolutionScreen(ShellContext& context);
    void onPlay();

private:
    QLabel* text_ = nullptr;
    QPushButton* play_ = nullptr;
};

} // namespace zentaro
