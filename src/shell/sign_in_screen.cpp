/*
 * Builds the sign-in window, where a new player types a name in the box and a returning player
 * picks a roster name from the list, then chooses which screen opens next. Each list item keeps
 * the name exactly as logged under a data role, while its shown text may differ, and every
 * comparison and sign-in uses those kept bytes. OK, and Enter in the box, go through onOk. onOk
 * prefers a selected row, then checks the typed name against the roster and the storage rules. A
 * returning player gets state restored from the log summary when the profile supplies a restore
 * step, and routeAfterSignIn then picks the game or welcome screen.
 */
#include "sign_in_screen.h"

#include "shell/pictures.h"
#include "shell/results_log.h"
#include "shell/shell_context.h"
#include "shell/ui_helpers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace zentaro {

namespace {
constexpr int kWidth = 660;
constexpr int kHeight = 440;
const QColor kHeading(0, 70, 200);

// Qt::UserRole is the first role set aside for application data, so the raw logged bytes ride on
// each item without touching its shown text.
constexpr int kLogNameRole = Qt::UserRole;

// Reads back the bytes the constructor stored under kLogNameRole; item must not be null.
std::string logNameOf(const QListWidgetItem* item) { return item->data(kLogNameRole).toByteArray().toStdString(); }

// Names differing only in case belong to one player. A logged name that is not UTF-8 is
// compared as the list shows it, so typing what the list shows finds it taken.
bool sameName(const std::string& logged, const QString& typed) {
    // Both sides go through toLower, so a typed "ANN LEE" matches a logged "Ann Lee".
    return displayName(logged).toLower() == typed.toLower();
}

const QString kEmptyName = QStringLiteral("You must enter your name to play!");
// A typed name that is already on the roster is most likely that player coming back.
const QString kIsThisYou =
    QStringLiteral("Is this you? Press OK to play.\nIf not, please enter your first and last name.");
} // namespace

SignInScreen::SignInScreen(ShellContext& context) : MainScreen(context, "name_form") {
    setWindowTitle(QString::fromStdString(context.profile.window_title));
    setFixedSize(kWidth, kHeight);
    auto* board = new QWidget(this);
    setCentralWidget(board);
    setGradientBackground(board, QColor(255, 246, 190), QColor(255, 205, 120), kHeight);

    makeLabel(board, "please_sign_in_label", QStringLiteral("Please Sign In"), QRect(0, 14, kWidth, 44),
              arialFont(24, true, true), QColor(220, 40, 40), Qt::AlignCenter);
    makeLabel(board, "welcome_heading_label", QString::fromStdString(context.profile.sign_in_heading),
              QRect(0, 58, kWidth, 36), arialFont(18, true), kHeading, Qt::AlignCenter);

    auto* newText = makeLabel(board, "new_player_label",
                              QStringLiteral("First time players, please type your name.  When you're done, click OK."),
                              QRect(24, 112, 280, 64), arialFont(11, true), Qt::black);
    newText->setWordWrap(true);
    name_box_ = new QLineEdit(board);
    name_box_->setObjectName("player_name_textbox");
    name_box_->setAccessibleName(newText->text());
    name_box_->setGeometry(320, 124, 210, 34);
    name_box_->setFont(arialFont(14));

    ok_button_ = makeButton(board, "ok_button", QStringLiteral("OK"), QRect(544, 122, 90, 38), arialFont(13, true));
    // OK stays greyed until the box text changes or a row is selected; refuse greys it again.
    ok_button_->setEnabled(false);

    auto* oldText = makeLabel(board, "returning_player_label",
                              QStringLiteral("Otherwise, please select your name from the list."),
                              QRect(24, 200, 280, 64), arialFont(11, true), Qt::black);
    oldText->setWordWrap(true);
    roster_list_ = new QListWidget(board);
    roster_list_->setObjectName("player_name_list");
    roster_list_->setAccessibleName(oldText->text());
    roster_list_->setGeometry(320, 196, 210, 170);
    roster_list_->setFont(arialFont(12));
    // Sorts a copy, so the roster kept in state keeps its own order.
    std::vector<std::string> names = context.state.roster_names;
    // Orders by shown text, ignoring case. Names that tie, such as "ann lee" and "Ann Lee", fall
    // back to byte order, which puts "Ann Lee" first because 'A' sorts before 'a'.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = displayName(a).compare(displayName(b), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    for (const auto& n : names) {
        // The shown text may have lost bytes that are not UTF-8; the item keeps the name
        // exactly as the log has it, so restoring and the next line written still match.
        auto* item = new QListWidgetItem(displayName(n), roster_list_);
        item->setData(kLogNameRole, QByteArray::fromStdString(n));
    }

    message_label_ = makeLabel(board, "sign_in_message_label", QString(), QRect(24, 280, 280, 80),
                               arialFont(11, true), QColor(200, 30, 30), Qt::AlignLeft | Qt::AlignTop);
    message_label_->setWordWrap(true);

    auto* exitButton =
        makeButton(board, "exit_command", QStringLiteral("Exit"), QRect(544, 380, 90, 38), arialFont(13, true));

    // OK acts on what the player touched last: a typed name, or the name picked in the list.
    connect(name_box_, &QLineEdit::textEdited, this, [this] {
        // textEdited fires only for the user's own edits. Typing drops any highlighted row, so OK
        // judges the typed text, and clears the "Is this you?" prompt, which belonged to the
        // earlier text.
        roster_list_->clearSelection();
        message_label_->clear();
    });
    // textChanged also fires when the box is cleared, so an empty box can enable OK and then gets
    // the empty-name refusal in onOk.
    connect(name_box_, &QLineEdit::textChanged, this, [this] { ok_button_->setEnabled(true); });
    connect(roster_list_, &QListWidget::itemSelectionChanged, this, [this] {
        // The selection also changes to empty, as clearSelection does while typing; that case
        // leaves OK as it is.
        if (!roster_list_->selectedItems().isEmpty()) ok_button_->setEnabled(true);
    });
    connect(name_box_, &QLineEdit::returnPressed, this, &SignInScreen::onOk);
    connect(ok_button_, &QPushButton::clicked, this, &SignInScreen::onOk);
    connect(exitButton, &QPushButton::clicked, this, &SignInScreen::onExit);
    // A double-click signs the player in at once, without going through onOk.
    connect(roster_list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { signInReturning(logNameOf(item)); });
    // Lets eventFilter see key presses aimed at the list before the list handles them.
    roster_list_->installEventFilter(this);
    name_box_->setFocus();
}

bool SignInScreen::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a highlighted name signs in, like a double-click.
    if (watched == roster_list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Uses the current item, which the arrow keys move, rather than the selection. Returning
        // true stops the list from also acting on the key.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && roster_list_->currentItem()) {
            signInReturning(logNameOf(roster_list_->currentItem()));
            return true;
        }
    }
    return MainScreen::eventFilter(watched, event);
}

void SignInScreen::refuse(const QString& title, const QString& text) {
    context().dialogs.message(Dialogs::Icon::exclamation, title, text);
    ok_button_->setEnabled(false);
    name_box_->setFocus();
}

QListWidgetItem* SignInScreen::selectedRosterItem() const {
    const auto selected = roster_list_->selectedItems();
    // With more than one row selected only the first is used; no selection gives null.
    return selected.isEmpty() ? nullptr : selected.front();
}

void SignInScreen::onOk() {
    // A selected row wins over anything in the box, which is how the next OK after the "Is this
    // you?" prompt signs that player in.
    if (QListWidgetItem* chosen = selectedRosterItem()) {
        signInReturning(logNameOf(chosen));
        return;
    }
    const QString text = name_box_->text();
    if (text.isEmpty()) {
        refuse(QStringLiteral("Name"), kEmptyName);
        return;
    }
    // A typed name that matches a roster row does not sign in. The row is made current and
    // scrolled into view, and the prompt is shown, so the player confirms with another OK or types
    // a different name.
    for (int row = 0; row < roster_list_->count(); ++row) {
        QListWidgetItem* item = roster_list_->item(row);
        if (sameName(logNameOf(item), text)) {
            roster_list_->setCurrentItem(item);
            roster_list_->scrollToItem(item);
            message_label_->setText(kIsThisYou);
            message_label_->setAccessibleName(kIsThisYou);
            return;
        }
    }
    // toStdString gives UTF-8 bytes, and these are what get stored as the player name.
    const std::string name = text.toStdString();
    if (const auto problem = nameStorageProblem(name)) {
        refuse(QStringLiteral("Name Error"), QString::fromStdString(*problem));
        return;
    }
    context().sounds.play(Cue::click);
    context().state.player_name = name;
    context().state.player_first_name = firstNameOf(name);
    // Passes false because a new player has nothing restored, so routing never skips to a saved
    // level.
    routeAfterSignIn(false);
}

void SignInScreen::onRosterChosen(const QString& chosen) { signInReturning(chosen.toStdString()); }

void SignInScreen::signInReturning(const std::string& name) {
    AppState& state = context().state;
    context().sounds.play(Cue::click);
    state.player_name = name;
    state.player_first_name = firstNameOf(state.player_name);
    // apply_restore is optional. Without it the state keeps whatever values it already holds, and
    // routing is still told true.
    if (context().profile.apply_restore)
        context().profile.apply_restore(state, context().log().summarize(state.player_name));
    routeAfterSignIn(true);
}

void SignInScreen::routeAfterSignIn(bool restored) {
    ShellContext& c = context();
    // A profile without a welcome screen always goes straight to the game, restored or not.
    if (!c.profile.has_welcome_screen) {
        c.open(ScreenId::game);
        return;
    }
    // A returning player goes straight back to the puzzle level last played.
    if (restored && c.state.game_code > 0 && c.canOpenGame(c.state.game_code)) {
        c.state.trial_seconds = trialSecondsForGameCode(c.state.game_code);
        if (c.open(ScreenId::game)) return;
    }
    c.open(ScreenId::welcome);
}

void SignInScreen::onExit() {
    context().sounds.play(Cue::click);
    context().confirmQuit(true);
}

} // namespace zentaro
