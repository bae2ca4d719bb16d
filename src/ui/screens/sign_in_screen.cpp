#include "sign_in_screen.h"

#include "ui/kit/accessibility.h"
#include "ui/kit/pictures.h"
#include "core/player_names.h"
#include "core/results_log.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace zentaro {

namespace {
constexpr int kWidth = 660;
constexpr int kHeight = 440;
const QColor kHeading(0, 70, 200);


// The list and every screen show a long name cut, never a whole line of it.
QString shownName(const std::string& name) {
    const QString whole = displayName(name);
    if (whole.size() <= static_cast<qsizetype>(kMaxNameChars)) return whole;
    return QString::fromStdString(cutName(whole.toStdString(), kMaxNameChars)) + QChar(0x2026);
}

// The key the list is sorted on and typed names are found by: names differing only in case
// belong to one player.
std::string sortKey(const std::string& name) {
    std::string key = name;
    for (char& c : key) {
        if (static_cast<unsigned char>(c) >= 0x80) return displayName(name).toCaseFolded().toStdString();
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;  // most names are plain ASCII: no conversion needed
}

// The roster sorted as the list shows it (case ignored), each name's key made once: a
// comparison that converted and folded both names again would dominate a big class.
std::vector<std::string> sortedForList(const std::vector<std::string>& names) {
    // UTF-8 bytes sort in the order of their characters.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) keys.emplace_back(sortKey(names[i]), i);
    std::sort(keys.begin(), keys.end(), [&names](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : names[a.second] < names[b.second];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const auto& k : keys) sorted.push_back(names[k.second]);
    return sorted;
}
} // namespace

ResultsLog::NameMatch playerGamesMatch(const AppState& state) {
    if (!state.player_on_class_list) return ResultsLog::sameNameAs(state.player_name);
    std::vector<QString> folded{classview::foldedName(state.player_name)};
    for (const auto& other : state.player_other_names) folded.push_back(classview::foldedName(other));
    // A class's log holds its names many times over: fold each once. The memory stays small
    // when a log holds a great many names.
    constexpr std::size_t kRemembered = 4096;
    auto decided = std::make_shared<std::unordered_map<std::string, bool>>();
    return [folded = std::move(folded), decided](const std::string& log_name) {
        const auto known = decided->find(log_name);
        if (known != decided->end()) return known->second;
        const bool mine = std::find(folded.begin(), folded.end(), classview::foldedName(log_name)) != folded.end();
        if (decided->size() < kRemembered) decided->emplace(log_name, mine);
        return mine;
    };
}

SignInScreen::SignInScreen(ShellContext& context) : MainScreen(context, "name_form") {
    setWindowTitle(QString::fromStdString(context.profile.window_title));
    setFixedSize(kWidth, kHeight);
    auto* board = new QWidget(this);
    setCentralWidget(board);
    setGradientBackground(board, QColor(255, 246, 190), QColor(255, 205, 120), kHeight);

    makeLabel(board, "please_sign_in_label", tr("Please Sign In"), QRect(0, 14, kWidth, 44),
              arialFont(24, true, true), QColor(220, 40, 40), Qt::AlignCenter);
    makeLabel(board, "welcome_heading_label", QString::fromStdString(context.profile.sign_in_heading),
              QRect(0, 58, kWidth, 36), arialFont(18, true), kHeading, Qt::AlignCenter);

    auto* newText = makeLabel(board, "new_player_label",
                              tr("First time players, please type your name.  When you're done, click OK."),
                              QRect(24, 112, 280, 64), arialFont(11, true), Qt::black);
    newText->setWordWrap(true);
    name_box_ = new QLineEdit(board);
    name_box_->setObjectName("player_name_textbox");
    name_box_->setAccessibleName(newText->text());
    name_box_->setGeometry(320, 124, 210, 34);
    name_box_->setFont(arialFont(14));
    name_box_->setMaxLength(static_cast<int>(kMaxNameChars));

    ok_button_ = makeButton(board, "ok_button", tr("OK"), QRect(544, 122, 90, 38), arialFont(13, true));
    ok_button_->setEnabled(false);

    auto* oldText = makeLabel(board, "returning_player_label",
                              tr("Otherwise, please select your name from the list."),
                              QRect(24, 200, 280, 64), arialFont(11, true), Qt::black);
    oldText->setWordWrap(true);
    roster_list_ = new QListWidget(board);
    roster_list_->setObjectName("player_name_list");
    roster_list_->setAccessibleName(oldText->text());
    roster_list_->setGeometry(320, 196, 210, 170);
    roster_list_->setFont(arialFont(12));
    // Items of one height, added at once: a class of a million names fills in one step.
    roster_list_->setUniformItemSizes(true);
    // With a class list, its pupils come first so that they pick their name rather than type
    // it; a log name that folds to a pupil's is that pupil and is not listed again.
    if (!context.class_folder.empty())
        class_list_ = classview::ClassList::read(context.class_folder / classview::kClassListFile);
    std::vector<std::string> pupil_names, others;
    for (const auto& pupil : class_list_.pupils()) pupil_names.push_back(pupil.name);
    if (class_list_.empty()) {
        others = context.state.roster_names;
    } else {
        for (const auto& n : context.state.roster_names)
            if (!class_list_.find(n)) others.push_back(n);
    }
    row_names_ = sortedForList(pupil_names);
    pupil_rows_.assign(pupil_names.size(), -1);
    for (std::size_t row = 0; row < row_names_.size(); ++row) {
        const std::size_t pupil = *class_list_.find(row_names_[row]);
        row_pupils_.push_back(pupil);
        pupil_rows_[pupil] = static_cast<int>(row);
    }
    for (auto& n : sortedForList(others)) row_names_.push_back(std::move(n));
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(row_names_.size()));
    for (const auto& n : row_names_) shown.push_back(shownName(n));
    roster_list_->addItems(shown);

    message_label_ = makeLabel(board, "sign_in_message_label", QString(), QRect(24, 280, 280, 80),
                               arialFont(11, true), QColor(200, 30, 30), Qt::AlignLeft | Qt::AlignTop);
    message_label_->setWordWrap(true);

    log_unreadable_label_ = makeLabel(board, "log_unreadable_label", logUnreadableText(), QRect(24, 372, 500, 60),
                                      arialFont(10, true), QColor(170, 0, 0), Qt::AlignLeft | Qt::AlignTop);
    log_unreadable_label_->setWordWrap(true);
    log_unreadable_label_->setVisible(context.state.log_unreadable);

    auto* exitButton =
        makeButton(board, "exit_command", tr("Exit"), QRect(544, 380, 90, 38), arialFont(13, true));

    // OK acts on what the player touched last: a typed name, or the name picked in the list.
    connect(name_box_, &QLineEdit::textEdited, this, [this] {
        roster_list_->clearSelection();
        message_label_->clear();
    });
    connect(name_box_, &QLineEdit::textChanged, this, [this] { ok_button_->setEnabled(true); });
    connect(roster_list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!roster_list_->selectedItems().isEmpty()) ok_button_->setEnabled(true);
    });
    connect(name_box_, &QLineEdit::returnPressed, this, &SignInScreen::onOk);
    connect(ok_button_, &QPushButton::clicked, this, &SignInScreen::onOk);
    connect(exitButton, &QPushButton::clicked, this, &SignInScreen::onExit);
    connect(roster_list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        roster_list_->setCurrentItem(item);
        onOk();
    });
    roster_list_->installEventFilter(this);
    name_box_->setFocus();
}

bool SignInScreen::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a highlighted name signs in, like a double-click.
    if (watched == roster_list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && roster_list_->currentItem()) {
            roster_list_->currentItem()->setSelected(true);
            onOk();
            return true;
        }
    }

    // Reached by Tab, the list is said with how many names it holds but no name: say the one
    // it stands on (before any, the first, where the arrows start), after the list itself.
    if (watched == roster_list_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, roster_list_, [this] {
            if (!roster_list_->hasFocus() || roster_list_->count() == 0) return;
            const int row = std::max(0, roster_list_->currentRow());
            announce(roster_list_, tr("%1, %2 of %3")
                                       .arg(roster_list_->item(row)->text())
                                       .arg(row + 1)
                                       .arg(roster_list_->count()));
        });
    return MainScreen::eventFilter(watched, event);
}

void SignInScreen::refuse(const QString& title, const QString& text) {
    context().dialogs.message(Dialogs::Icon::exclamation, title, text);
    ok_button_->setEnabled(false);
    name_box_->setFocus();
}

QListWidgetItem* SignInScreen::selectedRosterItem() const {
    const auto selected = roster_list_->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

const std::string& SignInScreen::logNameOf(const QListWidgetItem* item) const {
    return row_names_[static_cast<std::size_t>(roster_list_->row(item))];
}

int SignInScreen::rowOfTypedName(const QString& typed) {
    // A pupil's name or other name typed with other capitals or without its accents.
    if (const auto pupil = class_list_.find(typed.toStdString())) return pupil_rows_[*pupil];
    // The other names are sorted on their keys: a binary search finds the name, with case
    // ignored, in a few steps however big the class.
    const std::string key = sortKey(typed.toStdString());
    const auto first = row_names_.begin() + static_cast<std::ptrdiff_t>(row_pupils_.size());
    const auto found = std::partition_point(first, row_names_.end(),
                                            [&key](const std::string& name) { return sortKey(name) < key; });
    if (found == row_names_.end() || sortKey(*found) != key) return -1;
    return static_cast<int>(found - row_names_.begin());
}

void SignInScreen::onOk() {
    if (QListWidgetItem* chosen = selectedRosterItem()) {
        const auto row = static_cast<std::size_t>(roster_list_->row(chosen));
        if (row < row_pupils_.size()) signInPupil(row_pupils_[row]);
        else signInReturning(logNameOf(chosen));
        return;
    }
    // Spaces before, after or doubled inside a name (a key pressed as the screen opened) do not
    // make another player. The box holds at most kMaxNameChars; a longer text set another way
    // is cut the same, and a cut that ends on a space drops it.
    const std::string name =
        canonicalName(cutName(canonicalName(name_box_->text().toStdString()), kMaxNameChars));
    if (name.empty()) {
        refuse(tr("Name"), tr("You must enter your name to play!"));
        return;
    }
    const QString text = QString::fromStdString(name);
    if (const int row = rowOfTypedName(text); row >= 0) {
        QListWidgetItem* item = roster_list_->item(row);
        roster_list_->setCurrentItem(item);
        roster_list_->scrollToItem(item);
        // A typed name that is already on the roster is most likely that player coming back.
        message_label_->setText(tr("Is this you? Press OK to play.\nIf not, please enter your first and last name."));
        message_label_->setAccessibleName(message_label_->text());
        return;
    }
    if (const auto problem = nameStorageProblem(name)) {
        refuse(tr("Name Error"), QString::fromStdString(*problem));
        return;
    }
    context().sounds.play(Cue::click);
    AppState& state = context().state;
    state.player_name = name;
    state.player_first_name = shownName(firstNameOf(name)).toStdString();
    state.player_on_class_list = false;
    state.player_other_names.clear();
    routeAfterSignIn(false);
}

void SignInScreen::onRosterChosen(const QString& chosen) { signInReturning(chosen.toStdString()); }

void SignInScreen::signInReturning(const std::string& logged) {
    AppState& state = context().state;
    context().sounds.play(Cue::click);
    // The next line is written in UTF-8 whatever form the log had the name in.
    state.player_name = canonicalName(logged);
    state.player_first_name = shownName(firstNameOf(state.player_name)).toStdString();
    state.player_on_class_list = false;
    state.player_other_names.clear();
    if (context().profile.apply_restore)
        context().profile.apply_restore(state, context().log().summarize(playerGamesMatch(state)));
    routeAfterSignIn(true);
}

void SignInScreen::signInPupil(std::size_t pupil) {
    AppState& state = context().state;
    const classview::ClassPupil& p = class_list_.pupils()[pupil];
    context().sounds.play(Cue::click);
    // The pupil plays under the class list's name; games under their other names still count.
    state.player_name = p.name;
    state.player_first_name = shownName(firstNameOf(p.name)).toStdString();
    state.player_on_class_list = true;
    state.player_other_names = p.other_names;
    if (context().profile.apply_restore)
        context().profile.apply_restore(state, context().log().summarize(playerGamesMatch(state)));
    routeAfterSignIn(true);
}

QString SignInScreen::logUnreadableText() {
    return tr("Your old scores cannot be read right now, so the game will start from the beginning and your new "
              "scores may not be saved. Please tell your teacher.");
}

void SignInScreen::routeAfterSignIn(bool restored) {
    ShellContext& c = context();
    // Said once more in a box before the game: a child may not read the line on the screen.
    if (c.state.log_unreadable && !log_unreadable_told_) {
        log_unreadable_told_ = true;
        c.dialogs.message(Dialogs::Icon::exclamation, tr("Scores"), logUnreadableText());
    }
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
