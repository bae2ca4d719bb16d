#pragma once
#include <QString>
#include <QStringList>

class QAccessibleInterface;
class QWidget;

// What screen readers are told about our windows: one accessibility factory for the suite's
// clickable labels (role, name and press action, the way Qt's own push button gets them),
// silent decorations, and the live status that reads a screen's messages aloud.

namespace zentaro {

// Installs the suite's accessibility factory once; later calls do nothing. Every program
// and test program calls it before its first window.
void installAccessibility();

// A decoration (a picture, a caption's drop-shadow copy, a focus ring) that screen readers
// never see: its parent leaves it out of its accessible children.
void setAccessibleSilent(QWidget* widget, bool silent = true);
bool isAccessibleSilent(const QWidget* widget);

// The accessible children a screen reader finds under `widget`'s interface (silent widgets
// left out), for tests and dumps.
QAccessibleInterface* accessibleOf(QWidget* widget);

// Tells screen readers that `text` has just appeared on the screen that holds `anywhere`
// (a message, "Correct!", the game-over line). The window's live status, a status bar to
// screen readers, shows one of its notices, a notification named by the text: Orca speaks
// it once, at once, without being asked.
void announce(QWidget* anywhere, const QString& text);

// Announces the label's text each time it is shown (the lines of a scripted lesson).
void announceWhenShown(QWidget* label);
// announceWhenShown for every hidden label under `board` whose text is a sentence.
void announceSentencesWhenShown(QWidget* board);

// The window's live status (created by the first announce), or nullptr.
QWidget* liveStatusOf(QWidget* anywhere);
// The text last announced on that window (empty when none).
QString lastAnnouncement(QWidget* anywhere);
// How many announcements that window made (tests check a message is read once).
int announcementCount(QWidget* anywhere);
// The window's last few announcements (as many as it has notices), oldest first.
QStringList recentAnnouncements(QWidget* anywhere);

} // namespace zentaro
