#pragma once
#include "ui/kit/key_map.h"

#include <QMainWindow>

class QAction;
class QMenu;

namespace zentaro {

class ShellContext;

// A main screen of a program. Closing it with the window's close box ends the program;
// the program's own moves set the leaving flag first, so those close only the screen.
class MainScreen : public QMainWindow {
    Q_OBJECT
public:
    MainScreen(ShellContext& context, const char* objectName);

    bool leaving() const { return leaving_; }
    void setLeaving() { leaving_ = true; }
    ShellContext& context() const { return context_; }

    // Centres the window on the display it is shown on, raised by `raiseAboveCentre()` pixels.
    void centreOnDisplay();
    void setRaiseAboveCentre(int pixels) { raise_above_centre_ = pixels; }
    int raiseAboveCentre() const { return raise_above_centre_; }

    // The screen's keyboard map: the standard rows, then `map`. It runs keys no control took,
    // F1 shows it, and with a Help menu an entry "Keyboard" there shows it too.
    void setKeyMap(const KeyMap& map, QMenu* help = nullptr, QAction* before = nullptr);
    const KeyMap& keyMap() const { return key_map_; }
    QWidget* showKeyMap();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Keys no control took: Enter on a focused button presses it, then the key map, then F1.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ShellContext& context_;
    bool leaving_ = false;
    int raise_above_centre_ = 0;
    KeyMap key_map_;
};

} // namespace zentaro
