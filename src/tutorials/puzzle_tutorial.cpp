/*
 * Runs the animated lesson that introduces the puzzle game: a sample problem in which 4, 3 and 5
 * make 6 is built up square by square, then solved in two steps joined by dotted lines. The
 * constructor creates every widget hidden. One 100 ms timer calls onTick, which feeds a separate
 * tick counter to each of four stages, so a stage's case numbers count tenths of a second since it
 * began. The introduction runs from the start, and Continue, Show Me The First Step and Show Me
 * The Second Step each switch on the next stage, whose ticks reveal widgets and play cues. Play or
 * Skip ends the lesson through onPlay.
 */
#include "puzzle_tutorial.h"

#include "lesson_fit.h"
#include "play/input_table.h"
#include "ui/kit/accessibility.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace zentaro {

// A dotted line from a used number to where it is used; clicks go through it.
class DottedLine final : public QWidget {
public:
    // Take the first line, from (87, 219) to (87, 453): its box is 1 px wide until adjusted widens
    // it by 2 px on each side, to 85..89 across and 217..455 down, leaving room for the 2 px pen.
    // The end points then become (2, 2) and (2, 236) in the widget's own coordinates.
    DottedLine(QWidget* parent, int index, QPoint from, QPoint to) : QWidget(parent) {
        setObjectName(QStringLiteral("Line2"));
        setProperty("index", index);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QRect box = QRect(from, to).normalized().adjusted(-2, -2, 2, 2);
        setGeometry(box);
        from_ = from - box.topLeft();
        to_ = to - box.topLeft();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2, Qt::DotLine));
        p.drawLine(from_, to_);
    }

private:
    QPoint from_, to_;
};

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 640;
constexpr int kSquare = 56;
constexpr int kBackdrop = 3;  // the background picture shows this far around a square

const QColor kCyan(0, 255, 255);
const QColor kStepCyan(0, 220, 220);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kMagenta(255, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGray(150, 150, 150);
const QColor kHeading(0, 0, 128);

// Window is the role painted behind a label's text, and autoFillBackground makes a child label
// actually paint it.
void setFill(QLabel* label, const QColor& fill) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, fill);
    label->setPalette(pal);
    label->setAutoFillBackground(true);
}

// Both points lie just outside the black backdrop. For the square at (60, 160), the bottom centre
// is (87, 219): QRect::center rounds the span 60..115 down to 87, and 160 + 56 + 3 gives 219.
QPoint bottomCentre(const QLabel* square) { return {square->geometry().center().x(), square->y() + kSquare + kBackdrop}; }
QPoint topCentre(const QLabel* square) { return {square->geometry().center().x(), square->y() - kBackdrop}; }

QFrame* makePanel(QWidget* parent, const char* name, const QRect& r) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(r);
    // The #name selector limits the rule to this frame alone. A bare QFrame rule would also match
    // any QFrame-derived widget beneath it, such as a QLabel.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgb(215, 255, 255); border: 2px solid rgb(0, 0, 128); "
                                    "border-radius: 10px; }")
                         .arg(QLatin1String(name)));
    return f;
}
} // namespace

void PuzzleTutorial::Square::setVisible(bool on) const {
    background->setVisible(on);
    number->setVisible(on);
}

// Each square is two labels: a black backdrop kBackdrop px larger on every side, and the number,
// which draws on top because it is created later. For at = (60, 160) the backdrop covers (57,
// 157), 62 by 62. A non-negative index names the number puzzle_square and stores the index as a
// property, while -1 makes an answer_square without one. Both labels start hidden for the timer to
// reveal.
PuzzleTutorial::Square PuzzleTutorial::makeSquare(QWidget* parent, int index, const char* backgroundName,
                                                  const QString& text, QPoint at, const QColor& ink,
                                                  const QColor& fill) {
    Square s;
    s.background = new QLabel(parent);
    s.background->setObjectName(QString::fromLatin1(backgroundName));
    s.background->setGeometry(at.x() - kBackdrop, at.y() - kBackdrop, kSquare + 2 * kBackdrop,
                              kSquare + 2 * kBackdrop);
    setFill(s.background, Qt::black);
    s.number = makeLabel(parent, index >= 0 ? "puzzle_square" : "answer_square", text,
                         QRect(at, QSize(kSquare, kSquare)), arialFont(24, true), ink, Qt::AlignCenter);
    if (index >= 0) s.number->setProperty("index", index);
    setFill(s.number, fill);
    s.setVisible(false);
    return s;
}

// A sign is 36 px wide and as tall as a square, so it lines up within a row of squares; it starts
// hidden.
QLabel* PuzzleTutorial::makeSign(QWidget* parent, const char* name, const QString& text, QPoint at) {
    QLabel* l = makeLabel(parent, name, text, QRect(at, QSize(36, kSquare)), arialFont(26, true), Qt::black,
                          Qt::AlignCenter);
    l->hide();
    return l;
}

PuzzleTutorial::PuzzleTutorial(ShellContext& context) : MainScreen(context, "instructions_form") {
    setWindowTitle(tr("Zentaro - Math Edition"));
    setFixedSize(kWidth, kHeight);
    auto* board = new QWidget(this);
    setCentralWidget(board);
    setBackground(board, kCyan);
    // Nothing but the buttons can be clicked.
    board->setCursor(Qt::ForbiddenCursor);

    instructions_label_ = makeLabel(board, "instructions_label", tr("Puzzle Game Instructions "),
                                    QRect(0, 10, kWidth, 40), arialFont(20, true, true), kHeading, Qt::AlignCenter);
    instructions_description_ = makeLabel(
        board, "instructions_description",
        tr("Using ALL of the given numbers ONCE, solve the problem.  You may use addition, subtraction, "
                       "multiplication, and division.  Click continue to see a sample problem."),
        QRect(40, 54, 720, 60), timesFont(13), Qt::black, Qt::AlignLeft | Qt::AlignTop);
    instructions_description_->setWordWrap(true);
    ok_button_ = makeButton(board, "ok_button", tr("Continue"), QRect(620, 120, 140, 40),
                            arialFont(12, true));

    // The sample problem: 4, 3, 5 = 6.
    sample_problem_label_ = makeLabel(board, "sample_problem_label", tr("Sample Problem"),
                                      QRect(40, 118, 300, 32), arialFont(16, true, true), kHeading);
    // In squares_, indices 0..2 are the sample's given numbers, 3..5 belong to step one and 6..7
    // to step two; the step-two answer is kept apart in second_step_answer_. The index property
    // tells apart backgrounds that share one object name.
    squares_[0] = makeSquare(board, 0, "puzzle_square_background", QStringLiteral("4"), {60, 160}, kBlue, kGreen);
    squares_[1] = makeSquare(board, 1, "puzzle_square_background", QStringLiteral("3"), {150, 160}, kBlue, kGreen);
    squares_[2] = makeSquare(board, 2, "puzzle_square_background", QStringLiteral("5"), {240, 160}, kBlue, kGreen);
    for (int i = 0; i < 3; ++i) squares_[static_cast<std::size_t>(i)].background->setProperty("index", i);
    sample_equal_sign_ = makeSign(board, "sample_problem_equal_sign", QStringLiteral("="), {304, 160});
    // The answer backgrounds share one object name and carry index 0 here, 1 for step one and 2
    // for step two.
    answer_square_ = makeSquare(board, -1, "answer_square_background", QStringLiteral("6"), {348, 160}, kYellow,
                                kMagenta);
    answer_square_.background->setProperty("index", 0);

    solution_label_ = makeLabel(board, "solution_label", tr("Solution"), QRect(430, 232, 200, 32),
                                arialFont(16, true, true), kHeading);
    label4_ = makeLabel(board, "Label4",
                        tr("The green squares are the numbers used to solve the problem.  In this case, "
                                       "you must figure out how to use 4, 3, and 5 to get 6.  The solution is 4 - 3 "
                                       "= 1; 1 + 5 = 6.  Therefore, the first step in solving the problem is 4 - 3 = "
                                       "1.  In the game, you would click on 4, then minus, then 3."),
                        QRect(40, 272, 720, 96), timesFont(13), Qt::black, Qt::AlignLeft | Qt::AlignTop);
    label4_->setWordWrap(true);
    first_step_button_ = makeButton(board, "first_step_button", tr("Show Me The First Step"),
                                    QRect(40, 376, 280, 40), arialFont(12, true));

    // Step one, 4 - 3 = 1, below the sample so its lines drop straight down.
    first_step_panel_ = makePanel(board, "first_step_panel", QRect(40, 420, 360, 140));
    step_one_label_ = makeLabel(board, "step_one_label", tr("STEP ONE"), QRect(56, 526, 100, 24),
                                arialFont(12, true), kHeading, Qt::AlignCenter);
    // The label is widened about its centre only when a longer caption no longer fits its 100 px
    // box.
    widenAroundCentre(step_one_label_);
    squares_[3] = makeSquare(board, 3, "first_step_first_background", QStringLiteral("4"), {60, 456}, kBlue,
                             kStepCyan);
    first_step_minus_sign_ = makeSign(board, "first_step_minus_sign", QStringLiteral("\u2212"), {114, 456});
    squares_[4] = makeSquare(board, 4, "first_step_second_background", QStringLiteral("3"), {150, 456}, kBlue,
                             kStepCyan);
    first_step_equal_sign_ = makeSign(board, "first_step_equal_sign", QStringLiteral("="), {208, 456});
    squares_[5] = makeSquare(board, 5, "answer_square_background", QStringLiteral("1"), {250, 456}, kYellow,
                             kMagenta);
    squares_[5].background->setProperty("index", 1);

    label5_ = makeLabel(board, "Label5",
                        tr("Now, using the remaining green squares, you must solve the problem.\n"
                                       "Do you see the answer?"),
                        QRect(430, 272, 340, 96), timesFont(13), Qt::black, Qt::AlignLeft | Qt::AlignTop);
    label5_->setWordWrap(true);
    second_step_button_ = makeButton(board, "second_step_button", tr("Show Me The Second Step"),
                                     QRect(430, 376, 300, 40), arialFont(12, true));

    // Step two, 5 + 1 = 6, to the right.
    second_step_panel_ = makePanel(board, "second_step_panel", QRect(430, 266, 346, 112));
    step_two_label_ = makeLabel(board, "step_two_label", tr("STEP TWO"), QRect(636, 270, 100, 24),
                                arialFont(12, true), kHeading, Qt::AlignCenter);
    widenAroundCentre(step_two_label_);
    squares_[6] = makeSquare(board, 6, "second_step_first_background", QStringLiteral("5"), {450, 300}, kBlue,
                             kStepCyan);
    second_step_plus_sign_ = makeSign(board, "second_step_plus_sign", QStringLiteral("+"), {504, 300});
    squares_[7] = makeSquare(board, 7, "second_step_second_background", QStringLiteral("1"), {542, 300}, kBlue,
                             kStepCyan);
    second_step_equal_sign_ = makeSign(board, "second_step_equal_sign", QStringLiteral("="), {598, 300});
    second_step_answer_ = makeSquare(board, -1, "answer_square_background", QStringLiteral("6"), {640, 300},
                                     kYellow, kMagenta);
    // Renamed so it differs from the sample's answer_square label.
    second_step_answer_.number->setObjectName(QStringLiteral("second_step_answer_square"));
    second_step_answer_.background->setProperty("index", 2);

    // Panels go behind their numbers.
    first_step_panel_->lower();
    second_step_panel_->lower();

    lines_[0] = new DottedLine(board, 0, bottomCentre(squares_[0].number), topCentre(squares_[3].number));
    lines_[1] = new DottedLine(board, 1, bottomCentre(squares_[1].number), topCentre(squares_[4].number));
    lines_[2] = new DottedLine(board, 2, bottomCentre(squares_[2].number), topCentre(squares_[6].number));
    // The last line runs up and to the right, from the top of step one's answer 1 at (277, 453) to
    // just below step two's 1 at (569, 359), showing that result being reused.
    lines_[3] = new DottedLine(board, 3, topCentre(squares_[5].number),
                               {squares_[7].number->geometry().center().x(), squares_[7].number->y() + kSquare + kBackdrop});

    play_button_ = makeButton(board, "play_button", tr("Play!!!"), QRect(480, 440, 180, 50),
                              arialFont(16, true));
    skip_button_ = makeButton(board, "skip_ommand", tr("Skip"), QRect(690, 590, 90, 34),
                              arialFont(12, true));
    // Skip sits near the right edge, so a longer caption grows it leftward and it stays on the
    // window.
    growLeftToCaption(skip_button_);

    // Everything except the title and Skip starts hidden; the squares and signs were already
    // hidden as they were made.
    for (QWidget* w : std::initializer_list<QWidget*>{
             instructions_description_, ok_button_, sample_problem_label_, solution_label_, label4_,
             first_step_button_, first_step_panel_, step_one_label_, label5_, second_step_button_,
             second_step_panel_, step_two_label_, play_button_})
        w->hide();
    // Raised so each line draws above the squares and panels it crosses.
    for (DottedLine* l : lines_) {
        l->hide();
        l->raise();
    }
    instructions_label_->show();
    skip_button_->show();

    connect(ok_button_, &QPushButton::clicked, this, &PuzzleTutorial::onContinue);
    connect(first_step_button_, &QPushButton::clicked, this, &PuzzleTutorial::onFirstStep);
    connect(second_step_button_, &QPushButton::clicked, this, &PuzzleTutorial::onSecondStep);
    connect(play_button_, &QPushButton::clicked, this, &PuzzleTutorial::onPlay);
    // Skip shares onPlay with Play, so skipping also marks the instructions as seen.
    connect(skip_button_, &QPushButton::clicked, this, &PuzzleTutorial::onPlay);

    // By keyboard: each button the lesson brings out takes the focus, so Enter goes on;
    // screen readers hear each line as it appears.
    for (QWidget* b : std::initializer_list<QWidget*>{ok_button_, first_step_button_, second_step_button_, play_button_})
        focusWhenShown(b);
    announceSentencesWhenShown(centralWidget());
    announce(instructions_label_, instructions_label_->text());
    skip_button_->setFocus();
    setKeyMap(KeyMap{}.note(QStringLiteral("Enter"), tr("the button the lesson shows: Continue, "
                                                                     "Show Me The First Step, Play!!!")));

    context.sounds.play(Cue::laser);
    // With 100 ms ticks, a stage's case n fires roughly n tenths of a second after its button was
    // pressed.
    timer_ = new QTimer(this);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &PuzzleTutorial::onTick);
    timer_->start();
}

void PuzzleTutorial::onTick() {
    // The introduction counter runs for the whole life of the timer. The other counters advance
    // only once their flag is set, so each stage starts from tick 0 when its button is pressed.
    introductionTick(introduction_ticks_++);
    if (sample_running_) sampleTick(sample_ticks_++);
    if (first_step_running_) firstStepTick(first_step_ticks_++);
    if (second_step_running_) secondStepTick(second_step_ticks_++);
}

void PuzzleTutorial::introductionTick(int t) {
    Sounds& sounds = context().sounds;
    // Tick 9, about one second in, brings the description; tick 39 brings the Continue button.
    if (t == 9) {
        sounds.play(Cue::laser);
        instructions_description_->show();
    } else if (t == 39) {
        sounds.play(Cue::laser);
        ok_button_->show();
    }
}

void PuzzleTutorial::sampleTick(int t) {
    Sounds& sounds = context().sounds;
    switch (t) {
    case 14:
        sounds.play(Cue::laser);
        sample_problem_label_->show();
        break;
    case 29:
    case 30:
    case 31:
        sounds.play(Cue::pop);
        // Ticks 29, 30 and 31 pop in the three given numbers in turn; t - 29 maps tick 30 to
        // squares_[1], the 3.
        squares_[static_cast<std::size_t>(t - 29)].setVisible(true);
        break;
    case 32:
        sounds.play(Cue::type);
        sample_equal_sign_->show();
        break;
    case 33:
        sounds.play(Cue::pop);
        answer_square_.setVisible(true);
        break;
    case 53:
        sounds.play(Cue::laser);
        solution_label_->show();
        break;
    case 68:
        sounds.play(Cue::laser);
        label4_->show();
        break;
    // The first-step button comes more than ten seconds after Continue, once the solution text has
    // been shown.
    case 104:
        sounds.play(Cue::laser);
        first_step_button_->show();
        break;
    default:
        break;
    }
}

// Recolours a square to show it is used: its number in ink on cyan, matching the board, with a
// grey backdrop instead of black. Step one uses red and step two magenta.
void PuzzleTutorial::markUsed(const Square& square, const QColor& ink) {
    setTextColour(square.number, ink);
    setFill(square.number, kCyan);
    setFill(square.background, kGray);  // the grey picture behind a used number
}

void PuzzleTutorial::firstStepTick(int t) {
    Sounds& sounds = context().sounds;
    switch (t) {
    case 14:
        sounds.play(Cue::laser);
        first_step_panel_->show();
        step_one_label_->show();
        break;
    // Each new step square appears in the same tick as the line from its source, and that source
    // is marked used.
    case 15:
        sounds.play(Cue::pop);
        squares_[3].setVisible(true);
        lines_[0]->show();
        markUsed(squares_[0], kRed);
        break;
    case 17:
        sounds.play(Cue::type);
        first_step_minus_sign_->show();
        break;
    case 19:
        sounds.play(Cue::pop);
        squares_[4].setVisible(true);
        lines_[1]->show();
        markUsed(squares_[1], kRed);
        break;
    case 21:
        sounds.play(Cue::type);
        first_step_equal_sign_->show();
        break;
    case 23:
        sounds.play(Cue::pop);
        squares_[5].setVisible(true);
        break;
    case 38:
        sounds.play(Cue::laser);
        label5_->show();
        break;
    case 58:
        sounds.play(Cue::laser);
        second_step_button_->show();
        second_step_button_->setFocus();
        break;
    default:
        break;
    }
}

void PuzzleTutorial::secondStepTick(int t) {
    Sounds& sounds = context().sounds;
    switch (t) {
    case 14:
        sounds.play(Cue::laser);
        second_step_panel_->show();
        step_two_label_->show();
        break;
    case 15:
        sounds.play(Cue::pop);
        squares_[6].setVisible(true);
        // The sample's 5 and step one's result 1 are the two operands of step two, and each is
        // marked as its copy appears.
        markUsed(squares_[2], kMagenta);
        lines_[2]->show();
        break;
    case 17:
        sounds.play(Cue::type);
        second_step_plus_sign_->show();
        break;
    case 19:
        sounds.play(Cue::pop);
        squares_[7].setVisible(true);
        markUsed(squares_[5], kMagenta);
        lines_[3]->show();
        break;
    case 21:
        sounds.play(Cue::type);
        second_step_equal_sign_->show();
        break;
    case 23:
        sounds.play(Cue::pop);
        second_step_answer_.setVisible(true);
        break;
    case 39:
        sounds.play(Cue::laser);
        play_button_->show();
        play_button_->setFocus();
        break;
    default:
        break;
    }
}

void PuzzleTutorial::onContinue() {
    context().sounds.play(Cue::click);
    sample_running_ = true;
    // The button is hidden so it cannot start the sample again; sample_running_ is never cleared.
    hideKeepingFocusOff(ok_button_);
}

void PuzzleTutorial::onFirstStep() {
    context().sounds.play(Cue::click);
    hideKeepingFocusOff(first_step_button_);
    // label4_ spans the width where label5_ appears at tick 38, so it is hidden first.
    label4_->hide();
    first_step_running_ = true;
}

void PuzzleTutorial::onSecondStep() {
    // label5_ lies inside the area second_step_panel_ covers at tick 14, so it goes before the
    // panel shows.
    label5_->hide();
    second_step_running_ = true;
    context().sounds.play(Cue::click);
    hideKeepingFocusOff(second_step_button_);
}

void PuzzleTutorial::onPlay() {
    ShellContext& c = context();
    c.sounds.play(Cue::click);
    c.state.puzzle_instructions_seen = true;
    // Stopping the timer halts every stage, so no later reveal or cue fires after leaving.
    timer_->stop();
    // From a Help menu: back to the screen underneath, whose game keeps its own level.
    if (c.current() == this && c.returnToScreenBehind()) return;
    // This is reached only when this lesson is not the current screen or there is no screen behind
    // it to return to; the game then starts at level 1 with 150 seconds.
    c.state.game_code = 1;
    c.state.trial_seconds = 150;
    // Without a game screen to open the lesson stays, rather than leaving no window.
    if (!c.open(ScreenId::game)) timer_->start();
}

void PuzzleTutorial::closeEvent(QCloseEvent* event) {
    // Stops the ticks so no cue plays from a closed window.
    timer_->stop();
    MainScreen::closeEvent(event);
}

} // namespace zentaro
