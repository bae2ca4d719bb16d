/*
 * The warm-up lesson screen: it builds a fixed board in which every widget starts hidden, then a
 * 100 ms timer brings the pieces out in stages. First comes the instructions text and Continue,
 * then, after Continue, the sample problem 5 and 3 with five purple choices. Clicks on choices go
 * to onChoiceClicked: the intermediate lesson accepts only 15, while the advanced one accepts 2, 8
 * and 15. Each accepted answer is recorded by showing its yellow cover, and give, onShowAnswer and
 * onOk read those covers back to decide which solution to tell next. Play!!! and Skip both set the
 * game code and open the game screen in place of the screen behind.
 */
#include "warmup_tutorial.h"

#include "lesson_fit.h"
#include "ui/kit/pictures.h"
#include "ui/kit/accessibility.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"
#include "games/warmups/warmup_generator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace zentaro {

namespace {

constexpr QSize kWindow(720, 540);
// Side of every number square in pixels; the givens row sits at kGivenTop and the five choices at
// kChoiceTop.
constexpr int kSquare = 60;
constexpr int kGivenTop = 172;
constexpr int kChoiceTop = 312;
// Left edge of each choice, indexed by square minus 2, because the choices are squares 2 to 6.
constexpr int kChoiceLefts[5] = {110, 200, 290, 380, 470};
constexpr QPoint kFoundSign(254, 165);
// The 2x2 block of signs between the 5 and the 3, indexed by operation minus 1: plus and minus in
// the left column, times and divide in the right.
constexpr QPoint kBlock[4] = {{236, 168}, {236, 204}, {276, 168}, {276, 204}};
constexpr int kSignSize = 32;
// The square of each marker: subtraction 2 in square 2, addition 8 in square 4,
// multiplication 15 in square 5.
constexpr int kMarkerSquare[3] = {2, 4, 5};
// The advanced choice value each marker stands for; onChoiceClicked searches this for the clicked
// value to find the marker.
constexpr int kMarkerValue[3] = {2, 8, 15};
// Operation number passed to showFoundSign for each marker, following the sign order plus 1, minus
// 2, times 3: subtraction for marker 0, addition for 1, multiplication for 2.
constexpr int kMarkerOperation[3] = {2, 1, 3};
// The sample counter after a found solution: the answer button returns 7.8 seconds later.
constexpr int kAfterASolution = 76;


// Draws an X as two diagonals painted twice, first with a wide dark pen and then with a narrower
// bright one on top, which gives a red cross with a dark outline. The 9 px inset is wider than
// half the 14 px pen, so the round caps stay inside the pixmap.
QPixmap redCross(QSize size) {
    QPixmap pm = sharpCanvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    for (const QPen& pen : {QPen(QColor(120, 0, 0), 14, Qt::SolidLine, Qt::RoundCap),
                            QPen(QColor(235, 20, 20), 9, Qt::SolidLine, Qt::RoundCap)}) {
        p.setPen(pen);
        p.drawLine(QPointF(9, 9), QPointF(w - 9, h - 9));
        p.drawLine(QPointF(w - 9, 9), QPointF(9, h - 9));
    }
    return pm;
}

// How the sample's solutions are told, one whole sentence each: [opening][marker], the
// opening being the first of them, a next one, or the last.
enum Opening { opening_first, opening_next, opening_last };
// Indexed [Opening][marker]. The strings are only marked for translation here; give translates
// them with tr when one is shown.
const char* const kExplanations[3][3] = {
    {QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "First, using subtraction, you get 5 - 3 = 2."),
     QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "First, using addition, you get 5 + 3 = 8."),
     QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "First, using multiplication, you get 5 x 3 = 15.")},
    {QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "Next, using subtraction, you get 5 - 3 = 2."),
     QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "Next, using addition, you get 5 + 3 = 8."),
     QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "Next, using multiplication, you get 5 x 3 = 15.")},
    {QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "Finally, using subtraction, you get 5 - 3 = 2."),
     QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "Finally, using addition, you get 5 + 3 = 8."),
     QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "Finally, using multiplication, you get 5 x 3 = 15.")},
};

// The screen-reader names of the four signs, in operation order.
const char* const kSignNames[4] = {
    QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "plus"),
    QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "minus"),
    QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "times"),
    QT_TRANSLATE_NOOP("zentaro::WarmupTutorial", "divided by"),
};

} // namespace

// The mode is fixed at construction from the shell's game code, and behind_ holds whatever screen
// the context reports as current at that moment; onPlay later closes it.
WarmupTutorial::WarmupTutorial(ShellContext& context)
    : MainScreen(context, "multple_choice_instructions_form"),
      advanced_(context.state.game_code == kAdvancedWarmup),
      behind_(context.current()) {
    setWindowTitle(tr("Zentaro - Math Edition"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Every widget is created and hidden by build before the window size is fixed, so the
    // constructor only has to reveal the title.
    build();
    setFixedSize(kWindow);
    centreOnDisplay();
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &WarmupTutorial::onTick);
    // Only the title is shown now; the timer starts last, after accessibility is set up, so the
    // first tick finds every widget configured.
    context.sounds.play(Cue::laser);
    instructions_label_->show();
    setUpAccess();
    timer_->start();
}

void WarmupTutorial::build() {
    auto* board = new QWidget(this);
    board->setObjectName("board");
    setCentralWidget(board);
    setBackground(board, colours::cyan);
    setPointer(board, Pointer::no_drop);
    const QColor ink(20, 30, 120);

    instructions_label_ = makeLabel(board, "instructions_label",
                                    advanced_ ? tr("Advanced Multiple Choice Warm-up Game Instructions")
                                              : tr("Intermediate Multiple Choice Warm-up Game Instructions "),
                                    QRect(10, 8, 700, 34), arialFont(17, true), QColor(200, 0, 120), Qt::AlignCenter);
    shrinkToFit(instructions_label_);
    instructions_for_player_ = makeLabel(
        board, "instructions_for_player",
        advanced_ ? tr("In this game, you use addition, subtraction, multiplication, or division to solve "
                                   "problems.  There will be more than one solution and you must click on ALL "
                                   "solutions to answer the problem correctly.  For a sample problem, click continue.")
                  : tr("In this game, you use addition, subtraction, multiplication, or division to solve "
                                   "problems.  Once you know the answer, click on the corresponding purple square.  "
                                   "Click the continue button to see a sample problem."),
        QRect(24, 46, 672, 66), arialFont(12, true), ink);
    instructions_for_player_->setWordWrap(true);
    shrinkToFit(instructions_for_player_);
    ok_button_ = makeButton(board, "ok_button", tr("Continue"), QRect(300, 118, 120, 36), arialFont(12, true));
    sample_problem_label_ = makeLabel(board, "sample_problem_label", tr("Sample Problem"),
                                      QRect(24, 124, 220, 30), arialFont(15, true), QColor(0, 100, 0));
    shrinkToFit(sample_problem_label_);
    error_label_ = makeLabel(board, "error_label", tr("Please click on one of the purple squares."),
                             QRect(300, 124, 400, 28), arialFont(12, true), QColor(170, 0, 0), Qt::AlignCenter);
    setFill(error_label_, QColor(255, 255, 150));

    const QFont numberFont = arialFont(26, true);
    // Each square is a black label 3 px larger on every side, created first, with the coloured
    // number label on top of it, which gives a rounded black rim. Both are stored under the same
    // index.
    auto square = [&](int i, QRect r, const QColor& fill, const QColor& text) {
        QLabel* bg = indexed(makeLabel(board, "puzzle_square_background", QString(), r.adjusted(-3, -3, 3, 3), numberFont), i);
        bg->setStyleSheet(QStringLiteral("background: black; border-radius: 6px;"));
        backgrounds_[static_cast<std::size_t>(i)] = bg;
        auto* l = indexed(new ClickLabel(board), i);
        l->setObjectName("puzzle_square");
        l->setGeometry(r);
        l->setFont(numberFont);
        l->setAlignment(Qt::AlignCenter);
        setFill(l, fill);
        setTextColour(l, text);
        squares_[static_cast<std::size_t>(i)] = l;
    };
    // Squares 0 and 1 are the givens 5 and 3. They get no click handler, so only the choices
    // answer clicks.
    square(0, QRect(150, kGivenTop, kSquare, kSquare), colours::green, colours::blue);
    square(1, QRect(330, kGivenTop, kSquare, kSquare), colours::green, colours::blue);
    squares_[0]->setText(QStringLiteral("5"));
    squares_[1]->setText(QStringLiteral("3"));

    const char* names[4] = {"plus_sign_image", "minus_sign_image", "multiplication_sign_image", "division_sign_image"};
    // Operations run 1 to 4 so that pictures::operation gets the operation number, while the
    // arrays use op - 1. A click on a sign only beeps, through onSignClicked.
    for (int op = 1; op <= 4; ++op) {
        auto* l = new ClickLabel(board);
        l->setObjectName(names[op - 1]);
        l->setGeometry(QRect(kBlock[op - 1], QSize(kSignSize, kSignSize)));
        l->setPixmap(pictures::operation(op, kSignSize));
        signs_[static_cast<std::size_t>(op - 1)] = l;
        connect(l, &ClickLabel::clicked, this, &WarmupTutorial::onSignClicked);
        const QString name = tr(kSignNames[op - 1]);
        l->makeControl([name] { return name; });
    }
    equal_sign_ = makeLabel(board, "equal_sign_image", QString(), QRect(414, kGivenTop + 13, 34, 34), numberFont);
    equal_sign_->setPixmap(pictures::equalSign(QSize(34, 34), QColor(0, 0, 200)));
    const QRect answer(470, kGivenTop, kSquare, kSquare);
    answer_background_ = makeLabel(board, "answer_square_background", QString(), answer.adjusted(-5, -5, 5, 5), numberFont);
    answer_background_->setStyleSheet(QStringLiteral("background: black; border-radius: 8px;"));
    answer_square_ = makeLabel(board, "answer_square", QStringLiteral("?"), answer, numberFont, colours::yellow,
                               Qt::AlignCenter);
    setFill(answer_square_, colours::magenta);

    possible_solutions_label_ = makeLabel(board, "possible_solutions_label",
                                          tr("Possible Solutions to Choose From"),
                                          QRect(24, 262, 420, 30), arialFont(15, true), QColor(0, 100, 0));
    shrinkToFit(possible_solutions_label_);
    // The covers are created before the choice squares so that the choices lie above them. Cover k
    // sits behind the square named by kMarkerSquare[k], 9 px larger on each side, and lets mouse
    // clicks through to the choice.
    for (int k = 0; k < 3; ++k) {
        const QRect r(kChoiceLefts[kMarkerSquare[k] - 2], kChoiceTop, kSquare, kSquare);
        auto* cover = indexed(new QFrame(board), k);
        cover->setObjectName("yellow_cover");
        cover->setGeometry(r.adjusted(-9, -9, 9, 9));
        cover->setStyleSheet(QStringLiteral("QFrame#yellow_cover { background: rgb(255,255,0); border-radius: 12px; }"));
        cover->setAttribute(Qt::WA_TransparentForMouseEvents);
        yellow_covers_[static_cast<std::size_t>(k)] = cover;
    }
    // In the intermediate set only 15, in square 5, is accepted. In the advanced set 2, 8 and 15
    // land in squares 2, 4 and 5, which matches kMarkerSquare.
    const int intermediateValues[5] = {1, 3, 4, 15, 20};
    const int advancedValues[5] = {2, 3, 8, 15, 20};
    for (int i = 2; i < 7; ++i) {
        square(i, QRect(kChoiceLefts[i - 2], kChoiceTop, kSquare, kSquare), colours::magenta, colours::yellow);
        ClickLabel* l = squares_[static_cast<std::size_t>(i)];
        l->setText(QString::number(advanced_ ? advancedValues[i - 2] : intermediateValues[i - 2]));
        setPointer(l, Pointer::hand);
        connect(l, &ClickLabel::clicked, this, [this, i] { onChoiceClicked(i); });
        const QRect r = l->geometry();
        // Crosses exist only for squares 2 to 6, so red_x_[0] and red_x_[1] stay null. Each cross
        // is 8 px larger than its square and passes clicks through, so a crossed choice can still
        // be clicked.
        QLabel* x = indexed(makeLabel(board, "Big_red_X", QString(), r.adjusted(-8, -8, 8, 8), arialFont(10)), i);
        x->setPixmap(redCross(x->size()));
        x->setAttribute(Qt::WA_TransparentForMouseEvents);
        red_x_[static_cast<std::size_t>(i)] = x;
    }

    solution_label_ = makeLabel(board, "solution_label", QString(), QRect(24, 392, 672, 30), arialFont(13, true), ink);
    answer_button_ = makeButton(board, "answer_button", tr("Show me the answer."),
                                QRect(220, 430, 230, 38), arialFont(12, true));
    second_ok_button_ = makeButton(board, "second_ok_button", tr("OK"), QRect(470, 430, 100, 38),
                                   arialFont(12, true));
    notice_label_ = makeLabel(board, "notice_label",
                              tr("Note:  You would have to click on ALL of the solutions to answer the "
                                             "problem correctly."),
                              QRect(24, 470, 566, 42), arialFont(11, true), QColor(150, 0, 90));
    // Two lines, clear of "Skip" at the right.
    notice_label_->setWordWrap(true);
    correct_image_ = makeLabel(board, "correct_image", QString(), QRect(552, 170, 150, 50), arialFont(12));
    correct_image_->setPixmap(pictures::correct(correct_image_->size()));
    correct_image_->setAttribute(Qt::WA_TransparentForMouseEvents);
    play_button_ = makeButton(board, "play_button", tr("Play!!!"), QRect(290, 490, 140, 40),
                              arialFont(14, true));
    skip_button_ = makeButton(board, "skip_ommand", tr("Skip"), QRect(600, 490, 100, 40),
                              arialFont(12, true));
    // Skip may grow to the left to fit a longer caption. The note's right edge is then pulled to
    // 11 px before Skip. With the default sizes the note ends at x 589 and Skip starts at 600, so
    // nothing changes; if Skip grew to start at x 560, the note would end at 549.
    growLeftToCaption(skip_button_);
    // The note keeps clear of a Skip grown for a longer caption.
    if (notice_label_->geometry().right() >= skip_button_->x() - 10) {
        QRect r = notice_label_->geometry();
        r.setRight(skip_button_->x() - 11);
        notice_label_->setGeometry(r);
        shrinkToFit(notice_label_);
    }

    // Skip is missing from this list, so it is the only control visible from the start.
    for (QWidget* w : std::initializer_list<QWidget*>{
             instructions_label_, instructions_for_player_, ok_button_, sample_problem_label_, error_label_,
             equal_sign_, answer_square_, answer_background_, possible_solutions_label_, solution_label_,
             answer_button_, second_ok_button_, notice_label_, correct_image_, play_button_})
        w->hide();
    // The red_x_ check is needed because entries 0 and 1 are null.
    for (std::size_t i = 0; i < 7; ++i) {
        squares_[i]->hide();
        backgrounds_[i]->hide();
        if (red_x_[i]) red_x_[i]->hide();
    }
    for (QLabel* s : signs_) s->hide();
    for (QFrame* c : yellow_covers_) c->hide();
    // The choices stand in front of their markers.
    for (int i = 2; i < 7; ++i) squares_[static_cast<std::size_t>(i)]->raise();

    connect(ok_button_, &QPushButton::clicked, this, &WarmupTutorial::onContinue);
    connect(answer_button_, &QPushButton::clicked, this, &WarmupTutorial::onShowAnswer);
    connect(second_ok_button_, &QPushButton::clicked, this, &WarmupTutorial::onOk);
    connect(play_button_, &QPushButton::clicked, this, &WarmupTutorial::onPlay);
    connect(skip_button_, &QPushButton::clicked, this, &WarmupTutorial::onPlay);
}

// By keyboard: each button the lesson brings out takes the focus, the choices are controls
// picked by 1-5 as in the game, and screen readers hear each line as it appears.
void WarmupTutorial::setUpAccess() {
    // squares_[2] is the first choice, so focus lands on the choices when they first appear.
    for (QWidget* b : std::initializer_list<QWidget*>{ok_button_, answer_button_, second_ok_button_, play_button_,
                                                       squares_[2]})
        focusWhenShown(b);
    for (int i = 2; i < 7; ++i) {
        ClickLabel* choice = squares_[static_cast<std::size_t>(i)];
        // Squares 2 to 6 are read out as choices 1 to 5. The text is read when the name is asked
        // for, so it follows the current value.
        choice->makeControl([choice, i] { return tr("choice %1 of 5: %2").arg(i - 1).arg(choice->text()); });
        setKeyTip(choice, QString::number(i - 1));
    }
    for (std::size_t i = 0; i < 7; ++i) {
        setAccessibleSilent(backgrounds_[i]);
        setAccessibleSilent(red_x_[i]);
    }
    for (QFrame* c : yellow_covers_) setAccessibleSilent(c);
    setAccessibleSilent(answer_background_);
    correct_image_->setAccessibleName(tr("Correct!"));
    announceSentencesWhenShown(centralWidget());
    announce(instructions_label_, instructions_label_->text());
    // Skip is the only visible control at first, so it takes the focus.
    skip_button_->setFocus();
    KeyMap keys;
    keys.note(QStringLiteral("Enter"), tr("the button the lesson shows: Continue, OK, Play!!!"));
    keys.add(QStringLiteral("1-5"), tr("pick the purple choice at that place, from the left"),
             [](const QKeyEvent& e) { return KeyMap::digitOf(e) >= 1 && KeyMap::digitOf(e) <= 5; },
             [this](const QKeyEvent& e) {
                 // Digit d picks square d + 1, so key 3 presses squares_[4]. Before the choices
                 // pop in at sample ticks 60 to 64 they are hidden, and the key does nothing.
                 ClickLabel* choice = squares_[static_cast<std::size_t>(KeyMap::digitOf(e) + 1)];
                 if (choice->isHidden()) return;
                 choice->setFocus();
                 choice->press();
             });
    setKeyMap(keys);
}

void WarmupTutorial::closeEvent(QCloseEvent* event) {
    // No tick may reach a screen that is going away.
    timer_->stop();
    MainScreen::closeEvent(event);
}

// ---------------------------------------------------------------------------------------
// The timeline

void WarmupTutorial::onTick() {
    // The intro count keeps rising for as long as the screen lives, but only ticks 9 and 39 act.
    // The sample script runs only after Continue.
    introTick();
    if (sample_running_) sampleTick();
}

void WarmupTutorial::introTick() {
    // t is the count before the increment, so t 9 is the tenth tick, about 1 s after start, and
    // Continue appears at about 4 s.
    const int t = intro_ticks_++;
    if (t == 9) {
        context().sounds.play(Cue::laser);
        instructions_for_player_->show();
    } else if (t == 39) {
        context().sounds.play(Cue::laser);
        ok_button_->show();
    }
}

void WarmupTutorial::onContinue() {
    context().sounds.play(Cue::click);
    // The sample script starts counting from 0 on the next tick; Continue is hidden at once, so
    // this runs only once.
    sample_running_ = true;
    hideKeepingFocusOff(ok_button_);
    // The button is gone, so the text stops asking for it.
    instructions_for_player_->setText(
        advanced_ ? tr("In this game, you use addition, subtraction, multiplication, or division to solve "
                                   "problems.  There will be more than one solution and you must click on ALL "
                                   "solutions to answer the problem correctly.")
                  : tr("In this game, you use addition, subtraction, multiplication, or division to solve "
                                   "problems.  Once you know the answer, click on the corresponding purple square."));
}

void WarmupTutorial::sampleTick() {
    // Sample timeline, in ticks since Continue: 14 the heading, 29 the 5, 31 to 34 the signs in
    // operation order, 36 the 3, 38 the equals sign, 40 the question mark, 55 the choices heading,
    // 60 to 64 the choices, 74 the prompt, and 154 the Solution line with the answer button.
    const int t = sample_ticks_++;
    Sounds& sounds = context().sounds;
    auto showSquare = [&](int i) {
        sounds.play(Cue::pop);
        backgrounds_[static_cast<std::size_t>(i)]->show();
        squares_[static_cast<std::size_t>(i)]->show();
        // Raising keeps a choice above its yellow cover if that cover was shown before the choice
        // popped in.
        squares_[static_cast<std::size_t>(i)]->raise();
    };
    if (t == 14) {
        sounds.play(Cue::laser);
        sample_problem_label_->show();
    } else if (t == 29) {
        showSquare(0);
    } else if (t >= 31 && t <= 34) {
        sounds.play(Cue::type);
        signs_[static_cast<std::size_t>(t - 31)]->show();
    } else if (t == 36) {
        showSquare(1);
    } else if (t == 38) {
        sounds.play(Cue::type);
        equal_sign_->show();
    } else if (t == 40) {
        sounds.play(Cue::pop);
        answer_background_->show();
        answer_square_->show();
    } else if (t == 55) {
        sounds.play(Cue::laser);
        possible_solutions_label_->show();
    } else if (t >= 60 && t <= 64) {
        // t - 58 maps ticks 60 to 64 onto squares 2 to 6.
        showSquare(t - 58);
        // A solution clicked while the choices were popping restarts the wait for the
        // answer button only now that every choice is on the board.
        if (t == 64 && restart_after_choices_) sample_ticks_ = kAfterASolution;
    } else if (t == 74) {
        // Not once the player has answered.
        if (shown(correct_image_) || markerShown(0) || markerShown(1) || markerShown(2)) return;
        sounds.play(Cue::laser);
        solution_label_->setText(advanced_ ? tr("Do you see a solution?  If you do, click on it.")
                                           : tr("Do you see the solution?  If you do, click on it."));
        solution_label_->show();
    } else if (t == 154) {
        // Also not once every solution is on the board: "OK" carries on from there.
        if (shown(correct_image_) || allMarkersShown()) return;
        sounds.play(Cue::laser);
        solution_label_->setText(tr("Solution"));
        solution_label_->show();
        answer_button_->show();
    }
}

// ---------------------------------------------------------------------------------------
// The player's answers

void WarmupTutorial::showFoundSign(int op) {
    // Hides every sign except op and moves that one to the middle of the block, so the problem
    // reads 5, sign, 3. A sign moved here stays here even if another is chosen later.
    for (int o = 1; o <= 4; ++o) {
        QLabel* sign = signs_[static_cast<std::size_t>(o - 1)];
        sign->setVisible(o == op);
        if (o == op) sign->move(kFoundSign);
    }
}

// A shown yellow cover is the only record that a solution has been found or given.
bool WarmupTutorial::markerShown(int marker) const { return shown(yellow_covers_[static_cast<std::size_t>(marker)]); }

bool WarmupTutorial::allMarkersShown() const { return markerShown(0) && markerShown(1) && markerShown(2); }

// error_label_ is hidden first, so the note about the signs goes away as soon as the player picks
// a choice.
void WarmupTutorial::onChoiceClicked(int square) {
    error_label_->hide();
    const int value = squares_[static_cast<std::size_t>(square)]->text().toInt();
    Sounds& sounds = context().sounds;
    if (!advanced_) {
        // In the intermediate sample, any value but 15 gets a cross that stays up, and Correct! is
        // taken down.
        if (value != 15) {
            // "Correct!" stays only beside a right answer.
            correct_image_->hide();
            sounds.play(Cue::error);
            red_x_[static_cast<std::size_t>(square)]->show();
            red_x_[static_cast<std::size_t>(square)]->raise();
            return;
        }
        sounds.play(Cue::tada);
        correct_image_->show();
        correct_image_->raise();
        // Operation 3 is times, since 5 x 3 = 15.
        showFoundSign(3);
        answer_square_->setText(QStringLiteral("15"));
        solution_label_->hide();
        answer_button_->hide();
        play_button_->show();
        yellow_covers_[2]->show();
        return;
    }
    // Advanced: every click is first marked wrong, then taken back for a solution.
    sounds.play(Cue::error);
    QLabel* cross = red_x_[static_cast<std::size_t>(square)];
    cross->show();
    cross->raise();
    int marker = -1;
    // The marker values are distinct, so at most one marker matches. A value with no marker, such
    // as 3 or 20, remains crossed and marks the sample as having a wrong pick.
    for (int k = 0; k < 3; ++k)
        if (kMarkerValue[k] == value) marker = k;
    if (marker < 0) {
        wrong_pick_ = true;
        correct_image_->hide();
        return;
    }
    sounds.play(Cue::tada);
    cross->hide();
    showFoundSign(kMarkerOperation[marker]);
    answer_square_->setText(QString::number(value));
    yellow_covers_[static_cast<std::size_t>(marker)]->show();
    answer_button_->hide();
    // Tick 65 or later means every choice is on the board, so the wait for the answer button
    // restarts at once. Jumping to kAfterASolution also skips the tick-74 prompt. Earlier than
    // that, the restart waits for tick 64.
    if (sample_ticks_ >= 65) {
        sample_ticks_ = kAfterASolution;
    } else {
        restart_after_choices_ = true;
    }
    solution_label_->setText(tr("Now Click On The Next Correct Solution."));
    solution_label_->show();
    // When the third solution is found, the prompt to look for another is withdrawn and OK carries
    // on with the note.
    if (allMarkersShown()) {
        solution_label_->hide();
        answer_button_->hide();
        second_ok_button_->show();
        notice_label_->show();
    }
}

void WarmupTutorial::onSignClicked() {
    // Signs are not answers: each click beeps, is counted for beeps(), and shows the note asking
    // for a purple square.
    ++beeps_;
    QApplication::beep();
    error_label_->show();
    error_label_->raise();
}

void WarmupTutorial::give(int marker) {
    // Chooses the wording from which markers are already shown. It is last if the other two are
    // shown, first only if none is shown and this is marker 0, and next otherwise. For example,
    // the answer button with nothing found gives 0 as first, OK then gives 1 as next and 2 as
    // last. If 15 was clicked first, the answer button gives 0 as next.
    const bool othersShown = markerShown((marker + 1) % 3) && markerShown((marker + 2) % 3);
    const bool noneShown = !markerShown(0) && !markerShown(1) && !markerShown(2);
    const Opening opening = othersShown ? opening_last : noneShown && marker == 0 ? opening_first : opening_next;
    showFoundSign(kMarkerOperation[marker]);
    answer_square_->setText(QString::number(kMarkerValue[marker]));
    yellow_covers_[static_cast<std::size_t>(marker)]->show();
    solution_label_->setText(tr(kExplanations[opening][marker]));
    solution_label_->show();
}

void WarmupTutorial::onShowAnswer() {
    Sounds& sounds = context().sounds;
    answer_button_->hide();
    solution_label_->hide();
    // The intermediate answer is the same as a correct click on 15.
    if (!advanced_) {
        sounds.play(Cue::tada);
        correct_image_->show();
        correct_image_->raise();
        showFoundSign(3);
        answer_square_->setText(QStringLiteral("15"));
        play_button_->show();
        yellow_covers_[2]->show();
        return;
    }
    sounds.play(Cue::laser);
    // The answer button gives the lowest-numbered solution not yet found; OK gives the rest.
    for (int marker = 0; marker < 3; ++marker) {
        if (!markerShown(marker)) {
            give(marker);
            break;
        }
    }
    second_ok_button_->show();
}

void WarmupTutorial::onOk() {
    Sounds& sounds = context().sounds;
    sounds.play(Cue::click);
    // OK gives solutions in the order 1, 2, 0, skipping any already shown. Once all three are up,
    // the first OK shows the note if it is not up yet, and the next OK brings out Play!!!. When
    // all three were found by clicking, the note is already up, so one OK is enough.
    if (!markerShown(1)) {
        sounds.play(Cue::laser);
        give(1);
    } else if (!markerShown(2)) {
        sounds.play(Cue::laser);
        give(2);
    } else if (!markerShown(0)) {
        sounds.play(Cue::laser);
        give(0);
    } else if (shown(notice_label_)) {
        sounds.play(Cue::tada);
        play_button_->show();
        // A sample with a wrong pick was not answered correctly, as in the game.
        if (!wrong_pick_) {
            correct_image_->show();
            correct_image_->raise();
        }
        notice_label_->hide();
        second_ok_button_->hide();
    } else {
        sounds.play(Cue::laser);
        notice_label_->show();
        solution_label_->hide();
    }
}

void WarmupTutorial::onPlay() {
    ShellContext& c = context();
    c.sounds.play(Cue::click);
    // Opened from a Help menu the game underneath kept its own game_code until now.
    const int previous = c.state.game_code;
    c.state.game_code = advanced_ ? kAdvancedWarmup : kIntermediateWarmup;
    c.state.problem_number = 0;
    timer_->stop();
    QPointer<MainScreen> behind = behind_;
    // A false result is taken as no game screen opened.
    if (!c.open(ScreenId::game)) {
        // No warm-up screen in this program: back to the screen behind, if any; never
        // leave without a window.
        c.state.game_code = previous;
        // Returns only if this screen is still the current one.
        if (c.current() == this) c.returnToScreenBehind();
        return;
    }
    // The warm-up screen takes the place of the screen the lesson was opened in front of.
    if (behind && behind->isVisible()) {
        behind->setLeaving();
        behind->close();
    }
}

} // namespace zentaro
