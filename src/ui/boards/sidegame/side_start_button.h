#pragma once
#include "games/sidegame/side_game.h"

#include <QPoint>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QObject;
class QWidget;

namespace zentaro {

class ClickLabel;

// The big button at the board's corner: "start", "Next Problem", "show scores" or
// "Play Again". A picture (start_image, the control: Tab, Enter, a screen reader's press)
// with its caption on top, a dark copy for the pressed look and a panel behind.
struct SideStartButton {
    ClickLabel* start_image = nullptr;
    QLabel* start_label = nullptr;
    QLabel* start_dark = nullptr;
    QFrame* start_background_panel = nullptr;

    // Builds it on `board`, showing "start"; `clicked` runs on a click, key or press action.
    void build(QWidget* board, QObject* owner, std::function<void()> clicked);
    // Shows it with `caption`; Enter and Space go to it.
    void show(const QString& caption);
    void hide();
    // Its caption and whether it is up (on a shown screen).
    QString caption() const;
    bool shown() const;
    // The caption's blink colour.
    void setBlink(BlinkColour colour);
    // Moves it with its top-left at `at` (its panel and dark copy follow).
    void moveTo(QPoint at);
    // Above everything placed before.
    void raise();
};

} // namespace zentaro
