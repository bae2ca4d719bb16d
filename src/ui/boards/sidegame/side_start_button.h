#pragma once
#include "games/sidegame/side_game.h"

#include <QPoint>
#include <QString>

#include <functional>

class QFrame;
class QObject;
class QWidget;

namespace zentaro {

class GameButton;

// The big button at the board's corner: "start", "Next Problem", "show scores" or
// "Play Again". One painted game button (start_image: picture, caption and held look; Tab,
// Space, Enter and a screen reader's press) with a panel behind.
struct SideStartButton {
    GameButton* start_image = nullptr;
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
    // Moves it with its top-left at `at` (its panel follows).
    void moveTo(QPoint at);
    // Above everything placed before.
    void raise();
};

} // namespace zentaro
