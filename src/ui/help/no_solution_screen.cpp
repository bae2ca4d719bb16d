#include "no_solution_screen.h"

#include "ui/help/help_screens.h"
#include "ui/help/help_texts.h"
#include "ui/kit/accessibility.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace zentaro {

namespace {
constexpr int kWidth = 640;
constexpr int kMargin = HelpWindow::kMargin;
} // namespace

NoSolutionScreen::NoSolutionScreen(ShellContext& context) : MainScreen(context, "no_solution_form") {
    setWindowTitle(tr("Zentaro - Math Edition"));
    auto* board = new QWidget(this);
    setCentralWidget(board);
    setBackground(board, helpBackground());
    const int column = kWidth - 2 * kMargin;
    makeLabel(board, "heading_label", tr("No Solution Explanation"), QRect(kMargin, 14, column, 40),
              helpHeadingFont(), helpHeadingColour(), Qt::AlignCenter);
    text_ = makeLabel(board, "Label1", QString::fromStdString(help::noSolutionText(helpTextUtf8)), QRect(),
                      helpBodyFont(), Qt::black, Qt::AlignLeft | Qt::AlignTop);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    // Read out when the screen comes up: a screen reader would otherwise say only Play!!!.
    announceWhenShown(text_);
    const int textHeight = text_->heightForWidth(column) + QFontMetrics(text_->font()).height() / 2;
    text_->setGeometry(kMargin, 66, column, textHeight);
    const int buttonTop = 66 + textHeight + 16;
    play_ = makeButton(board, "play_button", tr("Play!!!"), QRect((kWidth - 160) / 2, buttonTop, 160, 44),
                       arialFont(14, true));
    setFixedSize(kWidth, buttonTop + 44 + 20);
    connect(play_, &QPushButton::clicked, this, &NoSolutionScreen::onPlay);
}

void NoSolutionScreen::onPlay() {
    ShellContext& c = context();
    c.sounds.play(Cue::click);
    // From a Help menu: the screen it was opened in front of is shown again as it was.
    if (c.current() == this && c.returnToScreenBehind()) return;
    // Before the first game of the level: on to that game.
    if (c.canOpenGame(c.state.game_code) && c.open(ScreenId::game)) return;
    // No game to go on to (a program without that screen): the way back is the welcome screen.
    if (c.canOpen(ScreenId::welcome)) c.open(ScreenId::welcome);
}

} // namespace zentaro
