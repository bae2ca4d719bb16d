#pragma once
#include "ui/screens/main_screen.h"
#include "ui/kit/ui_helpers.h"

class QTimer;

namespace zentaro {

// The title animation: the maker's line and the program's title fade from the background
// blue to yellow while their shadows darken, two bulbs light up, and after 73 ticks of
// 100 ms (or any key) the sign-in screen opens.
class StartupScreen final : public MainScreen {
    Q_OBJECT
public:
    explicit StartupScreen(ShellContext& context);

    void onTimerTick();
    int ticks() const { return ticks_; }
    QTimer* timer() const { return timer_; }

    // Colours of a fading caption and its shadow at fade step k (0..10).
    static QColor fadeColour(int k);
    static QColor fadeShadowColour(int k);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void leaveForSignIn();

    ShadowedLabel orlumet_;
    ShadowedLabel title_;
    QLabel* bulb_left_ = nullptr;
    QLabel* bulb_right_ = nullptr;
    QLabel* press_any_key_ = nullptr;
    QTimer* timer_ = nullptr;
    int ticks_ = 0;
    bool done_ = false;
};

} // namespace zentaro
