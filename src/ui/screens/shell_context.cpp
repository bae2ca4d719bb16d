/*
 * Implements the Qt message boxes and folder chooser behind Dialogs, and the shell's moves between
 * main screens. Screens come from factories registered per ScreenId. current_ and behind_ are
 * QPointers, so a screen deleted elsewhere reads as null rather than dangling. open replaces the
 * current screen, openOver puts a new one up without closing the old, and openInFront disables the
 * current screen and remembers it. returnToScreenBehind then re-enables that screen and closes the
 * front one. Help windows are kept one per id and reused while they stay open.
 */
#include "shell_context.h"

#include "ui/kit/help_placement.h"
#include "main_screen.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace zentaro {

namespace {
// Gives tr() under the "Dialogs" translation context, so box texts are translated without a
// QObject.
struct DialogTexts {
    Q_DECLARE_TR_FUNCTIONS(Dialogs)
};

// The boxes' own buttons in the running language, whether or not Qt's catalogue is there.
void nameButton(QMessageBox& box, QMessageBox::StandardButton which, const QString& caption) {
    // button() is null when the box has no such button, and then the rename is skipped.
    if (QAbstractButton* b = box.button(which)) b->setText(caption);
}
} // namespace

void QtDialogs::message(Icon icon, const QString& title, const QString& text) {
    // Any icon that is neither information nor exclamation, that is question, maps to Question.
    const auto qicon = icon == Icon::information   ? QMessageBox::Information
                       : icon == Icon::exclamation ? QMessageBox::Warning
                                                   : QMessageBox::Question;
    QMessageBox box(qicon, title, text, QMessageBox::Ok);
    nameButton(box, QMessageBox::Ok, DialogTexts::tr("OK"));
    box.exec();
}

bool QtDialogs::askYesNo(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    // Enter pressed without a choice answers No.
    box.setDefaultButton(QMessageBox::No);
    nameButton(box, QMessageBox::Yes, DialogTexts::tr("&Yes"));
    nameButton(box, QMessageBox::No, DialogTexts::tr("&No"));
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::chooseFolder(const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(nullptr, title, start);
}

QString quitQuestion(bool padded) {
    QString text = DialogTexts::tr("Are You Sure You Want To Quit?");
    // The 88 trailing spaces widen the box without adding visible words.
    if (padded) text += QString(88, QLatin1Char(' '));
    return text;
}

ShellContext::ShellContext(AppState& s, const ProgramProfile& p, Clock& c, Random& r, Sounds& so,
                           Dialogs& d)
    : state(s), profile(wordedInRunningLanguage(p)), clock(c), random(r), sounds(so), dialogs(d) {}

ShellContext::~ShellContext() = default;

void ShellContext::setFactory(ScreenId id, Factory factory) { factories_[id] = std::move(factory); }

bool ShellContext::canOpen(ScreenId id) const {
    // Ids registered only through setHelpFactory also count as openable.
    return factories_.count(id) != 0 || help_factories_.count(id) != 0;
}

bool ShellContext::canOpenGame(int game_code) const {
    // With no has_game_screen set, every game_code counts as openable once a game factory exists.
    return canOpen(ScreenId::game) && (!has_game_screen || has_game_screen(game_code));
}

MainScreen* ShellContext::build(ScreenId id) {
    const auto it = factories_.find(id);
    if (it == factories_.end()) return nullptr;
    // A factory may return nullptr; open, openOver and openInFront then return nullptr and change
    // no state.
    return it->second(*this);
}

MainScreen* ShellContext::open(ScreenId id) {
    MainScreen* next = build(id);
    if (!next) return nullptr;
    QPointer<MainScreen> previous = current_;
    current_ = next;
    // A screen that waited behind the one leaving is left open as it was, and usable again.
    if (behind_) behind_->setEnabled(true);
    behind_ = nullptr;
    // The next screen is up before the old one goes, so there is never a moment without one.
    next->show();
    next->centreOnDisplay();
    if (previous) {
        previous->setLeaving();
        previous->close();
    }
    return next;
}

MainScreen* ShellContext::openOver(ScreenId id) {
    MainScreen* next = build(id);
    if (!next) return nullptr;
    // The old screen is neither closed nor disabled, and any behind_ link is dropped, so
    // returnToScreenBehind returns false afterwards.
    current_ = next;
    behind_ = nullptr;
    next->show();
    next->centreOnDisplay();
    return next;
}

MainScreen* ShellContext::openInFront(ScreenId id) {
    QPointer<MainScreen> behind = current_;
    MainScreen* next = build(id);
    if (!next) return nullptr;
    // Only the window is disabled: its timers keep ticking as if nothing had opened.
    if (behind) behind->setEnabled(false);
    current_ = next;
    behind_ = behind;
    next->show();
    next->centreOnDisplay();
    next->raise();
    next->activateWindow();
    return next;
}

MainScreen* ShellContext::screenBehind() const { return behind_.data(); }

bool ShellContext::returnToScreenBehind() {
    if (!behind_) return false;
    QPointer<MainScreen> front = current_;
    current_ = behind_;
    behind_ = nullptr;
    current_->setEnabled(true);
    current_->raise();
    current_->activateWindow();
    // The check skips closing when both pointers name one screen, which would otherwise close the
    // screen just made current.
    if (front && front != current_) {
        front->setLeaving();
        front->close();
    }
    return true;
}

void ShellContext::setHelpFactory(ScreenId id, HelpFactory factory) { help_factories_[id] = std::move(factory); }

QWidget* ShellContext::openHelp(ScreenId id) {
    // The reference into the map creates a null entry on first use. WA_DeleteOnClose deletes the
    // window when it closes, the QPointer then reads null, and the next call builds a fresh
    // window.
    QPointer<QWidget>& open = help_windows_[id];
    if (!open) {
        const auto it = help_factories_.find(id);
        if (it == help_factories_.end()) return nullptr;
        open = it->second(*this);
        // A null window leaves the entry null, so the next call tries the factory again.
        if (!open) return nullptr;
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Also when raised again: the board may have moved or filled since it was placed.
    placeBesideGame(open, current_);
    open->show();
    open->raise();
    open->activateWindow();
    return open.data();
}

bool ShellContext::confirmQuit(bool padded) {
    if (!dialogs.askYesNo(DialogTexts::tr("Quit?"), quitQuestion(padded))) return false;
    // On a No answer nothing changes. On Yes, the current screen is marked leaving before quit
    // runs.
    if (current_) current_->setLeaving();
    if (quit) quit();
    return true;
}

} // namespace zentaro

namespace zentaro {
// Null when no screen has been opened or the current one has been deleted.
MainScreen* ShellContext::current() const { return current_.data(); }
} // namespace zentaro
