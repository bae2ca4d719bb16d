/*
 * Runs the Fendorra board. Six x/y columns show the output of a hidden rule, one y value is
 * replaced by "?", and five purple choices include the missing value. SideGameScreen drives the
 * problem cycle and calls the hooks here: resetProblem clears the board, drawProblem fills it from
 * a newly drawn FunctionProblem, reveal ticks pop the columns one at a time, and
 * showAnswerControls brings up the choices. A click or a digit key on a choice is then checked
 * against the problem's correct place. The widget arrays share one index scheme: squares 0–5 form
 * the x row, 6–11 the y row and 12–16 the choices, and choice place p (1 to 5) maps to index 11 +
 * p.
 */
#include "series_form.h"
#include "ui/boards/sidegame/side_game_widgets.h"

#include "play/flask_widget.h"
#include "ui/boards/functions/fendorra_glossary.h"
#include "games/functions/series_titles.h"
#include "ui/kit/accessibility.h"
#include "core/captions.h"
#include "ui/screens/shell_context.h"
#include "ui/screens/settings_menus.h"
#include "ui/kit/ui_helpers.h"
#include "ui/boards/sidegame/definitions_form.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

namespace zentaro {

namespace {

using functions::FunctionProblem;

// These are the fills and text colours of the x row, y row and choices. drawProblem gives the
// hidden y square white text on kYFill, and resetProblem turns it back to black.
const QColor kXFill(0, 190, 60);
const QColor kYFill(230, 30, 30);
const QColor kChoiceFill(150, 20, 190);
const QColor kChoiceText(255, 255, 0);
const QColor kBlackText(0, 0, 0);
const QColor kWhiteText(255, 255, 255);
const QColor kPanelYellow(255, 255, 120);
const QColor kPanelWhite(255, 255, 255);

// The board: six columns on top, the rule under them, the combat panel or the flask in the
// middle, the five choices below, the start button at the bottom right.
constexpr int kBoardWidth = 760;
constexpr int kBoardHeight = 560;
// Panel c starts at kPanelLeft0 + c * kPanelPitch. Column 5, for example, starts at 176 + 420 =
// 596, so its right edge at 662 lies inside the 760-wide board.
constexpr int kPanelLeft0 = 176;
constexpr int kPanelPitch = 84;
constexpr int kPanelTop = 44;
constexpr int kPanelWidth = 66;
constexpr int kPanelHeight = 108;
constexpr int kSquareWidth = 44;
constexpr int kSquareHeight = 40;
constexpr int kXTop = 52;
constexpr int kYTop = 102;
constexpr int kChoiceTop = 410;
constexpr int kChoiceLeft0 = 260;
constexpr int kChoicePitch = 76;
constexpr int kChoiceWidth = 56;
constexpr int kChoiceHeight = 44;

// The text is only marked for extraction here. buildControls translates it under the
// zentaro::SeriesForm context, which must match the context named here or the lookup finds
// nothing.
const char* const kDemoText = QT_TRANSLATE_NOOP(
    "zentaro::SeriesForm",
    "Do you see what the relationship is between x and y in the yellow panels?  Notice that for each value of x "
    "the y value in the square below it is twice as large.  That is, if x is two then y equals two times two or "
    "four.  In math, we write that as y =2x.  \n\nNow, look at the x value in the white panel.  Do you see what the "
    "corresponding value of y is?  It is two times x.  Therefore, click on the purple square with the value of two "
    "times x.  Happy gaming!\n");

// The Hint Delay items as this program words them.
// The last one, "No Hint"; the others are so many seconds, 5 apart.

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The style sheet sits on the label itself, and each call replaces the whole sheet. This is how
// resetProblem and drawProblem swap the hidden y square's text colour.
void setColours(QLabel* l, const QColor& text, const QColor& fill) {
    l->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px;").arg(text.name(), fill.name()));
}

// The selector names xy_back_shape so the rule does not cascade into child widgets. The fill is
// also stored as the "fill" property, so the current colour can be read back from the widget.
void setPanelColour(QFrame* f, const QColor& fill) {
    f->setStyleSheet(QStringLiteral("QFrame#xy_back_shape { background: %1; border: 2px solid rgb(120,90,0);"
                                    " border-radius: 8px; }")
                         .arg(fill.name()));
    f->setProperty("fill", fill);
}

// Maps a square index to its rectangle. Indices 0–11 go by column k % 6: 0–5 sit in the x row and
// 6–11 in the y row, each 11 pixels in from its panel. Indices 12–16 are the choices from left to
// right. For example, k = 8 is column 2 of the y row, with left = 176 + 168 + 11 = 355 and top
// 102. k = 14 is the third choice, with left 260 + 152 = 412 and top 410.
QRect squareRect(int k) {
    if (k < 12) {
        const int column = k % 6;
        const int left = kPanelLeft0 + kPanelPitch * column + 11;
        return QRect(left, k < 6 ? kXTop : kYTop, kSquareWidth, kSquareHeight);
    }
    return QRect(kChoiceLeft0 + kChoicePitch * (k - 12), kChoiceTop, kChoiceWidth, kChoiceHeight);
}

// Each back sits 2 pixels left of and 5 above its square.
QRect backgroundRect(const QRect& square) {
    // The back also extends 2 pixels to the right and 5 below the square, so a 44 by 40 square
    // gets a 48 by 50 back.
    return QRect(square.left() - 2, square.top() - 5, square.width() + 4, square.height() + 10);
}

} // namespace

// setupFor builds this geometry and passes it to the shared side-game code through
// SideGameSetup::flask.
FlaskGeometry fendorraFlaskGeometry() {
    // Squares at or above the neck line rest; the others shake. Nothing pops out of the flask.
    return sideFlaskGeometry(85, 3,
                             {{{140, 100}, {230, 100}, {320, 100}, {110, 125}, {200, 125}, {290, 125}, {380, 125},
                               {80, 150}, {260, 150}, {350, 150}}});
}

// This method is static so it can run in the member-initialiser list, before the SideGameScreen
// base exists. It reads only the AppState it is given.
SideGameSetup SeriesForm::setupFor(const AppState& s) {
    SideGameSetup setup;
    setup.program_name = QStringLiteral("Fendorra");  // a name, the same in every language
    setup.bonus = {22.0, 1.25};
    // The trial length depends on game_code, so it must run after withValidGameCode has corrected
    // that code.
    setup.trial_seconds = functions::trialSecondsFor(s.game_code);
    setup.combat = sideCombatOptions(5, 10);
    setup.combat_available = true;
    setup.flask = fendorraFlaskGeometry();
    // Without the flask to watch, the columns come twice as fast.
    setup.flask_step = s.flask_graphics_on ? 30 : 200;
    setup.fast_interval_ms = s.flask_graphics_on ? 100 : 50;
    setup.combat_well_done_end = QStringLiteral(" ");
    setup.buzz_only_after_reveal = true;
    setup.buzz_hides_skip = true;
    setup.board_size = QSize(kBoardWidth, kBoardHeight);
    return setup;
}

namespace {
// A game_code this program does not offer (a damaged log line) plays level one.
const AppState& withValidGameCode(AppState& s) {
    // This changes the shared state itself, not a copy. The constructor's later levelText call and
    // the Level menu's check marks therefore see the corrected code.
    if (!functions::isValidGameCode(s.game_code)) s.game_code = 1;
    return s;
}
} // namespace

// withValidGameCode runs inside the initialiser, before the base is built, because both setupFor
// and the base read game_code. The build steps then follow in order: placeSharedControls moves
// widgets the base created, buildMenus fills the menu bar, and finishLoad runs after every control
// and menu is in place.
SeriesForm::SeriesForm(ShellContext& context)
    : SideGameScreen(context, "series_form", setupFor(withValidGameCode(context.state)), *this) {
    buildControls();
    placeSharedControls();
    buildMenus();
    // A longer name in another language shrinks to fit; the blanks after it are the caption's own.
    const QString level = qs(functions::levelText(context.state.game_code));
    setFittedText(status_bar_.game_level_label, level.trimmed());
    status_bar_.game_level_label->setText(level);
    finishLoad();
}

void SeriesForm::buildControls() {
    QWidget* b = board();
    // Six panels sit behind the columns. Mouse events pass through them, and they stay hidden
    // until showColumn reveals their column.
    for (int c = 0; c < 6; ++c) {
        auto* panel = new QFrame(b);
        panel->setObjectName("xy_back_shape");
        panel->setProperty("index", c);
        panel->setGeometry(kPanelLeft0 + kPanelPitch * c, kPanelTop, kPanelWidth, kPanelHeight);
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleSilent(panel);
        setPanelColour(panel, kPanelYellow);
        panel->hide();
        xy_back_shape[static_cast<std::size_t>(c)] = panel;
    }
    // Builds seventeen squares, each with a dark plate behind it. Only the choices (k from 12) get
    // click handlers; the x and y squares are for display only.
    for (int k = 0; k < 17; ++k) {
        const QRect r = squareRect(k);
        auto* bg = new QLabel(b);
        bg->setObjectName("puzzle_square_background");
        bg->setProperty("index", k);
        bg->setGeometry(backgroundRect(r));
        bg->setPixmap(side_pictures::plate(bg->size(), QColor(20, 20, 40)));
        bg->setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleSilent(bg);
        bg->hide();
        puzzle_square_background[static_cast<std::size_t>(k)] = bg;
        auto* sq = new ClickLabel(b);
        sq->setObjectName("puzzle_square");
        sq->setProperty("index", k);
        sq->setGeometry(r);
        sq->setAlignment(Qt::AlignCenter);
        sq->setFont(arialFont(k < 12 ? 16 : 18, true));
        if (k < 6) setColours(sq, kBlackText, kXFill);
        else if (k < 12) setColours(sq, kBlackText, kYFill);
        else setColours(sq, kChoiceText, kChoiceFill);
        sq->hide();
        puzzle_square[static_cast<std::size_t>(k)] = sq;
        if (k < 12) continue;
        connect(sq, &ClickLabel::clicked, this, [this, k] { onSquareClicked(k); });
        // On press, the yellow frame is drawn only over a choice whose pointer is the hand,
        // meaning one that setAnswersClickable has enabled. The frame takes the back's width and
        // the square's height, offset one pixel right of the back.
        connect(sq, &ClickLabel::pressed, this, [this, k] {
            const QLabel* s = puzzle_square[static_cast<std::size_t>(k)];
            if (pointerOf(s) != Pointer::hand) return;
            const QLabel* back = puzzle_square_background[static_cast<std::size_t>(k)];
            puzzle_square_yellow->setGeometry(back->x() + 1, s->y(), back->width(), s->height());
            puzzle_square_yellow->show();
            puzzle_square_yellow->raise();
        });
        // Leaving the square removes the highlight whether or not it was clicked.
        connect(sq, &ClickLabel::leftArea, this, [this] { puzzle_square_yellow->hide(); });
    }
    // The crosses are indexed by place 1 to 5, so element 0 of Big_red_X is never set or read
    // here.
    for (int place = 1; place <= 5; ++place) {
        const QRect r = squareRect(11 + place);
        auto* x = new QLabel(b);
        x->setObjectName("Big_red_X");
        x->setProperty("index", place);
        x->setGeometry(r.left(), r.top() - 4, r.width(), r.height() + 8);
        x->setPixmap(side_pictures::redCross(x->size()));
        x->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The choice's name says it was wrong.
        setAccessibleSilent(x);
        x->hide();
        Big_red_X[static_cast<std::size_t>(place)] = x;
    }
    // The accessible name is computed on demand through choiceName, so it reflects the current
    // value and the red cross. The key tip shows the digit that addAnswerKeys maps to the same
    // place.
    for (int place = 1; place <= 5; ++place) {
        choice(place)->makeControl([this, place] { return choiceName(place); });
        setKeyTip(choice(place), QString::number(place));
    }

    const QFont sign = arialFont(18, true);
    X_label = makeLabel(b, "X_label", tr("x ="), QRect(96, kXTop, 70, kSquareHeight), sign, kBlackText,
                        Qt::AlignRight | Qt::AlignVCenter);
    Y_label = makeLabel(b, "Y_label", tr("y ="), QRect(96, kYTop, 70, kSquareHeight), sign, kBlackText,
                        Qt::AlignRight | Qt::AlignVCenter);
    // The ? square and the = sign sit left of the choices, so the row reads "? = choices" at
    // kChoiceTop.
    const QRect qRect(150, kChoiceTop, kChoiceWidth, kChoiceHeight);
    Q_background_image = new QLabel(b);
    Q_background_image->setObjectName("Q_background_image");
    Q_background_image->setGeometry(backgroundRect(qRect));
    Q_background_image->setPixmap(side_pictures::plate(Q_background_image->size(), QColor(20, 20, 40)));
    Q_label = makeLabel(b, "Q_label", QStringLiteral("?"), qRect, arialFont(18, true), kWhiteText, Qt::AlignCenter);
    setColours(Q_label, kWhiteText, kPanelWhite.darker(180));
    equal_sign_label = makeLabel(b, "equal_sign_label", QStringLiteral("="), QRect(210, kChoiceTop, 44, kChoiceHeight),
                                 arialFont(24, true), kBlackText, Qt::AlignCenter);
    formula_label = makeLabel(b, "formula_label", QString(), QRect(100, 154, 640, 22), arialFont(12, true),
                              QColor(0, 0, 150), Qt::AlignCenter);
    for (QWidget* w : std::initializer_list<QWidget*>{X_label, Y_label, Q_background_image, Q_label, equal_sign_label,
                                                      formula_label})
        w->hide();
    // The squares' names say "x =", "y for x =" and which y is hidden; the signs stay silent.
    for (QWidget* w : std::initializer_list<QWidget*>{X_label, Y_label, Q_background_image, Q_label, equal_sign_label})
        setAccessibleSilent(w);

    // Only showAnswerControls shows this box, and only on a demo problem; resetProblem and a
    // correct click hide it.
    initial_instructions_textbox = new QTextEdit(b);
    initial_instructions_textbox->setObjectName("initial_instructions_textbox");
    initial_instructions_textbox->setGeometry(20, 184, 560, 206);
    initial_instructions_textbox->setReadOnly(true);
    initial_instructions_textbox->setFont(arialFont(12));
    initial_instructions_textbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    initial_instructions_textbox->setStyleSheet(QStringLiteral("background: rgb(255,255,225);"));
    initial_instructions_textbox->setPlainText(QCoreApplication::translate("zentaro::SeriesForm", kDemoText));
    initial_instructions_textbox->setAccessibleName(tr("instructions"));
    initial_instructions_textbox->hide();

    // puzzle_square_yellow is the press highlight for picks. puzzle_square_yellow_combat frames
    // the right answer in showRightAnswer.
    const AnswerFrames frames = makeAnswerFrames(b);
    puzzle_square_yellow = frames.pick;
    puzzle_square_yellow_combat = frames.combat;
}

void SeriesForm::placeSharedControls() {
    // The combat flag is read once here, so correct_image keeps the position chosen at
    // construction: y = 300 in combat, below the combat panel, and y = 190 otherwise.
    const bool combat = context().state.combat_game;
    controller().flaskWidget()->move(39, 168);
    // The combat panel sits between the columns and the choices.
    combat_panel_.q_player_label->move(132, 175);
    combat_panel_.p_player_label->move(391, 175);
    combat_panel_.q_player_score_label->move(132, 221);
    combat_panel_.p_player_score_label->move(391, 221);
    combat_panel_.q_player_border_shape->move(126, 169);
    combat_panel_.p_player_border_shape->move(385, 169);
    correct_image->setGeometry(620, combat ? 300 : 190, 90, 90);
    // The start button at the bottom right, under the choices.
    const QPoint start(600, 466);
    start_button_.moveTo(start);
    // A wider status bar: the level text of a function group is long.
    const int top = kBoardHeight - 30;
    const std::pair<QLabel*, std::pair<int, int>> places[] = {
        {status_bar_.game_level_label, {6, 150}},   {status_bar_.Problem_number_label, {160, 124}}, {status_bar_.average_score_label, {288, 146}},
        {status_bar_.time_bonus, {438, 110}},       {status_bar_.score_label, {550, 84}},           {status_bar_.total_game_score_label, {636, 122}}};
    for (const auto& [label, place] : places) label->setGeometry(place.first, top, place.second, 26);
    // The start button and the game-over panel lie above everything else.
    start_button_.raise();
    // chalk_board is raised after the start button, so the game-over panel covers the button where
    // they overlap.
    chalk_board->raise();
}

void SeriesForm::buildMenus() {
    AppState& s = context().state;
    QMenu* level = menuBar()->addMenu(tr("&Level"));
    level->setObjectName("level_menu");
    struct Sub {
        const char* title;
        const char* name;
        int count;
        std::string (*caption)(int);
        int (*code)(int);
        QAction** items;
    };
    // Each submenu turns its item index into a game_code: game levels are 1 to 20, single
    // functions are -1 to -20, and groups are -21 to -26 (group item 0 gives -21, item 5 gives
    // -26). A triggered item stores the code, not the index. The item whose code equals the
    // current game_code starts checked.
    const Sub subs[] = {
        {QT_TR_NOOP("&Fendorra Game"), "level_item", 20, functions::levelMenuCaption, [](int i) { return i + 1; }, level_items.data()},
        {QT_TR_NOOP("&Individual Function Practice"), "function_item", 20, functions::functionMenuCaption,
         [](int i) { return -(i + 1); }, function_items.data()},
        {QT_TR_NOOP("Function &Group Practice"), "group_item", 6, functions::groupMenuCaption, [](int i) { return -(i + 21); },
         group_items.data()},
    };
    for (const Sub& sub : subs) {
        QMenu* m = level->addMenu(tr(sub.title));
        for (int i = 0; i < sub.count; ++i) {
            const int code = sub.code(i);
            QAction* a = m->addAction(QString::fromUtf8(sub.caption(i).c_str()));
            a->setObjectName(sub.name);
            a->setProperty("index", i);
            a->setCheckable(true);
            a->setChecked(code == s.game_code);
            sub.items[i] = a;
            // reopen takes no argument, so the new code reaches it only through context().state,
            // which must be written first.
            connect(a, &QAction::triggered, this, [this, code] {
                context().state.game_code = code;
                reopen();
            });
        }
    }

    // The help captions use the same "Glossary" context as the book's title. Each number must be a
    // topic key of fendorraGlossary.
    menus_.build(*this, SideHelp{.book = &fendorraGlossary(),
                                 .help = {{QT_TRANSLATE_NOOP("Glossary", "Instructions"), 16},
                                          {QT_TRANSLATE_NOOP("Glossary", "Scoring"), 17},
                                          {QT_TRANSLATE_NOOP("Glossary", "Combat! Game Instructions"), 21},
                                          {QT_TRANSLATE_NOOP("Glossary", "Why Play?"), 18},
                                          {QT_TRANSLATE_NOOP("Glossary", "Game Tips and Strategies"), 20}},
                                 .glossary = {{QT_TRANSLATE_NOOP("Glossary", "Factors"), 7},
                                              {QT_TRANSLATE_NOOP("Glossary", "Integers"), 24},
                                              {QT_TRANSLATE_NOOP("Glossary", "Largest Factor Besides Itself"), 25},
                                              {QT_TRANSLATE_NOOP("Glossary", "Largest Prime Not Bigger Than x"), 23},
                                              {QT_TRANSLATE_NOOP("Glossary", "Number Bases"), 22},
                                              {QT_TRANSLATE_NOOP("Glossary", "Prime Numbers"), 12},
                                              {QT_TRANSLATE_NOOP("Glossary", "Remainders"), 14}},
                                 .hint_delay_menu = true});
    // The Hint Delay items (a new delay starts a fresh game) as this program words them.
    for (int i = 0; i < kHintDelayItems; ++i)
        menus_.settings()->hint_delay_items[static_cast<std::size_t>(i)]->setText(
            i + 1 < kHintDelayItems ? tr("%1 Seconds").arg(5 * (i + 1)) : tr("No Hint"));
}

// Builds the window title from the level text and then either both combat players or the player's
// first name. A fixed run of blanks (14 or 26) comes before the game type name.
QString SeriesForm::screenTitle() const {
    const AppState& s = context().state;
    const QString head = QStringLiteral("Fendorra -") + qs(functions::levelText(s.game_code));
    if (s.combat_game)
        return head + tr(" Players P and Q Playing") + QString(14, QLatin1Char(' ')) + gameTypeName(s);
    return head + tr("%1 Playing").arg(qs(s.player_first_name)) + QString(26, QLatin1Char(' ')) + gameTypeName(s);
}

// Undoes what drawProblem and the reveal left behind. Squares and backs are hidden, with fresh
// plates on the backs; y squares go back to black text; panels go back to yellow; and every sign,
// frame and red cross is hidden.
void SeriesForm::resetProblem() {
    for (int k = 0; k < 17; ++k) {
        puzzle_square[static_cast<std::size_t>(k)]->hide();
        QLabel* bg = puzzle_square_background[static_cast<std::size_t>(k)];
        bg->hide();
        bg->setPixmap(side_pictures::plate(bg->size(), QColor(20, 20, 40)));
    }
    for (int k = 6; k < 12; ++k) setColours(puzzle_square[static_cast<std::size_t>(k)], kBlackText, kYFill);
    for (QFrame* panel : xy_back_shape) {
        panel->hide();
        setPanelColour(panel, kPanelYellow);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{X_label, Y_label, Q_label, Q_background_image, equal_sign_label,
                                                      formula_label, puzzle_square_yellow, puzzle_square_yellow_combat})
        w->hide();
    for (int place = 1; place <= 5; ++place) Big_red_X[static_cast<std::size_t>(place)]->hide();
    // Until the reveal ends the choices cannot be picked, whatever the last problem left.
    setAnswersClickable(false);
    // The explanation belongs to the first problem only, even when that one was skipped.
    initial_instructions_textbox->hide();
}

void SeriesForm::drawProblem() {
    AppState& s = context().state;
    // The generator is reseeded from now() before every draw.
    context().random.seed(seedFromSeconds(now()));
    // The demonstration waits for the player's first one-player game.
    problem_ = functions::drawFunctionProblem(s.game_code, s.first_problem_demo && !isCombat(), context().random);
    const FunctionProblem& p = *problem_;
    // Values run to four digits (3x² at x = 21 is 1323): a wide one gets a smaller font.
    for (int c = 0; c < 6; ++c) {
        setFittedText(puzzle_square[static_cast<std::size_t>(c)], qs(plainForm(p.x[static_cast<std::size_t>(c)])), 2);
        setFittedText(puzzle_square[static_cast<std::size_t>(6 + c)], qs(plainForm(p.y[static_cast<std::size_t>(c)])), 2);
    }
    // hidden_column counts from 1. For example, hidden_column 3 puts "?" over y square 8 and turns
    // panel 2 white. The real y value was just written to that square and is overwritten here, so
    // it does not show until showRule.
    const int hidden = p.hidden_column - 1;
    QLabel* q = puzzle_square[static_cast<std::size_t>(6 + hidden)];
    setFittedText(q, QStringLiteral("?"), 2);
    setColours(q, kWhiteText, kYFill);
    setPanelColour(xy_back_shape[static_cast<std::size_t>(hidden)], kPanelWhite);
    // Choice values go in place order, and the problem's correct_place says which one holds the
    // hidden y.
    for (int place = 1; place <= 5; ++place)
        setFittedText(choice(place), qs(plainForm(p.choice_values[static_cast<std::size_t>(place - 1)])), 2);
    // nameSquares runs after the texts are set, because the accessible names are read from each
    // square's current text.
    nameSquares();
}

void SeriesForm::startReveal() {
    // The squares go home; the presentation itself never pops one.
    startFlask(0);
}

// The hint is offered only once. The method returns early while no problem is drawn, the clock is
// stopped, the problem is closed, or formula_label is already showing (a hint, or the rule after
// an answer). Once hintOfferDue approves the time since the choices became answerable against
// hint_delay, the hint text is shown, beeped and spoken.
void SeriesForm::beforeRevealStep() {
    const SideGame& g = game();
    if (!problem_ || !g.clockRunning() || !g.problemOpen() || formula_label->isVisibleTo(this)) return;
    if (!hintOfferDue(sinceAnswerable(), context().state.hint_delay)) return;
    beep();
    formula_label->setText(qs(problem_->hint_text));
    formula_label->show();
    formula_label->raise();
    controller().say(formula_label->text());
}

// Each tick shakes the flask, but a column appears only on ticks whose shake_seed is a multiple of
// 3. squares_popped counts the columns shown, and the sixth column ends the reveal.
void SeriesForm::revealTick() {
    RevealState& g = revealState();
    controller().shakeFlask();
    if (g.shake_seed % 3 != 0) return;
    showColumn(g.squares_popped);
    ++g.squares_popped;
    // The columns sound whatever the sound setting.
    controller().cueAlways(Cue::pop);
    if (g.squares_popped >= 6) finishReveal();
}

// An index outside 0 to 5 does nothing. Each back is raised before its square so the square stays
// above it. The panel is then put under the x back, so it sits behind all four widgets of its
// column.
void SeriesForm::showColumn(int c) {
    if (c < 0 || c >= 6) return;
    QFrame* panel = xy_back_shape[static_cast<std::size_t>(c)];
    panel->show();
    for (int k : {c, 6 + c}) {
        QLabel* bg = puzzle_square_background[static_cast<std::size_t>(k)];
        QLabel* sq = puzzle_square[static_cast<std::size_t>(k)];
        bg->show();
        sq->show();
        bg->raise();
        sq->raise();
    }
    panel->stackUnder(puzzle_square_background[static_cast<std::size_t>(c)]);
    X_label->show();
    Y_label->show();
}

// The demo flag is cleared on the first one-player problem whether or not the text is shown, so
// the explanation is offered at most once.
void SeriesForm::showAnswerControls() {
    AppState& s = context().state;
    // In combat the explanation would cover the combat panel and "Skip Problem".
    if (s.first_problem_demo && !isCombat()) {
        s.first_problem_demo = false;
        // The explanation speaks of y = 2x: it only goes with a problem of that rule (a new
        // player who chose another level first gets that level's first problem without it).
        if (problem_ && problem_->family == 1) {
            initial_instructions_textbox->show();
            initial_instructions_textbox->raise();
        }
    }
    instruction_label->setText(tr("Please click on the correct answer from the purple squares below."));
    controller().cueAlways(Cue::laser);
    for (int place = 1; place <= 5; ++place) {
        puzzle_square_background[static_cast<std::size_t>(11 + place)]->show();
        choice(place)->show();
        choice(place)->raise();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{equal_sign_label, Q_background_image, Q_label}) {
        w->show();
        w->raise();
    }
}

// The pointer shape is the switch that the click and press handlers test. The hand enables a
// choice; with no_drop, a click only beeps and the press highlight stays off.
void SeriesForm::setAnswersClickable(bool on) {
    for (int place = 1; place <= 5; ++place)
        setPointer(choice(place), on ? Pointer::hand : Pointer::no_drop);
}

// hidden_column counts from 1, so index 5 + hidden_column is the y square holding "?"; hidden
// column 3 gives index 8.
void SeriesForm::showRule() {
    if (!problem_) return;
    // The hidden y is written into the table, beside the rule that makes it.
    setFittedText(puzzle_square[static_cast<std::size_t>(5 + problem_->hidden_column)],
                  qs(plainForm(problem_->correct_answer)), 2);
    formula_label->setText(qs(problem_->formula_text));
    formula_label->show();
    formula_label->raise();
}

// Hides every other choice along with its back and red cross. A kept_choice outside 1 to 5 leaves
// no choice shown.
void SeriesForm::hideChoicesExcept(int kept_choice) {
    for (int place = 1; place <= 5; ++place) {
        if (place == kept_choice) continue;
        choice(place)->hide();
        puzzle_square_background[static_cast<std::size_t>(11 + place)]->hide();
        Big_red_X[static_cast<std::size_t>(place)]->hide();
    }
}

// Only indices 12 to 16 are choices; any other index is ignored. A click on a choice without the
// hand pointer, or when no problem is open and timed, just beeps.
void SeriesForm::onSquareClicked(int k) {
    if (k < 12 || k > 16) return;
    const int place = k - 11;
    ClickLabel* sq = choice(place);
    const SideGame& g = game();
    puzzle_square_yellow->hide();
    if (pointerOf(sq) != Pointer::hand || !problem_ || !g.clockRunning() || !g.problemOpen()) {
        beep();
        return;
    }
    puzzle_square_yellow->hide();
    controller().cue(Cue::click);
    // A wrong pick costs the penalty and shows the red cross on that place. In combat, the place
    // is kept in last_wrong_choice_ for showRightAnswer, and the turn is passed on through
    // combatFlow().miss().
    if (place != problem_->correct_place) {
        wrongAnswerPenalty();
        controller().cue(Cue::error);
        QLabel* x = Big_red_X[static_cast<std::size_t>(place)];
        x->show();
        x->raise();
        // The squares are renamed after the cross is shown, so this choice's name now ends in ",
        // wrong".
        nameSquares();
        controller().say(isCombat() ? choiceName(place) : choiceName(place) + QStringLiteral(". ") + status_bar_.score_label->text());
        if (isCombat()) {
            last_wrong_choice_ = place;
            combatFlow().miss();
        }
        return;
    }
    // A right pick replaces the x = and y = signs with the rule. The choices are disabled before
    // the scoring step, so a further click fails the pointer check.
    X_label->hide();
    Y_label->hide();
    showRule();
    initial_instructions_textbox->hide();
    setAnswersClickable(false);
    if (isCombat()) {
        combatFlow().right();
    } else {
        showTotalLabel();
        markSolved();
    }
    // Only the picked choice stays visible, and on this path it is the right one.
    hideChoicesExcept(place);
    controller().cue(Cue::tada);
}

// Shows the right answer for reasons other than a correct pick. After a wrong answer, the wrong
// choice is kept and the right one is shown beside it; for any other reason, only the right one
// stays. The combat frame is drawn 3 pixels outside the right choice's back.
void SeriesForm::showRightAnswer(ShowReason reason) {
    if (!problem_) return;
    combat_panel_.skip_problem_command->hide();
    // After a wrong second answer the clicked choice stays beside the right one.
    hideChoicesExcept(reason == ShowReason::wrong_answer ? last_wrong_choice_ : problem_->correct_place);
    const int right = problem_->correct_place;
    choice(right)->show();
    puzzle_square_background[static_cast<std::size_t>(11 + right)]->show();
    puzzle_square_yellow_combat->setGeometry(
        puzzle_square_background[static_cast<std::size_t>(11 + right)]->geometry().adjusted(-3, -3, 3, 3));
    puzzle_square_yellow_combat->show();
    puzzle_square_yellow_combat->raise();
    beep();
    showRule();
}

void SeriesForm::hideAnswerControls() {
    correct_image->hide();
    formula_label->hide();
}

// Acts on tick 40 only: the game-over panel is hidden, and correct_image and the last text in
// formula_label are shown instead.
void SeriesForm::gameOverTick(int ticks) {
    if (ticks != 40) return;
    chalk_board->hide();
    correct_image->show();
    correct_image->raise();
    formula_label->show();
}

// Reads values back from the squares' text, so it must run after drawProblem or any other change
// to a square. The hidden y is named as hidden while its text is "?".
void SeriesForm::nameSquares() {
    for (int c = 0; c < 6; ++c) {
        const QString x = puzzle_square[static_cast<std::size_t>(c)]->text();
        const QString y = puzzle_square[static_cast<std::size_t>(6 + c)]->text();
        puzzle_square[static_cast<std::size_t>(c)]->setAccessibleName(tr("x = %1").arg(x));
        puzzle_square[static_cast<std::size_t>(6 + c)]->setAccessibleName(
            y == QLatin1String("?") ? tr("y for x = %1, hidden").arg(x) : tr("y for x = %1: %2").arg(x, y));
    }
    for (int place = 1; place <= 5; ++place) choice(place)->refreshAccessibleName();
}

// isVisibleTo(this) tests visibility within the form, so "wrong" is added as soon as the cross is
// shown, even before the window is on screen.
QString SeriesForm::choiceName(int place) const {
    const QString value = choice(place)->text();
    if (Big_red_X[static_cast<std::size_t>(place)]->isVisibleTo(this)) return tr("choice %1 of 5: %2, wrong").arg(place).arg(value);
    return tr("choice %1 of 5: %2").arg(place).arg(value);
}

// Keys 1 to 5 pick a choice by place; key 3, for example, picks the third purple square from the
// left.
void SeriesForm::addAnswerKeys(InputTable& keys) {
    keys.add(QStringLiteral("1-5"), tr("picks the purple square by its place, left to right"),
             KeyMap::isDigit, [this](const QKeyEvent& e) { pickAnswer(KeyMap::digitOf(e)); });
}

// This text is read out when a problem opens. It holds the six y names, each with a trailing
// comma, then the demo text and the instruction when they are visible, and in combat both players'
// instructions, all joined by spaces.
QString SeriesForm::problemAnnouncement() const {
    QStringList told;
    for (int c = 0; c < 6; ++c) told << puzzle_square[static_cast<std::size_t>(6 + c)]->accessibleName() + QLatin1Char(',');
    if (initial_instructions_textbox->isVisibleTo(this)) told << initial_instructions_textbox->toPlainText().simplified();
    if (instruction_label->isVisibleTo(this)) told << instruction_label->text();
    if (isCombat()) told << combat_panel_.q_combat_instructions_label->text().trimmed() << combat_panel_.p_combat_instructions_label->text().trimmed();
    return told.join(QLatin1Char(' '));
}

QString SeriesForm::solvedAnnouncement() const {
    return formula_label->isVisibleTo(this) ? formula_label->text() : QString();
}

QList<QWidget*> SeriesForm::answerControls() const {
    QList<QWidget*> list;
    for (int place = 1; place <= 5; ++place) list << choice(place);
    return list;
}

QList<QWidget*> SeriesForm::readingBefore() const { return {initial_instructions_textbox}; }

// Returns false only for a number outside 1 to 5; a hidden choice still returns true but does
// nothing. A visible choice gets focus and is pressed through SideGameKeys::press rather than by
// calling onSquareClicked directly.
bool SeriesForm::pickAnswer(int n) {
    if (n < 1 || n > 5) return false;
    ClickLabel* sq = choice(n);
    // Only a choice a player can see can be picked, as only that can be clicked.
    if (!sq->isVisibleTo(this)) return true;
    sq->setFocus(Qt::TabFocusReason);
    SideGameKeys::press(sq);
    return true;
}

} // namespace zentaro
