#pragma once
#include "shell/main_screen.h"

#include <QHash>
#include <QString>

#include <string>
#include <vector>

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
    const std::string& logNameOf(const QListWidgetItem* item) const;
    // The row of a roster name typed in the box, or -1.
    int rowOfTypedName(const QString& typed);

    QLineEdit* name_box_ = nullptr;
    QListWidget* roster_list_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QLabel* message_label_ = nullptr;  // "Is this you? ..." under the prompt beside the list
    QLabel* log_unreadable_label_ = nullptr;

    // The full name of each list row, in the list's order (the list may show it elided).
    std::vector<std::string> row_names_;
    // Rows by their name in lower case, made on the first typed OK: a big class makes it once.
    QHash<QString, int> rows_by_typed_name_;
    bool log_unreadable_told_ = false;
};

} // namespace zentaro
