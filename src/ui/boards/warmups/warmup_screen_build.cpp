// Building the warm-up screen: its controls at their pixel places, its menus and the load
// sequence.
#include "ui/boards/warmups/warmup_screen.h"

#include "ui/boards/flask/flask_widget.h"
#include "ui/screens/game_menus.h"
#include "core/captions.h"
#include "core/game_record_writer.h"
#include "ui/kit/pictures.h"
#include "ui/screens/settings_menus.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace zentaro {

namespace {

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
    const QRect g(square.x() - dx, square.y() - dy, square.width() + 2 * dx, square.height() + dy + dx);
    QLabel* l = makeLabel(parent, name, QString(), g, arialFont(10));
    l->setPixmap(pictures::plate(g.size(), QColor(0, 0, 0), dy - dx));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The red cross laid over a wrong choice.
QPixmap redCross(QSize size) {
    QPixmap pm = sharpCanvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QPen outline(QColor(120, 0, 0), 16, Qt::SolidLine, Qt::RoundCap);
    QPen ink(QColor(235, 20, 20), 11, Qt::SolidLine, Qt::RoundCap);
    for (const QPen& pen : {outline, ink}) {
        p.setPen(pen);
        p.drawLine(QPointF(10, 10), QPointF(w - 10, h - 10));
        p.drawLine(QPointF(w - 10, 10), QPointF(10, h - 10));
    }
    return pm;
}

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
    p.drawRect(QRectF(40, size.height() - 12, size.width() - 80, 6));
    return pm;
}

} // namespace

WarmupScreen::WarmupScreen(ShellContext& context)
    : MainScreen(context, "Multiple_Choice_form"), seeds_(context.clock), presentation_(FlaskGeometry::warmup()) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    buildBoard();
    buildMenus();
    connectControls();
    setUpAccess();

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

void WarmupScreen::buildBoard() {
    board_widget_ = new QWidget(this);
    board_widget_->setObjectName("board");
    board_widget_->setFixedSize(kBoard);
    setBackground(board_widget_, colours::cyan);
    setCentralWidget(board_widget_);

    bottle_ = new FlaskWidget(presentation_.geometry(), board_.flask_step, board_widget_);
    bottle_->setObjectName("bottle_image");
    bottle_->move(kBottle);
    bottle_->mirror(presentation_);
    bottle_->hide();

    buildChalkBoard();
    buildSquares();
    buildSigns();
    buildStartButton();
    buildStatusBar();

    instruction_ = makeLabel(board_widget_, "instruction_label", QString(), QRect(8, 2, 744, 26), arialFont(12, true),
                             QColor(0, 0, 150), Qt::AlignCenter);
    instruction_->hide();

    correct_image_ = makeLabel(board_widget_, "correct_image", QString(), QRect(552, 118, 200, 66), arialFont(12));
    correct_image_->setPixmap(pictures::correct(correct_image_->size()));
    correct_image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    correct_image_->hide();
}

void WarmupScreen::buildSquares() {
    const QFont numberFont = arialFont(26, true);
    auto square = [&](int i, const QRect& r) {
        backgrounds_[static_cast<std::size_t>(i)] =
            indexed(plateBehind(board_widget_, "puzzle_square_background", r, 3, 11), i);
        ClickLabel* l = indexed(makeClickLabel(board_widget_, "puzzle_square", r), i);
        l->setFont(numberFont);
        l->setAlignment(Qt::AlignCenter);
        squares_[static_cast<std::size_t>(i)] = l;
    };
    for (int i = 0; i < 2; ++i) square(i, QRect(kGivenLefts[i], kGivenTop, kSquare, kSquare));
    for (int i = 2; i < 7; ++i) square(i, QRect(kChoiceLefts[i - 2], kChoiceTop, kSquare, kSquare));
    for (int i = 0; i < 2; ++i) {
        setFill(squares_[static_cast<std::size_t>(i)], colours::green);
        setTextColour(squares_[static_cast<std::size_t>(i)], colours::blue);
    }
    for (int i = 2; i < 7; ++i) {
        setFill(squares_[static_cast<std::size_t>(i)], colours::magenta);
        setTextColour(squares_[static_cast<std::size_t>(i)], colours::yellow);
        const QRect r = squares_[static_cast<std::size_t>(i)]->geometry();
        QLabel* x = indexed(makeLabel(board_widget_, "Big_red_X", QString(),
                                      QRect(r.x() - 9, r.y() - 16, r.width() + 18, r.height() + 32), arialFont(10)),
                            i);
        x->setPixmap(redCross(x->size()));
        // The cross lies over its choice, which stays clickable through it.
        x->setAttribute(Qt::WA_TransparentForMouseEvents);
        x->hide();
        red_x_[static_cast<std::size_t>(i)] = x;
    }

    const QRect answer(kAnswerLeft, kGivenTop, kSquare, kSquare);
    answer_background_ = plateBehind(board_widget_, "answer_square_background", answer, 5, 11);
    answer_square_ = makeLabel(board_widget_, "answer_square", QStringLiteral("?"), answer, numberFont, colours::yellow,
                               Qt::AlignCenter);
    setFill(answer_square_, colours::magenta);
    equal_sign_ = makeLabel(board_widget_, "equal_sign_image", QString(), QRect(446, kGivenTop + 13, 34, 34),
                            numberFont);
    equal_sign_->setPixmap(pictures::equalSign(QSize(34, 34), QColor(0, 0, 200)));

    yellow_frame_ = makeFrame(board_widget_, "puzzle_square_yellow", QRect(0, 0, kSquare + 6, kSquare + 6),
                              QStringLiteral("border: 4px solid rgb(255,255,0); border-radius: 8px;"));
    yellow_frame_->hide();
}

void WarmupScreen::buildSigns() {
    const char* names[4] = {"plus_sign_image", "minus_sign_image", "multiplication_sign_image",
                            "division_sign_image"};
    for (int op = 1; op <= 4; ++op) {
        ClickLabel* l = makeClickLabel(board_widget_, names[op - 1], QRect(QPoint(270, 50), kSign));
        l->setPixmap(pictures::operation(op, kSign.height()));
        l->setAlignment(Qt::AlignCenter);
        signs_[static_cast<std::size_t>(op - 1)] = l;
    }
}

void WarmupScreen::buildStartButton() {
    start_panel_ = makeFrame(board_widget_, "start_background_panel", QRect(588, 36, 156, 64),
                             QStringLiteral("background: rgb(90,40,170); border: 2px solid white; border-radius: 16px;"));
    const QRect r(596, 44, 140, 48);
    start_dark_ = makeLabel(board_widget_, "start_dark", QString(), r.translated(4, 4), arialFont(10));
    start_dark_->setPixmap(pictures::dark(r.size()));
    start_image_ = makeClickLabel(board_widget_, "start_image", r);
    start_image_->setPixmap(pictures::button(r.size(), QColor(130, 255, 130), QColor(0, 170, 60)));
    start_label_ = makeLabel(board_widget_, "start_label", QStringLiteral("start"), r, arialFont(18, true),
                             colours::yellow, Qt::AlignCenter);
    // The caption lies on the picture; the click belongs to the picture.
    start_label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // It blinks black and yellow; a dark outline keeps the yellow phase readable on the green.
    auto* outline = new QGraphicsDropShadowEffect(start_label_);
    outline->setOffset(0, 0);
    outline->setBlurRadius(6);
    outline->setColor(QColor(0, 50, 0));
    start_label_->setGraphicsEffect(outline);
}

void WarmupScreen::buildChalkBoard() {
    chalk_board_ = new QFrame(board_widget_);
    chalk_board_->setObjectName("chalk_board");
    chalk_board_->setGeometry(0, 0, 620, 190);
    auto* picture = new QLabel(chalk_board_);
    picture->setObjectName("chalk_board_picture");
    picture->setGeometry(chalk_board_->rect());
    picture->setPixmap(chalkBoardPicture(chalk_board_->size()));
    const QColor chalk(250, 250, 235);
    solutions_label_ = makeLabel(chalk_board_, "solutions_label", QStringLiteral("SOLUTIONS"), QRect(200, 3, 220, 34),
                                 arialFont(20, true), QColor(255, 255, 150), Qt::AlignCenter);
    const QFont f = arialFont(24, true);
    for (int row = 0; row < 4; ++row) {
        ChalkRow& r = chalk_rows_[static_cast<std::size_t>(row)];
        auto cell = [&](const char* name, int width) {
            return indexed(makeLabel(chalk_board_, name, QString(), QRect(0, 0, width, 36), f, chalk), row);
        };
        r.first = cell("first_chalk_board_number", 46);
        r.operation = cell("chalk_board_operation", 28);
        r.second = cell("second_chalk_board_number", 34);
        r.equal = cell("chalk_board_equal_sign", 28);
        r.answer = cell("chalk_board_answer", 70);
        r.equal->setText(QStringLiteral("="));
        r.setVisible(false);
    }
    game_over_panel_ = makeFrame(chalk_board_, "advanced_game_over", QRect(30, 38, 560, 50),
                                 QStringLiteral("background: rgb(255,255,170); border: 3px solid rgb(255,120,0);"
                                                " border-radius: 12px;"));
    makeLabel(game_over_panel_, "game_over_label", QStringLiteral("Game Over "), QRect(14, 4, 170, 42),
              arialFont(20, true), QColor(200, 30, 30));
    auto* face = new QLabel(game_over_panel_);
    face->setObjectName("happy_face_image");
    face->setPixmap(happyFacePicture(40));
    face->setGeometry(190, 5, 40, 40);
    well_done_label_ = makeLabel(game_over_panel_, "advanced_well_done_label", QString(), QRect(240, 4, 310, 42),
                                 arialFont(16, true), QColor(20, 40, 140));
    game_over_panel_->hide();
    chalk_board_->hide();
}

void WarmupScreen::buildStatusBar() {
    const int top = kBoard.height() - 34;
    QLabel* bar = makeLabel(board_widget_, "status_bar_image", QString(), QRect(0, top, kBoard.width(), 34),
                            arialFont(11, true));
    bar->setPixmap(pictures::statusBar(bar->size()));
    const QFont f = arialFont(11, true);
    const QColor white(255, 255, 255);
    auto item = [&](const char* name, int left, int width) {
        return makeLabel(board_widget_, name, QString(), QRect(left, top + 2, width, 30), f, white);
    };
    game_level_label_ = item("game_level_label", 10, 76);
    problem_number_label_ = item("Problem_number_label", 90, 142);
    average_score_label_ = item("average_score_label", 236, 150);
    time_bonus_ = item("time_bonus", 390, 128);
    score_label_ = item("score_label", 522, 100);
    total_game_score_label_ = item("total_game_score_label", 626, 132);
    setTextColour(score_label_, QColor(255, 255, 120));
    score_not_saved_ = makeLabel(board_widget_, "score_not_saved_label", QString::fromLatin1(kScoreNotSavedText),
                                 QRect(8, top - 30, kBoard.width() - 16, 26), arialFont(11, true), QColor(170, 0, 0),
                                 Qt::AlignCenter);
    setFill(score_not_saved_, QColor(255, 255, 210));
    score_not_saved_->hide();
}

void WarmupScreen::buildMenus() {
    ShellContext& c = context();
    GameMenus::Config gameConfig;
    gameConfig.subtraction_caption = QStringLiteral("Subtraction Only");
    gameConfig.tips_caption = QStringLiteral("Puzzle Game Tips and Strategies");
    game_menus_ = new GameMenus(menuBar(), c, gameConfig);
    SettingsMenus::Config settingsConfig;
    settingsConfig.combat_item = false;
    settings_menus_ = new SettingsMenus(menuBar(), c, settingsConfig, [this] { reopen(); },
                                        [this](bool on) { setFlaskShown(on); });
    game_menus_->addExitAndHelp(menuBar());
}

void WarmupScreen::connectControls() {
    for (int i = 0; i < 2; ++i)
        connect(squares_[static_cast<std::size_t>(i)], &ClickLabel::clicked, this, &WarmupScreen::onGivenClicked);
    for (int i = 2; i < 7; ++i) {
        ClickLabel* l = squares_[static_cast<std::size_t>(i)];
        connect(l, &ClickLabel::clicked, this, [this, i] { onChoiceClicked(i); });
        connect(l, &ClickLabel::pressed, this, [this, i] { onChoicePressed(i); });
        connect(l, &ClickLabel::leftArea, yellow_frame_, &QWidget::hide);
    }
    for (ClickLabel* sign : signs_) connect(sign, &ClickLabel::clicked, this, &WarmupScreen::onSignClicked);
    connect(start_image_, &ClickLabel::pressed, this, [this] {
        start_dark_->show();
        start_dark_->stackUnder(start_image_);
    });
    connect(start_image_, &ClickLabel::leftArea, start_dark_, &QWidget::hide);
    connect(start_image_, &ClickLabel::clicked, this, &WarmupScreen::onStartClicked);
}

void WarmupScreen::runLoadSequence() {
    ShellContext& c = context();
    AppState& s = c.state;
    // 1. The time-trial suggestion, once.
    if (!s.time_trial_played && s.games_finished == 3) {
        c.dialogs.message(Dialogs::Icon::information, QStringLiteral("Try the time-trial game."),
                          QStringLiteral("You haven't tried playing the time-trial game yet.  Many players find that "
                                         "game more exciting than the ten-problem game.  To play the time trial "
                                         "game, go to 'Options' on the menu bar."));
        ++s.games_finished;
    }
    // 2. The flask; the status bar starts empty. No combat here: the player's own hint delay.
    restoreHintsAfterCombat(s);
    bottle_->setVisible(s.flask_graphics_on);
    total_game_score_label_->setText(QStringLiteral(" "));
    total_game_score_label_->hide();
    average_score_label_->hide();
    score_label_->hide();
    problem_number_label_->hide();
    time_bonus_->hide();
    s.trial_seconds = kWarmupTrialSeconds;
    // The warm-up counts its own problems; the puzzle screens' counter starts afresh.
    s.problem_number = 0;
    // 3. Size, title, level.
    setFixedSize(kBoard.width(), kBoard.height() + menuBar()->sizeHint().height());
    centreOnDisplay();
    setWindowTitle(QString::fromStdString(warmupWindowTitle(s.game_code, s.player_first_name)));
    game_level_label_->setText(QStringLiteral("Level ") + QString::fromStdString(signSlot(warmupLevel(s.game_code))));
    // 4. A new game.
    board_ = WarmupBoard{};
    s.score_screen_current = false;
    // 5. Check marks.
    settings_menus_->syncFromState();
    // 6. Places.
    game_over_panel_->hide();
    // A long first name makes the line smaller rather than running out of the panel.
    setFittedText(well_done_label_, QStringLiteral("Well Done, ") + QString::fromStdString(s.player_first_name) +
                                        QStringLiteral("!!!"));
    start_dark_->move(start_image_->x() + 4, start_image_->y() + 4);
    start_dark_->hide();
    chalk_board_->move(6, 187);
    for (int i = 0; i < 7; ++i) {
        squares_[static_cast<std::size_t>(i)]->hide();
        backgrounds_[static_cast<std::size_t>(i)]->hide();
        setPointer(squares_[static_cast<std::size_t>(i)], i < 2 ? Pointer::no_drop : Pointer::hand);
    }
    answer_square_->hide();
    answer_background_->hide();
    equal_sign_->hide();
    for (ClickLabel* sign : signs_) {
        sign->hide();
        setPointer(sign, Pointer::no_drop);
    }
    setPointer(start_image_, Pointer::hand);
    setStartVisible(true);
}

void WarmupScreen::ChalkRow::setVisible(bool on) const {
    for (QLabel* l : {first, operation, second, equal, answer}) l->setVisible(on);
}

} // namespace zentaro
