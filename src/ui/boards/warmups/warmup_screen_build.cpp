// Building the warm-up screen: the board's controls at their pixel places, the menus and
// the load sequence.
#include "ui/boards/warmups/warmup_screen.h"

#include "ui/boards/warmups/warmup_texts.h"
#include "play/flask_widget.h"
#include "ui/kit/board_pictures.h"
#include "ui/screens/game_menus.h"
#include "core/captions.h"
#include "games/puzzles/scoring.h"
#include "core/game_record_writer.h"
#include "ui/kit/pictures.h"
#include "ui/screens/settings_menus.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QFrame>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace zentaro {

namespace {

// The board is 760 by 480 pixels. All squares are 60 pixels. The five choice lefts step by 94, so
// neighbouring choices stand 34 pixels apart. The two given lefts sit on either side of the signs'
// spot at x 270.
constexpr QSize kBoard(760, 480);
constexpr int kSquare = 60;
constexpr int kGivenTop = 32;
constexpr int kChoiceTop = 118;
constexpr int kGivenLefts[2] = {160, 352};
constexpr int kChoiceLefts[5] = {92, 186, 280, 374, 468};
constexpr int kAnswerLeft = 500;
constexpr QSize kSign(36, 30);
constexpr QPoint kBottle(44, 214);

// A plate behind a square: its picture's corner stands `dx` left and `dy` above the square.
QLabel* plateBehind(QWidget* parent, const char* name, const QRect& square, int dx, int dy) {
    // The plate reaches `dx` past the square on the left, right and bottom, and `dy` above it. For
    // the square (160,32,60,60) with dx 3 and dy 11, g is (157,21,66,74): 60+6 wide and 60+11+3
    // high. The plate picture gets `dy - dx`, here 8.
    const QRect g(square.x() - dx, square.y() - dy, square.width() + 2 * dx, square.height() + dy + dx);
    QLabel* l = makeLabel(parent, name, QString(), g, arialFont(10));
    l->setPixmap(pictures::plate(g.size(), QColor(0, 0, 0), dy - dx));
    // The plate is made before its square's button, so it lies beneath it. Passing mouse events
    // through keeps its margin from swallowing clicks meant for the board.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The red cross laid over a wrong choice.
QPixmap redCross(QSize size) {
    // The canvas comes from `sharpCanvas`, and the two strokes are painted onto it.
    QPixmap pm = sharpCanvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // Each stroke is drawn twice: first with the 16-pixel dark pen, then with the 11-pixel bright
    // pen on top. This leaves a dark rim of 2.5 pixels on each side. The 10-pixel inset keeps the
    // 8-pixel round caps of the wider pen inside the pixmap.
    QPen outline(QColor(120, 0, 0), 16, Qt::SolidLine, Qt::RoundCap);
    QPen ink(QColor(235, 20, 20), 11, Qt::SolidLine, Qt::RoundCap);
    for (const QPen& pen : {outline, ink}) {
        p.setPen(pen);
        p.drawLine(QPointF(10, 10), QPointF(w - 10, h - 10));
        p.drawLine(QPointF(w - 10, 10), QPointF(10, h - 10));
    }
    return pm;
}

// The rounded frame is inset 4 pixels, which is half the 8-pixel pen, so the whole border stroke
// stays inside the pixmap.
QPixmap chalkBoardPicture(QSize size) {
    QPixmap pm = sharpCanvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 90, 30), 8));
    p.setBrush(QColor(20, 90, 50));
    p.drawRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 12, 12);
    // A chalk tray along the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 25));
    // The tray is a 6-pixel strip, 12 pixels above the bottom edge, inset 40 pixels from each
    // side.
    p.drawRect(QRectF(40, size.height() - 12, size.width() - 80, 6));
    return pm;
}

} // namespace

// Widgets made later among the board's children draw above earlier ones. So the bottle lies
// lowest, then the chalk board, then the squares and signs, then the start button, status bar,
// instruction and correct picture.
WarmupBoardView::WarmupBoardView(QWidget* window, const FlaskPresentation& flask, int flask_step) {
    board = new QWidget(window);
    board->setObjectName("board");
    board->setFixedSize(kBoard);
    setBackground(board, colours::cyan);

    bottle = new FlaskWidget(flask.geometry(), flask_step, board);
    bottle->setObjectName("bottle_image");
    bottle->move(kBottle);
    bottle->mirror(flask);
    // The bottle starts hidden; `runLoadSequence` shows it only when the player's flask setting is
    // on.
    bottle->hide();

    buildChalkBoard();
    buildSquares();
    buildSigns();
    buildStartButton();
    buildStatusBar();

    // The instruction line runs across the top, 8 pixels in from each side of the board (8 + 744 +
    // 8 = 760).
    instruction = makeLabel(board, "instruction_label", QString(), QRect(8, 2, 744, 26), arialFont(12, true),
                            QColor(0, 0, 150), Qt::AlignCenter);
    instruction->hide();

    // The correct picture starts at x 552, to the right of the last choice, which ends at 468 + 60
    // = 528. It lets clicks pass through.
    correct_image = makeLabel(board, "correct_image", QString(), QRect(552, 118, 200, 66), arialFont(12));
    correct_image->setPixmap(pictures::correct(correct_image->size()));
    correct_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    correct_image->hide();
}

// Indices 0 and 1 are the given numbers; 2 to 6 are the five choices. A square, its plate, and for
// a choice its red cross all share one index into their arrays.
void WarmupBoardView::buildSquares() {
    const QFont numberFont = arialFont(26, true);
    auto square = [&](int i, const QRect& r) {
        backgrounds[static_cast<std::size_t>(i)] =
            indexed(plateBehind(board, "puzzle_square_background", r, 3, 11), i);
        // A real button: Tab, Space, Enter and a screen reader's press come from Qt.
        GameButton* b = indexed(new GameButton(board, "puzzle_square", r), i);
        b->setCaption(QString(), numberFont, colours::yellow);
        squares[static_cast<std::size_t>(i)] = b;
    };
    for (int i = 0; i < 2; ++i) square(i, QRect(kGivenLefts[i], kGivenTop, kSquare, kSquare));
    for (int i = 2; i < 7; ++i) square(i, QRect(kChoiceLefts[i - 2], kChoiceTop, kSquare, kSquare));
    // Every square is painted once here, after all seven exist.
    for (int i = 0; i < 7; ++i) paintSquare(i);
    // Only the choices, 2 to 6, get a red cross.
    for (int i = 2; i < 7; ++i) {
        const QRect r = squares[static_cast<std::size_t>(i)]->geometry();
        // The cross reaches 9 pixels past each side of its choice and 16 above and below, so a
        // 60-pixel square gets a 78 by 92 cross.
        QLabel* x = indexed(makeLabel(board, "Big_red_X", QString(),
                                      QRect(r.x() - 9, r.y() - 16, r.width() + 18, r.height() + 32), arialFont(10)),
                            i);
        x->setPixmap(redCross(x->size()));
        // The cross lies over its choice, which stays clickable through it.
        x->setAttribute(Qt::WA_TransparentForMouseEvents);
        x->hide();
        red_x[static_cast<std::size_t>(i)] = x;
    }

    // The answer square sits at x 500 on the givens' row. Its plate reaches 5 pixels sideways,
    // where the other squares' plates reach 3.
    const QRect answer(kAnswerLeft, kGivenTop, kSquare, kSquare);
    answer_background = plateBehind(board, "answer_square_background", answer, 5, 11);
    answer_square = makeLabel(board, "answer_square", QStringLiteral("?"), answer, numberFont, colours::yellow,
                              Qt::AlignCenter);
    setFill(answer_square, colours::magenta);
    // The equal sign is 34 pixels high at top 45. Its middle, 45 + 17 = 62, lines up with the
    // middle of the 60-pixel squares at top 32.
    equal_sign = makeLabel(board, "equal_sign_image", QString(), QRect(446, kGivenTop + 13, 34, 34),
                           numberFont);
    equal_sign->setPixmap(pictures::equalSign(QSize(34, 34), QColor(0, 0, 200)));

    // The frame is 66 pixels, 3 more than a square on each side. It is made at the corner and
    // hidden; `connectControls` hides it again whenever a choice is released.
    yellow_frame = makeFrame(board, "puzzle_square_yellow", QRect(0, 0, kSquare + 6, kSquare + 6),
                             QStringLiteral("border: 4px solid rgb(255,255,0); border-radius: 8px;"));
    yellow_frame->hide();
}

// Operation codes 1 to 4 pick `names[op - 1]`. All four signs share one rectangle at (270,50),
// between the first given, which ends at 220, and the second, which starts at 352.
void WarmupBoardView::buildSigns() {
    const char* names[4] = {"plus_sign_image", "minus_sign_image", "multiplication_sign_image",
                            "division_sign_image"};
    for (int op = 1; op <= 4; ++op) {
        ClickLabel* l = makeClickLabel(board, names[op - 1], QRect(QPoint(270, 50), kSign));
        l->setPixmap(pictures::operation(op, kSign.height()));
        l->setAlignment(Qt::AlignCenter);
        signs[static_cast<std::size_t>(op - 1)] = l;
    }
}

// The panel is made first, so it lies under the button. The button is inset 8 pixels from each of
// the panel's sides: (588+8, 36+8) and 156−16 by 64−16.
void WarmupBoardView::buildStartButton() {
    start_panel = makeFrame(board, "start_background_panel", QRect(588, 36, 156, 64),
                            QStringLiteral("background: rgb(90,40,170); border: 2px solid white; border-radius: 16px;"));
    start_button = new GameButton(board, "start_image", QRect(596, 44, 140, 48));
    start_button->setPicture(pictures::button(start_button->size(), QColor(130, 255, 130), QColor(0, 170, 60)));
    start_button->setCaption(WarmupBoardTexts::tr("start"), arialFont(18, true), colours::yellow);
    // It blinks black and yellow; a dark halo keeps the yellow phase readable on the green.
    start_button->setCaptionShadow(QColor(0, 50, 0), QPoint(0, 0), 2);
}

// The chalk board is a 620 by 190 frame. A label filling the frame carries its picture, and the
// rows and the game-over panel are the frame's children.
void WarmupBoardView::buildChalkBoard() {
    chalk_board = new QFrame(board);
    chalk_board->setObjectName("chalk_board");
    chalk_board->setGeometry(0, 0, 620, 190);
    auto* picture = new QLabel(chalk_board);
    picture->setObjectName("chalk_board_picture");
    picture->setGeometry(chalk_board->rect());
    picture->setPixmap(chalkBoardPicture(chalk_board->size()));
    const QColor chalk(250, 250, 235);
    solutions_label = makeLabel(chalk_board, "solutions_label", WarmupBoardTexts::tr("SOLUTIONS"),
                                QRect(200, 3, 220, 34), arialFont(20, true), QColor(255, 255, 150), Qt::AlignCenter);
    const QFont f = arialFont(24, true);
    // Each of the four rows has five cells, each tagged with its row number. They are all made at
    // the frame's corner with only their widths fixed. The equal cell gets its text once, and the
    // whole row starts hidden.
    for (int row = 0; row < 4; ++row) {
        ChalkRow& r = chalk_rows[static_cast<std::size_t>(row)];
        auto cell = [&](const char* name, int width) {
            return indexed(makeLabel(chalk_board, name, QString(), QRect(0, 0, width, 36), f, chalk), row);
        };
        r.first = cell("first_chalk_board_number", 46);
        r.operation = cell("chalk_board_operation", 28);
        r.second = cell("second_chalk_board_number", 34);
        r.equal = cell("chalk_board_equal_sign", 28);
        r.answer = cell("chalk_board_answer", 70);
        r.equal->setText(QStringLiteral("="));
        r.setVisible(false);
    }
    // The game-over panel sits inside the chalk board. It holds the label, the face at x 190 and
    // the well-done line from x 240. It starts hidden, and so does the whole chalk board.
    game_over_panel = makeFrame(chalk_board, "advanced_game_over", QRect(30, 38, 560, 50),
                                QStringLiteral("background: rgb(255,255,170); border: 3px solid rgb(255,120,0);"
                                                " border-radius: 12px;"));
    makeLabel(game_over_panel, "game_over_label", WarmupBoardTexts::tr("Game Over "), QRect(14, 4, 170, 42),
              arialFont(20, true), QColor(200, 30, 30));
    auto* face = new QLabel(game_over_panel);
    face->setObjectName("happy_face_image");
    face->setPixmap(happyFacePicture(40));
    face->setGeometry(190, 5, 40, 40);
    well_done_label = makeLabel(game_over_panel, "advanced_well_done_label", QString(), QRect(240, 4, 310, 42),
                                arialFont(16, true), QColor(20, 40, 140));
    game_over_panel->hide();
    chalk_board->hide();
}

void WarmupBoardView::buildStatusBar() {
    status = StatusBar::build(board, kBoard);
}

// All five cells of a row are shown or hidden together.
void WarmupBoardView::ChalkRow::setVisible(bool on) const {
    for (QLabel* l : {first, operation, second, equal, answer}) l->setVisible(on);
}

// ---------------------------------------------------------------------------------------
// The screen around the board

WarmupScreen::WarmupScreen(ShellContext& context)
    : MainScreen(context, "Multiple_Choice_form"),
      seeds_(context.clock),
      game_(context.state, context.clock, context.random, seeds_),
      view_(this, game_.presentation(), WarmupGame::kFlaskStep),
      controller_(context, *this) {
    // `seeds_` comes before `game_` and `game_` before `view_` in the header, so each is ready
    // when the next is built from it. `setUpAccess` reads the help menu, so `buildMenus` must run
    // first.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setCentralWidget(view_.board);
    buildMenus();
    connectControls();
    setUpAccess();

    // Both timers are started only after `runLoadSequence`, so the first tick already sees the
    // loaded state.
    fast_timer_ = new QTimer(this);
    fast_timer_->setObjectName("Timer1");
    fast_timer_->setInterval(70);
    connect(fast_timer_, &QTimer::timeout, this, &WarmupScreen::onFastTick);
    slow_timer_ = new QTimer(this);
    slow_timer_->setObjectName("Timer2");
    slow_timer_->setInterval(100);
    connect(slow_timer_, &QTimer::timeout, this, &WarmupScreen::onSlowTick);

    runLoadSequence();
    fast_timer_->start();
    slow_timer_->start();
}

void WarmupScreen::buildMenus() {
    ShellContext& c = context();
    GameMenus::Config gameConfig;
    gameConfig.subtraction_caption = WarmupBoardTexts::tr("Subtraction Only");
    gameConfig.tips_caption = WarmupBoardTexts::tr("Puzzle Game Tips and Strategies");
    game_menus_ = new GameMenus(menuBar(), c, gameConfig);
    SettingsMenus::Config settingsConfig;
    settingsConfig.combat_item = false;
    // The settings menus get two callbacks: one calls `reopen`, the other shows or hides the
    // flask.
    settings_menus_ = new SettingsMenus(menuBar(), c, settingsConfig, [this] { reopen(); },
                                        [this](bool on) { setFlaskShown(on); });
    game_menus_->addExitAndHelp(menuBar());
}

// Clicks that are actions go through the input table (setUpAccess); these only show that
// a control is held down.
void WarmupScreen::connectControls() {
    WarmupBoardView& v = view_;
    // Only the choices, 2 to 6, are connected. A press shows the yellow frame through
    // `onChoicePressed`, and the release hides it directly.
    for (int i = 2; i < 7; ++i) {
        GameButton* b = v.choice(i);
        connect(b, &QAbstractButton::pressed, this, [this, i] { onChoicePressed(i); });
        connect(b, &QAbstractButton::released, v.yellow_frame, &QWidget::hide);
    }
}

void WarmupScreen::runLoadSequence() {
    ShellContext& c = context();
    AppState& s = c.state;
    WarmupBoardView& v = view_;
    // 1. The time-trial suggestion, once.
    if (!s.time_trial_played && s.games_finished == 3) {
        c.dialogs.message(
            Dialogs::Icon::information, WarmupBoardTexts::tr("Try the time-trial game."),
            WarmupBoardTexts::tr("You haven't tried playing the time-trial game yet.  Many players find that "
                                 "game more exciting than the ten-problem game.  To play the time trial "
                                 "game, go to 'Options' on the menu bar."));
        ++s.games_finished;
    }
    // 2. The flask; the status bar starts empty. No combat here: the player's own hint delay.
    restoreHintsAfterCombat(s);
    v.bottle->setVisible(s.flask_graphics_on);
    // The total score is set to a single space and hidden until there is a score to show.
    v.status.total_game_score->setText(QStringLiteral(" "));
    v.status.total_game_score->hide();
    v.status.average_score->hide();
    v.status.score->hide();
    v.status.problem_number->hide();
    v.status.time_bonus->hide();
    // The time trial's allowance is reset to `kWarmupTrialSeconds` on every load.
    s.trial_seconds = kWarmupTrialSeconds;
    // The warm-up counts its own problems; the puzzle screens' counter starts afresh.
    s.problem_number = 0;
    // 3. Size, title, level.
    setFixedSize(kBoard.width(), kBoard.height() + menuBar()->sizeHint().height());
    centreOnDisplay();
    setWindowTitle(QString::fromStdString(warmupWindowTitle(s.game_code, s.player_first_name)));
    v.status.game_level->setText(QString::fromStdString(levelCaption(warmupLevel(s.game_code))));
    // 4. A new game (the model is new with the screen).
    s.score_screen_current = false;
    // 5. Check marks.
    settings_menus_->syncFromState();
    // 6. Places.
    v.game_over_panel->hide();
    // A long first name makes the line smaller rather than running out of the panel.
    setFittedText(v.well_done_label,
                  WarmupBoardTexts::tr("Well Done, %1!!!").arg(QString::fromStdString(s.player_first_name)));
    // At (6,187) the chalk board lies under the choice row, which ends at 118 + 60 = 178.
    v.chalk_board->move(6, 187);
    // All seven squares and their plates start hidden. The givens get the no-drop pointer, since
    // clicking them only explains; the choices get the hand.
    for (int i = 0; i < 7; ++i) {
        v.squares[static_cast<std::size_t>(i)]->hide();
        v.backgrounds[static_cast<std::size_t>(i)]->hide();
        setPointer(v.squares[static_cast<std::size_t>(i)], i < 2 ? Pointer::no_drop : Pointer::hand);
    }
    v.answer_square->hide();
    v.answer_background->hide();
    v.equal_sign->hide();
    // The signs also start hidden with the no-drop pointer.
    for (ClickLabel* sign : v.signs) {
        sign->hide();
        setPointer(sign, Pointer::no_drop);
    }
    setPointer(v.start_button, Pointer::hand);
    // The start button stays as the control the player meets first.
    v.setStartVisible(true);
}

} // namespace zentaro
