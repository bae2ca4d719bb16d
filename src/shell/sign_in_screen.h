#pragma once
#include "shell/main_screen.h"

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zentaro {

// Sign-in: a new player types a name; a returning one picks it from the roster and gets
// the last game and settings back.
class SignInScreen final : public MainScreen {
    Q_OBJECT
public:
    explicit SignInScreen(ShellContext& context);

    void onOk();
    void onRosterChosen(const QString& name);
    void onExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse(const QString& title, const QString& text);
    void signInReturning(const std::string& name);
    void routeAfterSignIn(bool restored);
    QListWidgetItem* selectedRosterItem() const;

    QLineEdit* name_box_ = nullptr;
    QListWidget* roster_list_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QLabel* message_label_ = nullptr;  // "Is this you? ..." under the prompt beside the list
};

} // namespace zentaro
