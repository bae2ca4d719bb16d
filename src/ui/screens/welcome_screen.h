#pragma once
#include "ui/screens/main_screen.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace zentaro {

// The welcome screen: a greeting and the five ways into the games.
class WelcomeScreen final : public MainScreen {
    Q_OBJECT
public:
    explicit WelcomeScreen(ShellContext& context);

    void onBasic();
    void onIntermediate();
    void onAdvanced();
    void onMainGames();
    void onGrandOverview();
    void onExit();

private:
    void openWarmup(int game_code, bool& tutorial_seen);

    QLabel* welcome_label_ = nullptr;
    QLabel* happy_face_ = nullptr;
};

// The small chooser of the basic warm-up's operation, opened over the welcome screen.
// Its close box goes back to the screen behind it rather than ending the program.
class OperationChooser final : public MainScreen {
    Q_OBJECT
public:
    explicit OperationChooser(ShellContext& context);
    void onOperation(int index);
    // "Back" and Esc: the welcome screen again, as the close box does.
    void onBack();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<MainScreen> behind_;  // the welcome screen, disabled while the chooser is up
};

} // namespace zentaro
