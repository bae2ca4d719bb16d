#pragma once
#include "ui/screens/main_screen.h"
#include "core/results_log.h"

#include "core/class_list.h"

#include <QString>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zentaro {

struct AppState;

// The log names whose games are the signed-in player's: their own name in either byte form,
// and for a pupil of the class list every name that folds to theirs or to one of their other
// names. The restore and the score screen read the same games this way.
ResultsLog::NameMatch playerGamesMatch(const AppState& state);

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
    void signInPupil(std::size_t pupil);
    void routeAfterSignIn(bool restored);
    static QString logUnreadableText();
    QListWidgetItem* selectedRosterItem() const;
    const std::string& logNameOf(const QListWidgetItem* item) const;
    // The row of a roster name typed in the box, or -1.
    int rowOfTypedName(const QString& typed);

    QLineEdit* name_box_ = nullptr;
    QListWidget* roster_list_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QLabel* message_label_ = nullptr;  // "Is this you? ..." under the prompt beside the list
    QLabel* log_unreadable_label_ = nullptr;

    // The full name of each list row, in the list's order (the list may show it elided): the
    // class list's pupils first, then the other names of the log.
    std::vector<std::string> row_names_;
    classview::ClassList class_list_;
    std::vector<int> pupil_rows_;        // the row of each pupil of class_list_
    std::vector<std::size_t> row_pupils_;  // the pupil of each of the first rows
    bool log_unreadable_told_ = false;
};

} // namespace zentaro
