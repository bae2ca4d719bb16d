#include "ui/boards/puzzles/puzzle_screen.h"

#include "ui/boards/flask/flask_widget.h"
#include "ui/boards/flask/trail_overlay.h"
#include "games/puzzles/scoring.h"
#include "ui/screens/game_menus.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/status_bar.h"
#include "ui/kit/pictures.h"
#include "ui/screens/settings_menus.h"
#include "ui/screens/shell_context.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zentaro {

namespace {

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// Pixels kept free between a number and each side of its square (frame and plate included).
constexpr int kNumberMargin = 8;
constexpr const char* kRowTitles[4] = {"First Step", "Second Step", "Third Step", "Fourth Step"};
constexpr const char* kRowTitleNames[4] = {"step_one_label", "second_step_label", "step_three_label",
                                           "step_four_label"};
constexpr const char* kRowWords[4] = {"first", "second", "third", "fourth"};
const QColor kTitleOutline(70, 50, 0);
constexpr const char* kAnswerNames[4] = {"first_step_answer_label", "SECOND_STEP_ANSWER_LABEL",
                                         "THIRD_STEP_ANSWER_LABEL", "FOURTH_STEP_ANSWER_LABEL"};
constexpr const char* kOperationWords[4] = {"plus", "minus", "times", "divides"};
constexpr const char* kOperationCaptions[4] = {"+", "-", "x", "/"};

QByteArray rowName(int step, const char* rest) {
    return QByteArray(kRowWords[step - 1]) + "_step_" + rest;
}

// Names of the operation choices: the first step's have names of their own.
QByteArray operationLabelName(int step, int op) {
    if (step == 1) {
        constexpr const char* names[4] = {"PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL", "TIMES_OPERATION_LABEL",
                                          "division_operation_label"};
        return names[op];
    }
    constexpr const char* words[4] = {"plus", "minus", "times", "division"};
    return QByteArray(kRowWords[step - 1]) + "_step_" + words[op] + "_operation_label";
}

} // namespace

// ---------------------------------------------------------------------------------------
// Building the board

PuzzleScreen::PuzzleScreen(ShellContext& context)
    : MainScreen(context, puzzleScreenTable(screenOf(context.state.game_code)).object_name),
      table_(puzzleScreenTable(screenOf(context.state.game_code))),
      controller_(context, *this),
      level_(levelInScreen(context.state.game_code)),
      steps_(table_.screen),
      generator_(context.random, context.clock),
      presentation_(flaskGeometryOf(table_.screen)) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    buildBoard();
    buildMenus();
    connectControls();
    runLoadSequence();
    setUpAccess();

    fast_timer_ = new QTimer(this);
    fast_timer_->setObjectName("Timer1");
    fast_timer_->setInterval(table_.fast_ms);
    connect(fast_timer_, &QTimer::timeout, this, &PuzzleScreen::onFastTick);
    slow_timer_ = new QTimer(this);
    slow_timer_->setObjectName("Timer2");
    slow_timer_->setInterval(table_.slow_ms);
    connect(slow_timer_, &QTimer::timeout, this, &PuzzleScreen::onSlowTick);
    fast_timer_->start();
    slow_timer_->start();
}

void PuzzleScreen::buildBoard() {
    board_widget_ = new QWidget(this);
    board_widget_->setObjectName("board");
    board_widget_->setFixedSize(table_.board);
    setBackground(board_widget_, colours::cyan);
    setCentralWidget(board_widget_);

    // The trail of a flying number is paint on the window: below every control.
    trail_ = new TrailOverlay(board_widget_);
    trail_->setObjectName("trail");
    trail_->lower();

    buildPictures();  // the flask first: the squares pop out in front of it
    buildRows();
    buildSources();
    buildButtons();
    buildStatusBar();
    combat_panel_ = std::make_unique<PuzzleCombatPanel>(board_widget_);

    // The celebration boxes stand in front of the board.
    correct_image_->raise();
    game_over_box_->raise();
    bonus_box_->raise();
}

void PuzzleScreen::placeBackground(QLabel* picture, const QWidget* over, int dx, int dy, const QColor& fill) {
    const QRect r = over->geometry();
    // The picture's corner stands at the given offset; the plate itself frames the number
    // evenly by |dx| pixels.
    const QRect g(r.x() + dx, r.y() + dy, r.width() - 2 * dx, r.height() - dy - dx);
    picture->setGeometry(g);
    picture->setPixmap(pictures::plate(g.size(), fill, dx - dy));
}

void PuzzleScreen::buildSources() {
    const int n = table_.number_count;
    const int size = table_.square_size;
    const QFont numberFont = arialFont(table_.number_points, true);
    puzzle_square_yellow_ = makeFrame(board_widget_, "puzzle_square_yellow", QRect(0, 0, size + 4, size + 4),
                                      QStringLiteral("border: 3px solid rgb(255,255,0); border-radius: 8px;"));
    puzzle_square_yellow_->hide();

    for (int i = 0; i < n; ++i) {
        Source& s = sources_[static_cast<std::size_t>(i)];
        s.index = i;
        const QRect r(table_.square_lefts[static_cast<std::size_t>(i)], table_.square_top, size, size);
        s.background = indexed(makeLabel(board_widget_, "puzzle_square_background", QString(), r, numberFont), i);
        s.label = indexed(makeClickLabel(board_widget_, "puzzle_square", r), i);
        s.label->setFont(numberFont);
        s.label->setAlignment(Qt::AlignCenter);
        s.cover = indexed(makeFrame(board_widget_, "puzzle_square_cover", r.adjusted(0, 0, 1, 1),
                                    QStringLiteral("border: 3px solid rgb(0,150,170); border-radius: 6px;")),
                          i);
        s.yellow = puzzle_square_yellow_;
        if (table_.screen == Screen::threeDS) {
            s.click_cover = indexed(makeClickLabel(board_widget_, "label_puzzle_cover", r.adjusted(0, 0, 1, 1)), i);
            s.click_cover->hide();
        }
        placeBackground(s.background, s.label, table_.square_background_dx_available,
                        table_.square_background_dx_available, colours::black);
        letters_[static_cast<std::size_t>(i)] =
            indexed(makeLabel(board_widget_, "letter_label", QString(QChar('A' + i)),
                              QRect(r.x(), table_.letter_top, size, 18), arialFont(12, true), QColor(0, 0, 140),
                              Qt::AlignCenter),
                    i);
    }

    const int eq = table_.number_points >= 40 ? 34 : 28;
    equal_sign_blue_ = makeLabel(board_widget_, "equal_sign_blue_image", QString(),
                                 QRect(table_.equal_blue_left, table_.square_top + (size - eq) / 2, eq, eq),
                                 numberFont);
    equal_sign_blue_->setPixmap(pictures::equalSign(QSize(eq, eq), QColor(0, 0, 200)));
    const QRect target(table_.answer_square_left, table_.square_top, size, size);
    answer_square_background_ = makeLabel(board_widget_, "answer_square_background", QString(), target, numberFont);
    placeBackground(answer_square_background_, answer_square_background_, -4, -4, colours::black);
    answer_square_ = makeLabel(board_widget_, "answer_square", QString(), target, numberFont,
                               table_.target_blue_on_green ? colours::blue : colours::yellow, Qt::AlignCenter);
    setFill(answer_square_, table_.target_blue_on_green ? colours::green : colours::magenta);

    // The step answers are sources too (index N, N + 1, ...).
    for (int k = 1; k <= table_.rows; ++k) {
        Source& s = sources_[static_cast<std::size_t>(answerSource(k))];
        s.index = answerSource(k);
        const QRect r(table_.answer_left, table_.row_tops[static_cast<std::size_t>(k - 1)], size, size);
        s.background = makeLabel(board_widget_, (QByteArray(kRowWords[k - 1]) + "_step_answer_background").constData(),
                                 QString(), r, numberFont);
        s.label = makeClickLabel(board_widget_, kAnswerNames[k - 1], r);
        s.label->setFont(numberFont);
        s.label->setAlignment(Qt::AlignCenter);
        s.cover = makeFrame(board_widget_, (QByteArray(kRowWords[k - 1]) + "_step_answer_cover").constData(),
                            r.adjusted(0, 0, 1, 1),
                            QStringLiteral("border: 3px solid rgb(0,150,170); border-radius: 6px;"));
        if (k <= 2) {
            s.yellow = makeFrame(board_widget_,
                                 k == 1 ? "first_step_answer_yellow" : "second_step_answer_yellow",
                                 QRect(0, 0, size + 4, size + 4),
                                 QStringLiteral("border: 3px solid rgb(255,255,0); border-radius: 8px;"));
            s.yellow->hide();
        }
        if (table_.screen == Screen::threeDS && k == 1) {
            s.click_cover = makeClickLabel(board_widget_, "label_first_step_answer_cover", r.adjusted(0, 0, 1, 1));
            s.click_cover->hide();
        }
        placeBackground(s.background, s.label, table_.answer_background_dx[static_cast<std::size_t>(k - 1)],
                        table_.answer_background_dy, colours::black);
    }
}

void PuzzleScreen::buildRows() {
    const int size = table_.square_size;
    const QFont numberFont = arialFont(table_.number_points, true);
    const int opSize = table_.number_points >= 40 ? 46 : 36;
    const int eq = table_.number_points >= 40 ? 34 : 28;
    for (int k = 1; k <= table_.rows; ++k) {
        StepRow& row = rows_[static_cast<std::size_t>(k - 1)];
        const int top = table_.row_tops[static_cast<std::size_t>(k - 1)];
        row.panel = makeFrame(board_widget_, rowName(k, "panel").constData(),
                              QRect(table_.first_left - 12, top - table_.row_panel_pad,
                                    table_.answer_left + size - table_.first_left + 24, size + 2 * table_.row_panel_pad),
                              QStringLiteral("background: rgba(255,255,255,150); border: 2px solid rgb(0,170,200);"
                                             " border-radius: 14px;"));
        row.title = makeShadowedLabel(board_widget_, kRowTitleNames[k - 1],
                                      (QByteArray(kRowTitleNames[k - 1]) + "_shadow").constData(),
                                      QString::fromLatin1(kRowTitles[k - 1]),
                                      QRect(table_.title_left, top, table_.first_left - table_.title_left - 14, size),
                                      arialFont(table_.title_points, true), QColor(255, 255, 0), 2);
        // Yellow on the cyan board: a dark outline makes the title readable on its own.
        outlineText(row.title.label, kTitleOutline, 2);
        const QRect first(table_.first_left, top, size, size);
        const QRect second(table_.second_left, top, size, size);
        row.first_gray = makeLabel(board_widget_, rowName(k, "first_gray_image").constData(), QString(), first,
                                   numberFont);
        row.second_gray = makeLabel(board_widget_, rowName(k, "second_gray_image").constData(), QString(), second,
                                    numberFont);
        row.first = makeClickLabel(board_widget_, rowName(k, "first_label").constData(), first);
        row.second = makeClickLabel(board_widget_, rowName(k, "second_label").constData(), second);
        for (ClickLabel* l : {row.first, row.second}) {
            l->setFont(numberFont);
            l->setAlignment(Qt::AlignCenter);
        }
        const QString coverStyle = QStringLiteral("border: 3px solid rgb(0,150,170); border-radius: 6px;");
        row.first_cover_shape = makeFrame(board_widget_, rowName(k, "first_cover").constData(), first, coverStyle);
        row.second_cover_shape = makeFrame(board_widget_, rowName(k, "second_cover").constData(), second, coverStyle);
        row.first_cover = makeClickLabel(board_widget_, rowName(k, "first_label_cover").constData(),
                                         first.adjusted(0, 0, 1, 1));
        row.second_cover = makeClickLabel(board_widget_, rowName(k, "second_label_cover").constData(),
                                          second.adjusted(0, 0, 1, 1));
        for (int op = 0; op < 4; ++op) {
            QLabel* pic = makeLabel(board_widget_,
                                    (rowName(k, "operation_") + kOperationWords[op]).constData(), QString(),
                                    QRect(table_.operation_left, top + (size - opSize) / 2, opSize, opSize),
                                    numberFont);
            pic->setPixmap(pictures::operation(op + 1, opSize));
            row.operation_pictures[static_cast<std::size_t>(op)] = pic;
        }
        row.equal = makeLabel(board_widget_, rowName(k, "equal_sign").constData(), QString(),
                              QRect(table_.equal_left, top + (size - eq) / 2, eq, eq), numberFont);
        row.equal->setPixmap(pictures::equalSign(QSize(eq, eq), QColor(20, 30, 120)));

        if (k <= table_.steps_entered) {
            // The four operation choices, in a strip under the row.
            const QSize ol = table_.operation_label;
            const int gap = 8;
            const int centre = table_.operation_left + opSize / 2;
            const int left0 = centre - (4 * ol.width() + 3 * gap) / 2;
            for (int op = 0; op < 4; ++op) {
                ClickLabel* l = makeClickLabel(board_widget_, operationLabelName(k, op).constData(),
                                               QRect(left0 + op * (ol.width() + gap), top + size + 6, ol.width(),
                                                     ol.height()));
                l->setText(QString::fromLatin1(kOperationCaptions[op]));
                l->setFont(arialFont(table_.number_points >= 40 ? 22 : 18, true));
                l->setAlignment(Qt::AlignCenter);
                setTextColour(l, colours::yellow);
                setFill(l, colours::black);
                row.operation_labels[static_cast<std::size_t>(op)] = l;
            }
            const char* errorName = k == 2 ? "SECOND_STEP_ERROR_LABEL" : nullptr;
            const QByteArray errorLabelName = errorName ? QByteArray(errorName) : rowName(k, "error_label");
            row.error_label = makeLabel(board_widget_, errorLabelName.constData(), QString(),
                                        QRect(table_.first_left, top + size + 10, 300, 26), arialFont(12, true),
                                        QColor(180, 0, 0), Qt::AlignCenter);
            setFill(row.error_label, QColor(255, 255, 200));
            const int es = 34;
            row.error_dark = makeLabel(board_widget_, rowName(k, "error_dark").constData(), QString(),
                                       QRect(0, 0, es, es), numberFont);
            row.error_dark->setPixmap(pictures::dark(QSize(es, es)));
            row.error_image = makeClickLabel(board_widget_, rowName(k, "error_image").constData(), QRect(0, 0, es, es));
            row.error_image->setPixmap(pictures::stepError(es));
            row.error_image->setToolTip(QStringLiteral("Click to undo this step"));
        }
    }
    operation_yellow_ = makeFrame(board_widget_, "operation_yellow", QRect(0, 0, 10, 10),
                                  QStringLiteral("border: 3px solid rgb(255,255,0); border-radius: 4px;"));
    operation_yellow_->hide();
}

PuzzleScreen::ImageButton PuzzleScreen::makeImageButton(const char* image_name, const char* label_name,
                                                        const char* dark_name, const QString& caption,
                                                        const QRect& geometry, const QColor& top,
                                                        const QColor& bottom, const QFont& font,
                                                        const QColor& text) {
    ImageButton b;
    b.dark = makeLabel(board_widget_, dark_name, QString(), geometry.translated(4, 4), font);
    b.dark->setPixmap(pictures::dark(geometry.size()));
    b.image = makeClickLabel(board_widget_, image_name, geometry);
    b.image->setPixmap(pictures::button(geometry.size(), top, bottom));
    b.label = makeClickLabel(board_widget_, label_name, geometry);
    b.label->setText(caption);
    b.label->setFont(font);
    b.label->setAlignment(Qt::AlignCenter);
    setTextColour(b.label, text);
    // The caption lies on the picture; the click belongs to the picture.
    b.label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

void PuzzleScreen::buildButtons() {
    const QRect startRect(590, 52, 140, 48);
    auto* startPanel = makeFrame(board_widget_, "start_background_panel", QRect(582, 44, 156, 64),
                                 QStringLiteral("background: rgb(90,40,170); border: 2px solid white;"
                                                " border-radius: 16px;"));
    start_ = makeImageButton("start_image", "start_label", "start_dark", QStringLiteral("start"), startRect,
                             QColor(130, 255, 130), QColor(0, 170, 60), arialFont(18, true), colours::black);
    // The caption blinks black and yellow; a dark outline keeps the yellow phase readable on
    // the light green.
    auto* outline = new QGraphicsDropShadowEffect(start_.label);
    outline->setOffset(0, 0);
    outline->setBlurRadius(6);
    outline->setColor(QColor(0, 50, 0));
    start_.label->setGraphicsEffect(outline);
    start_.backing = startPanel;

    auto* erasePanel = makeFrame(board_widget_, "erase_background_image", QRect(582, 44, 156, 64),
                                 QStringLiteral("background: rgb(200,60,30); border: 2px solid white;"
                                                " border-radius: 16px;"));
    erase_ = makeImageButton("erase_image", "ERASE_LABEL", "erase_dark", QStringLiteral("Erase Entry"), startRect,
                             QColor(255, 240, 150), QColor(255, 170, 40), arialFont(13, true), QColor(90, 20, 0));
    erase_.backing = erasePanel;
    erase_.shadow = makeLabel(board_widget_, "erase_black_label", QStringLiteral("Erase Entry"), startRect,
                              arialFont(13, true), Qt::black, Qt::AlignCenter);
    erase_.shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    erase_.label->raise();

    const QFont hintFont = arialFont(14, true);
    first_hint_ = makeImageButton("SHOW_FIRST_HINT_IMAGE", "SHOW_FIRST_HINT_LABEL", "show_first_hint_dark",
                                  QStringLiteral("SEE HINT"), QRect(590, 126, 140, 44), QColor(255, 200, 255),
                                  QColor(220, 0, 220), hintFont, Qt::white);
    hint_label_ = makeLabel(board_widget_, "HINT_LABEL", QString(),
                            QRect(table_.title_left, table_.hint_label_top, 560, 32), arialFont(16, true),
                            QColor(120, 0, 140));
    if (table_.second_hint) {
        second_hint_ = makeImageButton("show_second_hint_image", "show_second_hint_label", "show_second_hint_dark",
                                       QStringLiteral("SEE HINT"), QRect(590, 182, 140, 44), QColor(200, 230, 255),
                                       QColor(30, 110, 230), hintFont, Qt::white);
        second_hint_label_ = makeLabel(board_widget_, "second_hint_label", QString(),
                                       QRect(table_.title_left, table_.second_hint_label_top, 560, 32),
                                       arialFont(16, true), QColor(0, 70, 160));
    }
    if (table_.replay) {
        replay_ = makeImageButton("SHOW_STEPS_3_AND_4_IMAGE", "SHOW_STEPS_3_AND_4_LABEL", "show_steps_3_dark",
                                  QStringLiteral("SEE THIRD STEP "), QRect(572, 238, 176, 44), QColor(255, 250, 160),
                                  QColor(255, 150, 0), arialFont(11, true), QColor(90, 30, 0));
    }
    if (table_.claim_button) {
        // Clear of the window's right edge, with room around the caption. Not black and
        // yellow: a rim in the focus ring's colours would look focused when it is not.
        auto* shape = makeFrame(board_widget_, "no_solution_background_shape", QRect(554, 236, 186, 62),
                                QStringLiteral("background: rgb(200,205,230); border: 2px solid rgb(60,60,110);"
                                               " border-radius: 14px;"));
        const QFont claimFont = arialFont(16, true, true);
        claim_ = makeImageButton("no_solution_image", "no_solution_label", "no_solution_dark",
                                 QStringLiteral("UNSOLVABLE"), QRect(560, 242, 174, 50), QColor(90, 90, 110),
                                 QColor(10, 10, 30), claimFont, colours::yellow);
        claim_.backing = shape;
        claim_.shadow = makeLabel(board_widget_, "no_solution_black_label", QStringLiteral("UNSOLVABLE"),
                                  QRect(562, 244, 174, 50), claimFont, Qt::black, Qt::AlignCenter);
        claim_.shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
        claim_.label->raise();
    } else {
        no_solution_label_ds_ = makeLabel(board_widget_, "no_solution_label", QString::fromLatin1(table_.no_solution_caption),
                                          QRect(570, 242, 180, 50), arialFont(20, true, true), colours::yellow,
                                          Qt::AlignCenter);
        no_solution_label_ds_->hide();
    }

    instruction_ = makeLabel(board_widget_, "instruction_label", QString(),
                             QRect(table_.message_left > 0 ? table_.message_left : 123, 8,
                                   755 - (table_.message_left > 0 ? table_.message_left : 123), 28),
                             arialFont(12, true), QColor(0, 0, 150));
    instruction_->hide();
}

void PuzzleScreen::buildStatusBar() {
    bar_ = StatusBar::build(board_widget_, table_.board);
    bar_.time_bonus->hide();
    if (table_.screen != Screen::threeDM) bar_.average_score->hide();
}

void PuzzleScreen::buildPictures() {
    bottle_ = new FlaskWidget(presentation_.geometry(), table_.flask_step, board_widget_);
    bottle_->setObjectName("bottle_image");
    bottle_->move(table_.bottle);
    bottle_->mirror(presentation_);
    bottle_->hide();

    correct_image_ = makeLabel(board_widget_, "correct_image", QString(),
                               QRect(table_.correct_image, QSize(330, 110)), arialFont(12));
    correct_image_->setPixmap(pictures::correct(correct_image_->size()));
    correct_image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    correct_image_->hide();

    game_over_box_ = makeFrame(board_widget_, "GAME_OVER", QRect(table_.game_over, QSize(560, 230)),
                               QStringLiteral("background: transparent;"));
    auto* inner = makeFrame(game_over_box_, "advanced_game_over", QRect(0, 0, 560, 230),
                            QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff7b0,"
                                           " stop:1 #ffc640); border: 4px solid #d05000; border-radius: 26px;"));
    well_done_label_ = makeLabel(inner, "advanced_well_done_label", QString(), QRect(20, 22, 520, 44),
                                 arialFont(22, true), QColor(180, 0, 120));
    makeLabel(inner, "advanced_game_over_label", QStringLiteral("Game Over "), QRect(20, 90, 400, 80),
              arialFont(40, true), QColor(30, 40, 160));
    auto* face = makeLabel(inner, "happy_face", QString(), QRect(420, 60, 110, 110), arialFont(12));
    face->setPixmap(happyFacePicture(110));
    game_over_box_->hide();

    bonus_box_ = makeFrame(board_widget_, "hint_bonus_screen", QRect(table_.hint_bonus_screen, QSize(580, 300)),
                           QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdff,"
                                          " stop:1 #c8e6ff); border: 4px solid #2050c0; border-radius: 26px;"));
    congratulations_label_ = makeLabel(bonus_box_, "congratulations_label", QString(), QRect(24, 16, 532, 40),
                                       arialFont(22, true), QColor(200, 0, 120), Qt::AlignCenter);
    auto* bonusText = makeLabel(bonus_box_, "bonus_label",
                                QStringLiteral("You get a 20 percent bonus because you didn't use any hints!"),
                                QRect(24, 60, 532, 30), arialFont(12, true), QColor(20, 40, 140), Qt::AlignCenter);
    bonusText->setWordWrap(true);
    const QFont lineFont = arialFont(16, true);
    const QColor ink(20, 40, 140);
    makeLabel(bonus_box_, "your_score_label", QStringLiteral("Your Score:"), QRect(150, 110, 200, 34), lineFont, ink,
              Qt::AlignRight | Qt::AlignVCenter);
    makeLabel(bonus_box_, "plus_label", QStringLiteral("+"), QRect(360, 148, 24, 34), lineFont, ink, Qt::AlignCenter);
    makeLabel(bonus_box_, "your_bonus_label", QStringLiteral("Your Bonus:"), QRect(150, 148, 200, 34), lineFont, ink,
              Qt::AlignRight | Qt::AlignVCenter);
    makeFrame(bonus_box_, "bonus_line", QRect(360, 190, 100, 3), QStringLiteral("background: rgb(20,40,140);"));
    makeLabel(bonus_box_, "your_new_score_label", QStringLiteral("Your New Score:"), QRect(150, 200, 200, 34),
              lineFont, ink, Qt::AlignRight | Qt::AlignVCenter);
    auto number = [&](const char* name, int top) {
        return makeLabel(bonus_box_, name, QStringLiteral("0"), QRect(kBonusNumberLeft, top, 80, 34), lineFont,
                         QColor(200, 0, 60));
    };
    your_score_number_ = number("your_score_number_label", 110);
    your_bonus_number_ = number("your_bonus_number_label", 148);
    your_new_score_number_ = number("your_new_score_number_label", 200);
    bonus_box_->hide();
}

void PuzzleScreen::buildMenus() {
    ShellContext& c = context();
    GameMenus::Config gameConfig;
    if (table_.screen == Screen::threeDM) {
        gameConfig.intermediate_caption = QStringLiteral("Intermediate Warmup Game");
        gameConfig.advanced_caption = QStringLiteral("Advanced Warmup Game");
    }
    gameConfig.advanced_plays_click = table_.screen != Screen::threeD4;
    if (table_.screen == Screen::threeDM) gameConfig.tips_caption = QStringLiteral("Game Tips");
    if (table_.screen == Screen::threeD4) gameConfig.tips_caption = QStringLiteral("Puzzle Game Tips and Strategies");
    game_menus_ = new GameMenus(menuBar(), c, gameConfig);

    SettingsMenus::Config settingsConfig;
    settingsConfig.time_trial_caption = QString::fromLatin1(table_.time_trial_caption);
    settingsConfig.combat_item = table_.combat_item;
    settings_menus_ = new SettingsMenus(menuBar(), c, settingsConfig, [this] { reopen(); },
                                        [this](bool on) { setFlaskShown(on); });

    game_menus_->addExitAndHelp(menuBar());
    if (table_.combat_item) addCombatHelpItem();
    if (table_.claim_button && c.canOpen(ScreenId::no_solution_explanation)) {
        if (QMenu* help = game_menus_->help_menu) {
            QAction* item = new QAction(QStringLiteral("No Solution Explanation"), help);
            item->setObjectName("no_solution_explanation_item");
            help->insertAction(game_menus_->about_item, item);
            item->setEnabled(level_ >= 3);
            connect(item, &QAction::triggered, this,
                    [this] { context().openInFront(ScreenId::no_solution_explanation); });
        }
    }
}

void PuzzleScreen::connectControls() {
    for (int s = 0; s < sourceCount(); ++s) {
        Source& src = sources_[static_cast<std::size_t>(s)];
        connect(src.label, &ClickLabel::clicked, this, [this, s] { onSourceClicked(s); });
        connect(src.label, &ClickLabel::pressed, this, [this, s] { onSourcePressed(s); });
        connect(src.label, &ClickLabel::leftArea, this, [this, s] {
            if (sources_[static_cast<std::size_t>(s)].yellow) sources_[static_cast<std::size_t>(s)].yellow->hide();
        });
        // On threeDS a used source lies behind a cover that takes its clicks and does nothing.
        if (src.click_cover) connect(src.click_cover, &ClickLabel::clicked, this, [] {});
    }
    for (int k = 1; k <= table_.rows; ++k) {
        StepRow& row = rows_[static_cast<std::size_t>(k - 1)];
        connect(row.first_cover, &ClickLabel::clicked, this, [this, k] { onCoverClicked(k, false); });
        connect(row.second_cover, &ClickLabel::clicked, this, [this, k] { onCoverClicked(k, true); });
        if (k > table_.steps_entered) continue;
        for (int op = 0; op < 4; ++op) {
            ClickLabel* l = row.operation_labels[static_cast<std::size_t>(op)];
            connect(l, &ClickLabel::clicked, this, [this, k, op] { onOperationClicked(k, op + 1); });
            connect(l, &ClickLabel::pressed, this, [this, l] {
                operation_yellow_->setGeometry(l->x() - 4, l->y() - 2, l->width() + 6, l->height() + 6);
                operation_yellow_->show();
                operation_yellow_->raise();
            });
            connect(l, &ClickLabel::leftArea, operation_yellow_, &QWidget::hide);
        }
        connect(row.error_image, &ClickLabel::clicked, this, [this, k] { onErrorClicked(k); });
        connect(row.error_image, &ClickLabel::pressed, row.error_dark, &QWidget::show);
        connect(row.error_image, &ClickLabel::leftArea, row.error_dark, &QWidget::hide);
    }
    auto pressLook = [this](const ImageButton& b) {
        if (!b.image) return;
        connect(b.image, &ClickLabel::pressed, b.dark, &QWidget::show);
        connect(b.image, &ClickLabel::leftArea, b.dark, &QWidget::hide);
    };
    pressLook(start_);
    pressLook(erase_);
    pressLook(first_hint_);
    pressLook(second_hint_);
    pressLook(replay_);
    pressLook(claim_);
    connect(start_.image, &ClickLabel::clicked, this, &PuzzleScreen::onStartClicked);
    connect(erase_.image, &ClickLabel::clicked, this, &PuzzleScreen::onEraseClicked);
    connect(first_hint_.image, &ClickLabel::clicked, this, &PuzzleScreen::onFirstHintClicked);
    if (second_hint_.image) connect(second_hint_.image, &ClickLabel::clicked, this, &PuzzleScreen::onSecondHintClicked);
    if (replay_.image) connect(replay_.image, &ClickLabel::clicked, this, &PuzzleScreen::onReplayClicked);
    if (claim_.image) connect(claim_.image, &ClickLabel::clicked, this, &PuzzleScreen::onClaimClicked);
    connect(combat_panel_->skipButton(), &QPushButton::clicked, this, &PuzzleScreen::combatSkip);
    // The players' labels only beep when clicked (threeDM); on threeD4 they do nothing.
    for (ClickLabel* l : combat_panel_->labels()) {
        connect(l, &ClickLabel::clicked, this, [this] {
            if (table_.screen == Screen::threeDM) beep();
        });
    }
}

// ---------------------------------------------------------------------------------------
// The load sequence

void PuzzleScreen::runLoadSequence() {
    ShellContext& c = context();
    AppState& s = c.state;
    const bool combat = table_.combat_item && s.combat_game;

    // 1. Leaving flag clear (a fresh MainScreen); combat limits; the flask.
    combat_ = CombatGame{};  // the 8, 40 and 15 second limits, both scores 0
    bottle_->setVisible(s.flask_graphics_on);

    // 2. The level check mark of this screen's number count.
    if (table_.screen != Screen::threeDS) {
        const int base = table_.screen == Screen::threeDM ? 0 : 4;
        for (int l = 0; l < 4; ++l) game_menus_->level_items[static_cast<std::size_t>(base + l)]->setChecked(l == level_ - 1);
    }

    // 3. The kind of game.
    if (combat) {
        game_menus_->size_menus[2]->setEnabled(false);
        for (QAction* a : game_menus_->basic_items) a->setEnabled(false);
        game_menus_->intermediate_item->setEnabled(false);
        game_menus_->advanced_item->setEnabled(false);
        hint_label_->move(hint_label_->x(), 138);
        if (table_.screen == Screen::threeDM) rows_[0].error_label->move(64, rows_[0].error_label->y());
        holdHintsForCombat(s);
    } else {
        restoreHintsAfterCombat(s);
        if (table_.screen != Screen::threeDS && !s.time_trial) chooseGameKind(s, GameKind::ten_problem);
    }

    // 4. Combat controls in place, both scores 0.
    combat_panel_->place();
    combatScoreCaptions();

    // 5. The time-trial suggestion, once.
    if (!s.time_trial_played && s.games_finished == 3) {
        c.dialogs.message(Dialogs::Icon::information, QStringLiteral("Try the time-trial game."),
                          QStringLiteral("You haven't tried playing the time-trial game yet.  Many players find that "
                                         "game more exciting than the ten-problem game.  To play the time trial "
                                         "game, go to 'Options' on the menu bar."));
        ++s.games_finished;
    }

    // 6. Greetings.
    setFittedText(congratulations_label_,
                  QStringLiteral("Congratulations, ") + fromStd(s.player_first_name) + QStringLiteral("!!!"));
    setFittedText(well_done_label_, QStringLiteral("Well Done, ") + fromStd(s.player_first_name) + QStringLiteral("!!! "));

    // 7. Covers and pictures were placed when the board was built.
    // 8. Settings check marks.
    settings_menus_->syncFromState();

    // 9. Window caption.
    const QString head = QStringLiteral("Zentaro - Math Edition / ") + QString::fromLatin1(table_.title_part) +
                         QStringLiteral(" / ");
    setWindowTitle(combat ? head + QStringLiteral(" Players P and Q Playing")
                          : head + fromStd(s.player_first_name) + QStringLiteral(" Playing"));

    // 10.
    s.score_screen_current = false;

    // 11. Fixed size, centred.
    setFixedSize(table_.board.width(), table_.board.height() + menuBar()->sizeHint().height());
    centreOnDisplay();

    // 12. A new game.
    board_ = PuzzleBoard{};
    steps_ = PuzzleSteps(table_.screen);
    steps_.claims_offered = table_.claim_button && hasUnsolvableProblems(s.game_code);
    s.problem_number = 0;

    // 13. Status bar.
    bar_.game_level->setText(fromStd(levelCaption(level_)));
    bar_.problem_number->clear();
    bar_.average_score->clear();
    bar_.score->clear();
    if (combat) {
        combatScoreCaptions();
        bar_.time_bonus->show();
    } else {
        bar_.total_game_score->clear();
        bar_.time_bonus->clear();
    }

    // 14. The start button; Erase takes its place during a problem.
    start_.dark->move(start_.image->x() + 4, start_.image->y() + 4);
    start_.dark->hide();
    erase_.image->move(start_.image->pos());
    erase_.dark->move(start_.image->x() + 4, start_.image->y() + 4);
    erase_.label->move(start_.label->x() + 10, start_.label->y());
    erase_.shadow->move(erase_.label->x() + 1, erase_.label->y() + 1);
    erase_.setVisible(false);
    erase_.dark->hide();

    // 15. The flask squares start from their first places (the presentation keeps them).
    // 16. Hand pointers on everything clickable; the board is hidden until a problem is made.
    for (int src = 0; src < sourceCount(); ++src) {
        setSourcePointer(src, Pointer::hand);
        sources_[static_cast<std::size_t>(src)].label->hide();
        sources_[static_cast<std::size_t>(src)].background->hide();
        sources_[static_cast<std::size_t>(src)].cover->hide();
    }
    hideTargetAndSteps();
    equal_sign_blue_->hide();
    for (int k = 1; k <= table_.rows; ++k) {
        StepRow& row = rows_[static_cast<std::size_t>(k - 1)];
        for (ClickLabel* l : row.operation_labels)
            if (l) setPointer(l, Pointer::hand);
        for (ClickLabel* cover : {row.first_cover, row.second_cover}) setPointer(cover, Pointer::no_drop);
        if (row.error_image) {
            setPointer(row.error_image, Pointer::hand);
            row.error_label->hide();
            row.error_image->hide();
            row.error_dark->hide();
        }
    }
    for (const ImageButton* b : {&start_, &erase_, &first_hint_, &second_hint_, &replay_, &claim_})
        if (b->image) setPointer(b->image, Pointer::hand);
    for (const ImageButton* b : {&first_hint_, &second_hint_, &replay_, &claim_}) {
        if (!b->image) continue;
        b->setVisible(false);
        b->dark->hide();
    }
    hint_label_->hide();
    if (second_hint_label_) second_hint_label_->hide();
    start_.setVisible(true);
    start_.label->setFont(arialFont(18, true));
}

// ---------------------------------------------------------------------------------------
// Small helpers

void PuzzleScreen::ImageButton::setVisible(bool on) const {
    if (!image) return;
    image->setVisible(on);
    label->setVisible(on);
    if (shadow) shadow->setVisible(on);
    if (backing) backing->setVisible(on);
    if (!on) dark->hide();
}

bool PuzzleScreen::ImageButton::shown() const { return image && !image->isHidden(); }

bool PuzzleScreen::shown(const QWidget* w) const { return w && !w->isHidden(); }

int PuzzleScreen::sourceCount() const { return table_.number_count + table_.rows; }

void PuzzleScreen::say(const Message& message, int left) {
    sayPlain(QString::fromLatin1(message.text), message.backdrop, left);
}

void PuzzleScreen::sayPlain(const QString& text, Backdrop backdrop, int left, int points) {
    instruction_->setText(text);
    if (left >= 0) instruction_->setGeometry(left, instruction_->y(), 755 - left, instruction_->height());
    if (points > 0) instruction_->setFont(arialFont(points, true));
    if (backdrop == Backdrop::opaque) setFill(instruction_, QColor(255, 255, 140));
    if (backdrop == Backdrop::transparent) instruction_->setAutoFillBackground(false);
    instruction_->show();
    instruction_->raise();
    announce(instruction_, text);
}

void PuzzleScreen::setScoreCaption(int score) {
    board_.shown_score = score;
    bar_.score->setText(fromStd(scoreCaption(score)));
}

void PuzzleScreen::setTimeBonusText(const QString& text) { bar_.time_bonus->setText(text); }

// The hourglass is the step entry's wait: picks are refused while it shows.
void PuzzleScreen::setWindowPointer(Pointer pointer) {
    steps_.busy = pointer == Pointer::hourglass;
    setPointer(board_widget_, pointer);
}

Pointer PuzzleScreen::windowPointer() const { return pointerOf(board_widget_); }

void PuzzleScreen::beep() {
    if (!context().state.sound_on) return;
    ++beeps_;
    QApplication::beep();
}

// The pointer is drawn from the step entry's word on the number, and every pointer set here
// is that word.
void PuzzleScreen::setSourcePointer(int source, Pointer pointer) {
    steps_.at(source).pickable = pointer == Pointer::hand;
    setPointer(sources_[static_cast<std::size_t>(source)].label, pointer);
}

void PuzzleScreen::drawPointers() {
    for (int i = 0; i < sourceCount(); ++i)
        setPointer(sources_[static_cast<std::size_t>(i)].label, steps_.at(i).pickable ? Pointer::hand : Pointer::no_drop);
}

void PuzzleScreen::revealSource(int source, int value) {
    PuzzleSource& s = steps_.at(source);
    s.value = value;
    s.shown = true;
    sources_[static_cast<std::size_t>(source)].label->show();
}

void PuzzleScreen::playSounds(const PuzzleEvents& events) {
    for (const PuzzleEvent& e : events)
        if (e.kind == PuzzleEventKind::sound) context().sounds.play(e.cue);
}

void PuzzleScreen::makeAvailable(int source) {
    Source& s = sources_[static_cast<std::size_t>(source)];
    setFill(s.label, colours::green);
    setTextColour(s.label, colours::blue);
    const int dx = isSquare(source) ? table_.square_background_dx_available
                                    : table_.answer_background_dx[static_cast<std::size_t>(source - table_.number_count)];
    const int dy = isSquare(source) ? dx : table_.answer_background_dy;
    placeBackground(s.background, s.label, dx, dy, colours::black);
    s.cover->hide();
    if (s.click_cover) s.click_cover->hide();
    s.label->raise();
    steps_.at(source).available = true;
    setSourcePointer(source, Pointer::hand);
}

void PuzzleScreen::makeUsed(int source, int step) {
    Source& s = sources_[static_cast<std::size_t>(source)];
    setFill(s.label, colours::cyan);
    setTextColour(s.label, table_.step_colours[static_cast<std::size_t>(std::clamp(step, 1, 3) - 1)]);
    const int dx = isSquare(source) ? table_.square_background_dx_used
                                    : table_.answer_background_dx[static_cast<std::size_t>(source - table_.number_count)];
    const int dy = isSquare(source) ? dx : table_.answer_background_dy;
    placeBackground(s.background, s.label, dx, dy, QColor(150, 150, 150));
    s.cover->show();
    s.cover->raise();
    steps_.at(source).available = false;
    setSourcePointer(source, Pointer::no_drop);
    if (s.click_cover) {
        s.click_cover->show();
        s.click_cover->raise();
    }
}

bool PuzzleScreen::operationLabelsShown() const {
    return std::any_of(steps_.rows.begin(), steps_.rows.end(), [](const PuzzleRow& r) { return r.choosing; });
}

QRect PuzzleScreen::sourceRect(int source) const {
    return sources_[static_cast<std::size_t>(source)].label->geometry();
}

void PuzzleScreen::setNumberText(QLabel* label, int value, bool shrink_above_99) {
    const QString text = fromStd(plainForm(value));
    const int points = shrink_above_99 && value > 99 ? 20 : table_.number_points;
    label->setFont(arialFont(points, true));
    label->setProperty("designed_points", points);
    // A number too wide for its square is drawn smaller, clear of the square's frame.
    setFittedText(label, text, kNumberMargin, 8);
}

} // namespace zentaro
