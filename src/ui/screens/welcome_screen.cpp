/*
 * Builds the welcome window with its five ways into the games, and the small operation chooser of
 * the basic warm-up. It writes each choice into the shared AppState before opening a screen. A
 * welcome button stores a game code and a trial time and opens the game, or it first opens a
 * tutorial for that way in. The chooser opens over a disabled welcome screen and holds it through
 * a guarded pointer. Choosing an operation closes both windows. Back, Esc and the close box
 * instead open a fresh welcome screen in place of the old one, or re-enable the old one if the new
 * one cannot open.
 */
#include "welcome_screen.h"

#include "ui/kit/accessibility.h"
#include "ui/kit/pictures.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace zentaro {

namespace {
constexpr int kWidth = 700;
constexpr int kHeight = 610;
const QColor kText(20, 40, 110);

// A wrapped, bold 11-point caption in the text colour, shrunk until it fits its rectangle.
QLabel* paragraph(QWidget* parent, const char* name, const QString& text, const QRect& r) {
    QLabel* l = makeLabel(parent, name, text, r, arialFont(11, true), kText);
    l->setWordWrap(true);
    shrinkToFit(l);
    return l;
}
} // namespace

WelcomeScreen::WelcomeScreen(ShellContext& context) : MainScreen(context, "welcome_form") {
    ShellContext& c = context;
    setWindowTitle(QString::fromStdString(c.profile.window_title));
    setFixedSize(kWidth, kHeight);
    auto* board = new QWidget(this);
    setCentralWidget(board);
    setGradientBackground(board, QColor(215, 245, 255), QColor(150, 215, 255), kHeight);

    const QString greeting = tr("Welcome, %1!!!").arg(displayName(c.state.player_first_name));
    const QFont greetingFont = arialFont(18, true, true);
    // The happy face sits beside the greeting; a long name makes the greeting smaller, never
    // pushing the face out of the window.
    const int faceRoom = 20 + 56 + 16;
    const int greetingWidth =
        std::min(QFontMetrics(greetingFont).horizontalAdvance(greeting) + 8, kWidth - 30 - faceRoom);
    welcome_label_ = makeLabel(board, "welcome_label", QString(), QRect(30, 18, greetingWidth, 50), greetingFont,
                               QColor(200, 30, 120));
    setFittedText(welcome_label_, greeting);
    happy_face_ = new QLabel(board);
    happy_face_->setObjectName("happy_face_image");
    happy_face_->setPixmap(happyFacePicture(56));
    // The face is placed from the label's real width, so it sits 20 px after a short greeting too,
    // not at a fixed x.
    happy_face_->setGeometry(welcome_label_->x() + welcome_label_->width() + 20, 15, 56, 56);

    paragraph(board, "intro_label",
              tr("Get ready for a Math adventure!  We recommend that you  try the Warm-up Multiple Choice games "
                 "before playing the Main Puzzle games."),
              QRect(30, 80, kWidth - 60, 50));

    struct Row {
        const char* textName;
        QString text;
        const char* buttonName;
        QString caption;
    };
    const Row rows[] = {
        {"basic_text_label", tr("If you are still learning basic math, click here."), "basic_button",
         tr("Basic Warm-up Game")},
        {"intermediate_text_label",
         tr("If you have confidence in your basic Math skills, click here for the Intermediate Multiple Choice "
            "Warm-up game."),
         "intermediate_button", tr("Intermediate Warm-up Game")},
        {"advanced_text_label",
         tr("If you would like a more difficult challenge, click here for the Advanced Multiple Choice Warm-up "
            "game."),
         "advanced_button", tr("Advanced Warm-up Game")},
        {"main_text_label", tr("Or to jump right into the Main games, click here."), "main_game_command",
         tr("Main Puzzle Games")},
        {"overview_text_label", tr("Want to learn more about first?  Click here."), "grand_overview_button",
         tr("Grand Overview")},
    };
    QPushButton* buttons[5];
    // The rows start at y=144 and are 78 apart (144, 222, 300, 378, 456). Each button sits 10 px
    // below the top of its paragraph.
    int top = 144;
    for (int i = 0; i < 5; ++i) {
        paragraph(board, rows[i].textName, rows[i].text, QRect(30, top, 330, 64));
        buttons[i] = makeButton(board, rows[i].buttonName, rows[i].caption, QRect(370, top + 10, 250, 44),
                                arialFont(12, true));
        shrinkToFit(buttons[i]);
        top += 78;
    }
    auto* tryMe = new QLabel(board);
    tryMe->setObjectName("try_me_image");
    tryMe->setPixmap(happyFacePicture(30));
    // 144+78 is the second row's top, so "Try Me!" stands beside the intermediate button.
    tryMe->setGeometry(634, 144 + 78 + 2, 30, 30);
    shrinkToFit(makeLabel(board, "try_me_label", tr("Try Me!"), QRect(626, 144 + 78 + 32, 70, 22), arialFont(10, true),
                          QColor(220, 40, 40)));

    auto* exitButton = makeButton(board, "exit_command", tr("Exit"),
                                  QRect(kWidth - 130, kHeight - 60, 100, 40), arialFont(12, true));

    // Until a target screen is part of the program its button stays greyed out.
    buttons[0]->setEnabled(c.canOpen(ScreenId::operation_chooser));
    // The game codes used here are -1 for intermediate, 0 for advanced and 1 for the main games.
    // The main button is enabled when either the game or its tutorial can open.
    buttons[1]->setEnabled(c.canOpenGame(-1));
    buttons[2]->setEnabled(c.canOpenGame(0));
    buttons[3]->setEnabled(c.canOpenGame(1) || c.canOpen(ScreenId::puzzle_tutorial));
    buttons[4]->setEnabled(c.canOpen(ScreenId::grand_overview));

    connect(buttons[0], &QPushButton::clicked, this, &WelcomeScreen::onBasic);
    connect(buttons[1], &QPushButton::clicked, this, &WelcomeScreen::onIntermediate);
    connect(buttons[2], &QPushButton::clicked, this, &WelcomeScreen::onAdvanced);
    connect(buttons[3], &QPushButton::clicked, this, &WelcomeScreen::onMainGames);
    connect(buttons[4], &QPushButton::clicked, this, &WelcomeScreen::onGrandOverview);
    connect(exitButton, &QPushButton::clicked, this, &WelcomeScreen::onExit);

    // The faces are pictures only; the ring is on the first way in from the start.
    setAccessibleSilent(happy_face_);
    setAccessibleSilent(tryMe);
    // The focus goes to the first enabled button in row order. If none is enabled, no button takes
    // it here.
    for (QPushButton* b : buttons)
        if (b->isEnabled()) {
            b->setFocus();
            break;
        }
    // An empty key map: this screen adds no keys of its own.
    setKeyMap(KeyMap{});
    announce(welcome_label_, greeting);
}

void WelcomeScreen::onBasic() {
    context().sounds.play(Cue::click);
    // The welcome screen stays disabled under the chooser until the chooser either re-enables it
    // or closes it.
    setEnabled(false);
    context().openOver(ScreenId::operation_chooser);
}

// tutorial_seen refers to a flag in the state, so the flag lasts beyond this screen. The first
// time through, this opens the tutorial without setting trial_seconds. The game code is stored
// before the branch, so it is set on either path.
void WelcomeScreen::openWarmup(int game_code, bool& tutorial_seen) {
    ShellContext& c = context();
    c.state.game_code = game_code;
    c.sounds.play(Cue::click);
    if (!tutorial_seen && c.canOpen(ScreenId::warmup_tutorial)) {
        tutorial_seen = true;
        c.open(ScreenId::warmup_tutorial);
        return;
    }
    c.state.trial_seconds = trialSecondsForGameCode(game_code);
    c.open(ScreenId::game);
}

void WelcomeScreen::onIntermediate() { openWarmup(-1, context().state.intermediate_tutorial_seen); }
void WelcomeScreen::onAdvanced() { openWarmup(0, context().state.advanced_tutorial_seen); }

void WelcomeScreen::onMainGames() {
    ShellContext& c = context();
    c.sounds.play(Cue::click);
    // This method does not set puzzle_instructions_seen itself, so the puzzle tutorial opens on
    // every press while that flag stays false.
    if (!c.state.puzzle_instructions_seen && c.canOpen(ScreenId::puzzle_tutorial)) {
        c.open(ScreenId::puzzle_tutorial);
        return;
    }
    c.state.game_code = 1;
    // The main games take a fixed 150 s rather than trialSecondsForGameCode.
    c.state.trial_seconds = 150;
    c.open(ScreenId::game);
}

void WelcomeScreen::onGrandOverview() {
    context().sounds.play(Cue::click);
    context().openHelp(ScreenId::grand_overview);
}

void WelcomeScreen::onExit() {
    context().sounds.play(Cue::click);
    context().confirmQuit(true);
}

// behind_ is whatever screen is current when the chooser is built; onBasic opens the chooser over
// the welcome screen.
OperationChooser::OperationChooser(ShellContext& context)
    : MainScreen(context, "basic_warmup_selection_form"), behind_(context.current()) {
    setWindowTitle(tr("Select Operation For Basic Warm-up Game"));
    setFixedSize(440, 250);
    auto* board = new QWidget(this);
    setCentralWidget(board);
    setGradientBackground(board, QColor(255, 250, 215), QColor(255, 215, 150), 250);
    shrinkToFit(makeLabel(board, "question_label", tr("Which Operation Would You Like To Practice?"),
                          QRect(0, 16, 440, 40), arialFont(13, true), QColor(20, 40, 110), Qt::AlignCenter));
    const QString captions[] = {tr("Addition"), tr("Subtraction"), tr("Multiplication"), tr("Division")};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = makeButton(board, "operation_button", captions[i],
                                    QRect(40 + (i % 2) * 190, 76 + (i / 2) * 72, 170, 52), arialFont(13, true));
        shrinkToFit(b);
        b->setProperty("index", i);
        // Operation i maps to game code -i-2: Addition -2, Subtraction -3, Multiplication -4,
        // Division -5.
        b->setEnabled(context.canOpenGame(-i - 2));
        connect(b, &QPushButton::clicked, this, [this, i] { onOperation(i); });
        if (i == 0) b->setFocus();
    }
    // A way back besides the close box: "Back" and Esc return to the welcome screen.
    QPushButton* back = makeButton(board, "back_button", tr("Back"), QRect(175, 208, 90, 32),
                                   arialFont(11, true));
    connect(back, &QPushButton::clicked, this, &OperationChooser::onBack);
    // 1-4 or the operation's sign choose it as its button does.
    KeyMap keys;
    keys.add(QStringLiteral("1-4 or + - x /"), tr("Addition, Subtraction, Multiplication, Division"),
             [](const QKeyEvent& e) {
                 const int d = KeyMap::digitOf(e);
                 return (d >= 1 && d <= 4) || e.key() == Qt::Key_Plus || e.key() == Qt::Key_Minus ||
                        e.key() == Qt::Key_X || e.key() == Qt::Key_Asterisk || e.key() == Qt::Key_Slash;
             },
             [this](const QKeyEvent& e) {
                 const int d = KeyMap::digitOf(e);
                 // A digit d gives d-1, + gives 0, - gives 1 and / gives 3. The remaining accepted
                 // keys, x and *, give 2. For example, '3' chooses Multiplication.
                 const int i = d >= 1 ? d - 1
                               : e.key() == Qt::Key_Plus  ? 0
                               : e.key() == Qt::Key_Minus ? 1
                               : e.key() == Qt::Key_Slash ? 3
                                                          : 2;
                 // Buttons are found by their shared object name and their index property, and a
                 // disabled button is not clicked.
                 const auto list = findChildren<QPushButton*>(QStringLiteral("operation_button"));
                 for (QPushButton* b : list)
                     if (b->property("index").toInt() == i && b->isEnabled()) b->click();
             });
    setKeyMap(keys);
}

void OperationChooser::onBack() {
    context().sounds.play(Cue::click);
    // close() goes through closeEvent, which brings the welcome screen back.
    close();
}

void OperationChooser::keyPressEvent(QKeyEvent* event) {
    // Esc is taken here before the base class sees it.
    if (event->key() == Qt::Key_Escape) {
        onBack();
        return;
    }
    MainScreen::keyPressEvent(event);
}

void OperationChooser::onOperation(int index) {
    ShellContext& c = context();
    c.sounds.play(Cue::click);
    c.state.game_code = -index - 2;
    // The problem count restarts at 0 for the new game.
    c.state.problem_number = 0;
    c.state.trial_seconds = trialSecondsForGameCode(c.state.game_code);
    // If the game cannot open, both the chooser and the welcome screen stay as they are.
    if (!c.open(ScreenId::game)) return;
    // The game replaces the welcome screen as well.
    if (behind_) {
        behind_->setLeaving();
        behind_->close();
    }
}

void OperationChooser::closeEvent(QCloseEvent* event) {
    // A close while leaving, or one with no screen behind, gets the base handling.
    if (leaving() || !behind_) {
        MainScreen::closeEvent(event);
        return;
    }
    // Closed by the player: back to a welcome screen, which takes the place of the
    // disabled one behind.
    event->accept();
    // The chooser marks itself leaving before a new welcome screen opens.
    setLeaving();
    if (!context().open(ScreenId::welcome)) {
        // The event is already accepted, so the chooser still closes, and the old welcome screen
        // is woken up in place of a new one.
        behind_->setEnabled(true);
        return;
    }
    behind_->setLeaving();
    behind_->close();
}

} // namespace zentaro
