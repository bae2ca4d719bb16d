#pragma once
#include "ui/screens/shell_context.h"

#include <QWidget>

#include <string>

class QLabel;
class QPlainTextEdit;

class QPushButton;

namespace zentaro {

// A help window: fixed text over the current screen, closed by its OK button or its close
// box, neither of which touches the screen underneath.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    HelpWindow(ShellContext& context, const char* objectName, const QString& heading, int width);

    // Adds a block under the previous one, as wide as the window's text column.
    QWidget* addBlock(QWidget* block, int height, int gapAbove = 10);
    // A word-wrapped label as high as its text needs.
    QLabel* addParagraph(const char* objectName, const QString& text, const QFont& font, int gapAbove = 10);
    QLabel* addSubheading(const char* objectName, const QString& text);
    // A read-only text box with a vertical scroll bar.
    QPlainTextEdit* addTextBox(const QString& text, const QFont& font, int visibleLines, bool fitLongestLine);
    // The OK button under the last block; the window takes its final height from it.
    QPushButton* finish(bool clickOnOk);

    int columnWidth() const { return width_ - 2 * kMargin; }

    static constexpr int kMargin = 24;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ShellContext& context_;
    QPushButton* ok_ = nullptr;
    int width_;
    int y_ = 0;
};

// Registers the five help windows and the no-solution explanation with the program.
void registerHelpScreens(ShellContext& context);

// Builds one help window (grand_overview, puzzle_overview, scoring, why_play or tips).
QWidget* makeHelpWindow(ShellContext& context, ScreenId id);

// A text of the help texts as the running language shows it.
QString helpText(const char* english);
std::string helpTextUtf8(const char* english);

// The heading and body fonts every help screen shares.
QFont helpHeadingFont();
QFont helpBodyFont();
QColor helpHeadingColour();
QColor helpBackground();

} // namespace zentaro
