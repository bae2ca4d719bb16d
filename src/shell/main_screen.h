#pragma once
#include <QMainWindow>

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ShellContext& context_;
    bool leaving_ = false;
    int raise_above_centre_ = 0;
};

} // namespace zentaro
