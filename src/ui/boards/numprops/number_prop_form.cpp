/*
 * Runs the number-properties screen over game codes -1 to 7 in three answer modes: six property
 * check boxes for a shown number, five purple choice squares, or a typed answer. setupFor fixes
 * bonus, clock, combat and flask, but only after withValidLevel has forced a known level; the
 * constructor then builds controls and menus and loads the riddle table. The hooks resetProblem,
 * drawProblem, startReveal, revealTick and showAnswerControls take each problem through its steps
 * and all share problem_. Picks arrive in onPropertyClicked, onSquareClicked or judgeTypedAnswer
 * and end in markSolved, a penalty, or the combat flow's right or miss.
 */
#include "number_prop_form.h"

#include "play/flask_widget.h"
#include "ui/boards/numprops/tovanix_glossary.h"
#include "games/numprops/why_wrong.h"
#include "ui/kit/accessibility.h"
#include "core/captions.h"
#include "ui/kit/pictures.h"
#include "ui/screens/shell_context.h"
#include "ui/kit/ui_helpers.h"
#include "ui/boards/sidegame/definitions_form.h"

#include <QAction>
#include <QLineEdit>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include <set>

namespace zentaro {

namespace {

// Combat is played on levels 4, 6, 8 and 9 only.
bool combatLevel(int game_code) { return game_code == 2 || game_code == 4 || game_code == 6 || game_code == 7; }



// The marker only registers the text for translation; it is translated where it is shown, with the
// same context string.
const char* const kLevelOneDefinitions = QT_TRANSLATE_NOOP(
    "zentaro::NumberPropForm",
    "Even numbers are numbers that can be evenly divided by the number two.\n"
    "e.g. 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, etc.\n"
    "\n"
    "Odd numbers are numbers that aren't even.\n"
    "\n"
    "Prime numbers are counting numbers that have exactly two factors (divisors).  \n"
    "e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67,etc.\n"
    "\n"
    "Composite numbers are counting numbers with more than two factors.\n"
    "e.g. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30,  etc.\n");

// Shared by every screen built in the run; while it is unset, an empty path goes to the riddle
// loader.
std::optional<std::filesystem::path> g_riddle_folder;
// Riddle files whose damaged lines the player has been told of in this run.
std::set<std::filesystem::path> g_damage_told;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Every text box starts read-only and hidden, with no horizontal scroll bar and a pale yellow
// fill.
QTextEdit* makeTextBox(QWidget* parent, const char* name, const QRect& r, int points) {
    auto* t = new QTextEdit(parent);
    t->setObjectName(name);
    t->setGeometry(r);
    t->setReadOnly(true);
    t->setFont(arialFont(points));
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setStyleSheet(QStringLiteral("background: rgb(255,255,225);"));
    t->hide();
    return t;
}

} // namespace

FlaskGeometry tovanixFlaskGeometry() {
    // Rows on a grid of the step 53: every rise out of the lower rows that reaches the
    // neck line lands inside the neck window (lefts 229, 282, 335).
    FlaskGeometry g = sideFlaskGeometry(50, 2,
                                        {{{229, 97}, {282, 97}, {176, 97}, {335, 97}, {123, 150}, {176, 150},
                                          {229, 150}, {282, 150}, {335, 150}, {229, 203}}});
    // The flask has 4 seconds on every level of this screen.
    g.time_limit_seconds = 4.0;
    return g;
}

// Kept for every later screen; the constructor reads it when loading riddles.
void NumberPropForm::setRiddleFallbackFolder(std::optional<std::filesystem::path> folder) {
    g_riddle_folder = std::move(folder);
}

void NumberPropForm::setWideningPauseMs(int ms) { RiddlePanel::setPauseMs(ms); }

SideGameSetup NumberPropForm::setupFor(const AppState& s) {
    SideGameSetup setup;
    setup.program_name = QStringLiteral("Tovanix");  // a name, the same in every language
    const int code = s.game_code;
    // Bonus pairs by game code: codes up to 0 get {25, 1.25}, code 7 gets {60, 0.45}, and the rest
    // {22, 1.25}. The same split at 0 gives a 30 or 120 second trial.
    if (code <= 0) setup.bonus = {25.0, 1.25};
    else if (code == 7) setup.bonus = {60.0, 0.45};
    else setup.bonus = {22.0, 1.25};
    setup.trial_seconds = code <= 0 ? 30 : 120;
    setup.combat = code == 7 ? sideCombatOptions(8, 15) : sideCombatOptions(5, 10);
    setup.combat_available = combatLevel(code);
    setup.combat_refused_title = tr("Please select an appropriate level for the Combat! game.");
    setup.combat_refused_text = tr(
        "The Two-Player Combat! Game is only available on levels 4, 6, 8, and 9.\rPlease select one of these levels "
        "from the Level Menu and then select Combat! game if you would like to play the Combat! game.");
    setup.flask = tovanixFlaskGeometry();
    // Matches the grid step of 53 that tovanixFlaskGeometry's positions are laid on.
    setup.flask_step = 53;
    return setup;
}

namespace {
// Only game_codes -1..7 reach this screen; anything else (a damaged log line) plays level one,
// with level one's clock and bonus: the level is set before its constants are read.
const AppState& withValidLevel(AppState& s) {
    // Unknown codes are rewritten in the shared state itself, so the menu, the title and level_
    // all see -1 afterwards.
    if (!propertiesLevelForGameCode(s.game_code)) s.game_code = -1;
    return s;
}
} // namespace

// The base is built first from setupFor(withValidLevel(...)), so the game code is already valid by
// the time level_ is initialised from it.
NumberPropForm::NumberPropForm(ShellContext& context)
    : SideGameScreen(context, "number_prop_form", setupFor(withValidLevel(context.state)), *this),
      level_(propertiesLevelForGameCode(context.state.game_code)) {
    // Combat is only played on its levels; a restored or stale choice falls back.
    if (context.state.combat_game && !combatLevel(context.state.game_code)) chooseGameKind(context.state, GameKind::ten_problem);
    buildControls();
    buildMenus();
    status_bar_.game_level_label->setText(tr("Level %1").arg(qs(signSlot(level()))));

    // With no folder set, value_or passes an empty path; riddles_.loaded and riddles_.message then
    // report how loading went.
    riddles_ = loadRiddleTableWithFallback(g_riddle_folder.value_or(std::filesystem::path{}), context.language);
    riddles_missing_ = riddleLevel() && !riddles_.loaded;
    finishLoad();
    std::error_code ec;
    // absolute can fail, so every use of shown checks ec and falls back to the path as loaded.
    const std::filesystem::path shown = std::filesystem::absolute(riddles_.path, ec);
    // insert's second is true only the first time a path is added, so each damaged file is
    // reported once per run, even when the screen is built again.
    if (riddleLevel() && riddles_.loaded && riddles_.table.skipped_lines > 0 &&
        g_damage_told.insert(ec ? riddles_.path : shown).second) {
        // Said once, on the first riddle level played; the game goes on with the lines it could read.
        const int n = riddles_.table.skipped_lines;
        context.dialogs.message(
            Dialogs::Icon::information, tr("Riddle file"),
            tr("%n line(s) of the riddle file \"%1\" could not be read and are left out.  The game goes on with the "
               "other %2 riddles.\n(%3)",
               nullptr, n)
                .arg(qs(std::string(kRiddleFileName)), QString::number(riddles_.table.size()),
                     QString::fromStdString((ec ? riddles_.path : shown).string())));
    }
    if (riddles_missing_) {
        // The riddle levels cannot start without their file; the other levels still play.
        start_button_.hide();
        say(tr("%1  Please choose level one or two from the Level menu.").arg(qs(riddles_.message)));
        context.dialogs.message(Dialogs::Icon::exclamation, tr("Riddles missing"), qs(riddles_.message));
    }
}

void NumberPropForm::buildControls() {
    QWidget* b = board();
    squares_ = new ChoiceSquares(b, this);
    // The riddle panel is handed the cube and its back directly; revealTick later asks it to widen
    // them with the riddle text.
    riddle_panel_.attach(squares_->puzzle_square[0], squares_->puzzle_square_background[0]);
    connect(squares_, &ChoiceSquares::squareClicked, this, &NumberPropForm::onSquareClicked);

    boxes_ = new PropertyBoxes(b, this);
    connect(boxes_, &PropertyBoxes::boxClicked, this, &NumberPropForm::onPropertyClicked);
    instruction_two_label = makeLabel(b, "instruction_two_label",
                                      tr("Click on ALL of the number properties below that apply to the "
                                         "number in the cube."),
                                      QRect(14, 6, 652, 34), arialFont(12, true), QColor(120, 0, 0), Qt::AlignCenter);
    instruction_two_label->setWordWrap(true);
    instruction_two_label->hide();
    definitions_textbox = makeTextBox(b, "definitions_textbox", QRect(22, 118, 360, 266), 9);
    definitions_textbox->setPlainText(QCoreApplication::translate("zentaro::NumberPropForm", kLevelOneDefinitions));
    definitions_textbox->setAccessibleName(tr("definitions"));
    const int clueTops[4] = {187, 238, 290, 339};
    for (int i = 0; i < 4; ++i) {
        QTextEdit* t = makeTextBox(b, "show_explanation_textbox", QRect(22, clueTops[i], 640, 48), 9);
        t->setProperty("index", i);
        t->setAccessibleName(tr("clue %1").arg(i + 1));
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        show_explanation_textbox[static_cast<std::size_t>(i)] = t;
    }

    // An answer only goes through on a typed level while a problem is drawn, the clock runs and
    // the problem is open; in combat the combat must also be answering.
    typed_ = new TypedAnswerEntry(b, controller(), [this] {
        const SideGame& g = game();
        return typedAnswer() && problem_ && g.clockRunning() && g.problemOpen() &&
               (!isCombat() || g.combat().answering());
    }, this);
    // The answer box's keys pass here first: the buzzer keys and Enter are decided by the table.
    typed_->answer_textbox->installEventFilter(this);
    connect(typed_, &TypedAnswerEntry::answered, this, &NumberPropForm::judgeTypedAnswer);

    // One short line under the board: why the last wrong pick was wrong.
    why_wrong_label = makeLabel(b, "why_wrong_label", QString(), QRect(14, 402, 496, 52), arialFont(11, true),
                                QColor(20, 20, 90), Qt::AlignCenter);
    why_wrong_label->setWordWrap(true);
    why_wrong_label->setStyleSheet(
        QStringLiteral("background: rgb(255,250,205); border: 1px solid rgb(200,170,60); border-radius: 6px;"));
    why_wrong_label->hide();

    // Beside the riddle, clear of the clue boxes; on level nine at the left.
    correct_image->setGeometry(level() == 9 ? 60 : 584, level() == 9 ? 200 : 100, 80, 80);
    correct_image->setPixmap(side_pictures::correct(QSize(80, 80)));
    // The start button, the check boxes and the hover frames lie above the squares.
    start_button_.raise();
    chalk_board->raise();
}

void NumberPropForm::buildMenus() {
    QMenu* levelMenu = menuBar()->addMenu(tr("&Level"));
    levelMenu->setObjectName("level_menu");
    const bool combat = context().state.combat_game;
    // Nine items, one per level. Item i stands for game code i - 1, so item 0 is code -1 and item
    // 8 is code 7.
    for (int i = 0; i < 9; ++i) {
        const PropertiesLevel& l = propertiesLevels()[static_cast<std::size_t>(i)];
        QAction* a = levelMenu->addAction(QCoreApplication::translate(kPropertiesLevelContext, l.menu_caption.data()));
        a->setObjectName("level_item");
        a->setProperty("index", i);
        a->setCheckable(true);
        a->setChecked(l.game_code == context().state.game_code);
        // In combat only the combat levels may be chosen.
        a->setEnabled(!combat || combatLevel(l.game_code));
        level_items[static_cast<std::size_t>(i)] = a;
        connect(a, &QAction::triggered, this, [this, i] {
            // Example: the ninth item (i = 8) sets code 7, the one code with the {60, 0.45} bonus
            // and combat options (8, 15), then reopens the screen.
            context().state.game_code = i - 1;
            reopen();
        });
    }
    menus_.build(*this, SideHelp{.book = &tovanixGlossary(),
                                 .help = {{QT_TRANSLATE_NOOP("Glossary", "Scoring"), 17},
                                          {QT_TRANSLATE_NOOP("Glossary", "Combat! Game Instructions"), 21},
                                          {QT_TRANSLATE_NOOP("Glossary", "Why Play?"), 18},
                                          {QT_TRANSLATE_NOOP("Glossary", "Benchmark Numbers"), 19},
                                          {QT_TRANSLATE_NOOP("Glossary", "Game Tips and Strategies"), 20}},
                                 .glossary = tovanixGlossaryItems()});
}

QString NumberPropForm::screenTitle() const {
    const AppState& s = context().state;
    const QString blanks26(26, QLatin1Char(' '));
    // signSlot fills the slot after "Level", and fixed runs of spaces lay the title out in
    // columns. Combat shows both players instead of the player's first name.
    const QString head = tr("Tovanix - Level%1").arg(qs(signSlot(level())));
    if (s.combat_game)
        return head + QString(11, QLatin1Char(' ')) + tr(" Players P and Q Playing") + blanks26 + gameTypeName(s);
    return head + blanks26 + tr("%1 Playing").arg(qs(s.player_first_name)) + blanks26 + gameTypeName(s);
}

// All three answer modes are reset whatever the level, so nothing from another mode stays on the
// board.
void NumberPropForm::resetProblem() {
    why_wrong_label->hide();
    squares_->reset();
    for (QTextEdit* t : show_explanation_textbox) t->hide();
    definitions_textbox->hide();
    boxes_->reset();
    typed_->reset();
    instruction_two_label->hide();
}

void NumberPropForm::drawProblem() {
    AppState& s = context().state;
    // An empty result returns at once and leaves the board as resetProblem left it; the later
    // hooks check problem_ before using it.
    problem_ = drawPropertiesProblem(s.game_code, game().problemIndex(), history_, riddles_.table,
                                     context().random, context().clock);
    if (!problem_) return;
    if (!riddleLevel()) {
        // The number stays hidden under "?" until its square pops.
        return;
    }
    // Choice texts are set now but stay hidden until revealTick pops squares 1..5; choice k shows
    // choice_values[k - 1].
    for (int k = 1; k <= 5; ++k)
        squares_->puzzle_square[static_cast<std::size_t>(k)]->setText(
            qs(plainForm(problem_->choices.choice_values[static_cast<std::size_t>(k - 1)])));
    for (int i = 0; i < 4; ++i) {
        QTextEdit* t = show_explanation_textbox[static_cast<std::size_t>(i)];
        // Boxes past clue_count are blanked, so a problem with two clues leaves boxes 3 and 4
        // empty.
        t->setPlainText(i < problem_->clues.clue_count()
                            ? QCoreApplication::translate(kClueContext, problem_->clues.clues[static_cast<std::size_t>(i)]->text.data())
                            : QString());
    }
}

void NumberPropForm::startReveal() {
    // Six pops cover the cube and the five choices; otherwise the cube alone pops.
    const int pops = fiveChoices() ? 6 : 1;
    startFlask(pops);
}

void NumberPropForm::revealTick() {
    if (riddle_panel_.widening()) return;  // the widening serves events, Timer1's among them
    const int popped = controller().tickFlask(now());
    // A tick that pops nothing changes nothing; each popping tick shows one more square.
    if (popped == 0) return;
    RevealState& g = revealState();
    controller().cue(Cue::pop);
    ++g.squares_popped;
    // The square index is one less than the pop count: the first pop shows the cube (0), the sixth
    // shows choice 5.
    const int k = g.squares_popped - 1;
    if (k >= 0 && k < 6) squares_->pop(k);
    if (g.squares_popped == 1) {
        if (riddleLevel()) {
            // If the widening fails or the reveal has ended meanwhile, the tick stops before
            // naming or finishing.
            if (!riddle_panel_.widen(problem_ ? qs(problem_->riddle_text) : QString(), context().state.flask_graphics_on) ||
                !game().revealing())
                return;
        } else {
            // Outside riddle levels the drawn number replaces "?" only now, together with the
            // property boxes and, where the level uses them, the definitions.
            squares_->puzzle_square[0]->setFont(arialFont(30));
            if (problem_) squares_->puzzle_square[0]->setText(qs(plainForm(problem_->drawn_value)));
            boxes_->setShown(true);
            if (level_->clues == PropertiesClues::Definitions) definitions_textbox->show();
        }
    }
    // Names are refreshed after every pop, so a screen reader hears each newly shown square.
    squares_->name(riddleLevel());
    const int needed = fiveChoices() ? 6 : 1;
    // Example: with five choices the reveal finishes on the sixth pop, otherwise on the first.
    if (g.squares_popped >= needed) finishReveal();
}

void NumberPropForm::showAnswerControls() {
    const bool combat = isCombat();
    // One branch per mode: property levels show the second instruction line, clue-list levels show
    // up to four clue boxes, and typed levels outside combat open the answer box. In combat the
    // box opens in onBuzzedIn instead.
    if (!riddleLevel()) {
        instruction_two_label->show();
        instruction_label->clear();
    } else if (level_->clues == PropertiesClues::ClueList && problem_) {
        for (int i = 0; i < problem_->clues.clue_count() && i < 4; ++i) show_explanation_textbox[static_cast<std::size_t>(i)]->show();
    } else if (typedAnswer() && !combat) {
        instruction_label->clear();
        typed_->open();
    }
}

// A problem counts as lost once the typed entry has told its answer.
bool NumberPropForm::problemLost() const { return typed_->answerTold(); }

void NumberPropForm::setAnswersClickable(bool on) {
    // Only the purple squares have their pickable state here; property boxes and the typed entry
    // are gated elsewhere.
    if (fiveChoices()) squares_->setClickable(on);
}

QString NumberPropForm::buzzInstruction(CombatPlayer p) const {
    if (typedAnswer())
        return tr("Player %1 please type in the correct answer.").arg(QChar(CombatGame::playerLetter(p)));
    return SideBoard::buzzInstruction(p);
}

// Typed levels open the answer box for the buzzed player; other levels make the squares pickable.
void NumberPropForm::onBuzzedIn(CombatPlayer p) {
    (void)p;
    if (typedAnswer()) {
        typed_->open();
        return;
    }
    setAnswersClickable(true);
}

void NumberPropForm::disableAnswerEntry() { typed_->disable(); }

void NumberPropForm::onStealOpened(bool timed_out) {
    // Only a steal opened by a time out closes the typed entry.
    if (typedAnswer() && timed_out) disableAnswerEntry();
}

void NumberPropForm::showRightAnswer(ShowReason reason) {
    if (!problem_) return;
    if (fiveChoices()) {
        // Five-choice levels frame the right square for every reason; typed levels tell the answer
        // except on a time out.
        squares_->frameRight(problem_->choices.answer_position);
        beep();
        return;
    }
    if (typedAnswer() && reason != ShowReason::time_out) {
        typed_->tellAnswer(tr(" The correct answer is%1.").arg(qs(signSlot(problem_->correct_answer))));
        beep();
    }
}

void NumberPropForm::hideAnswerControls() {
    boxes_->setShown(false);
    for (QTextEdit* t : show_explanation_textbox) t->hide();
    definitions_textbox->hide();
    instruction_two_label->hide();
    typed_->close();
}

// The box index is cast straight to PropertyBox, so boxes 0..5 must follow that enum's order.
bool NumberPropForm::propertyHolds(int box) const {
    return problem_ && holds(problem_->properties, static_cast<PropertyBox>(box));
}

void NumberPropForm::onPropertyClicked(int i) {
    QCheckBox* box = boxes_->property_boxes[static_cast<std::size_t>(i)];
    const SideGame& g = game();
    if (boxes_->ticked(i) || !g.clockRunning() || !g.problemOpen()) {
        // The box keeps the look it had; a beep answers, and while the number is still open
        // the message, in place of the standing instruction (the two share one line).
        box->setChecked(boxes_->ticked(i) && propertyHolds(i));
        beep();
        if (g.clockRunning() && g.problemOpen()) {
            instruction_two_label->hide();
            say(tr("Please click on another checkbox."));
        }
        return;
    }
    // An accepted click brings the standing instruction back.
    if (instruction_label->text() == tr("Please click on another checkbox.")) {
        instruction_label->clear();
        instruction_two_label->show();
    }
    // A wrong box is marked and costs a penalty. The spoken line joins the box text, the score
    // and, when one is found, why the property does not hold.
    if (!propertyHolds(i)) {
        controller().cue(Cue::error);
        boxes_->markWrong(i);
        wrongAnswerPenalty();
        const QString why =
            problem_ ? sayWhyWrong(propertyWhyWrong(problem_->drawn_value, static_cast<PropertyBox>(i), context().language)) : QString();
        controller().say(tr("%1, wrong. %2").arg(box->text(), status_bar_.score_label->text()) + why);
        return;
    }
    // markRight returns how many right boxes are now ticked. With property_count 3, the first two
    // right ticks cue tada and the third solves the problem.
    if (boxes_->markRight(i) < problem_->properties.property_count) {
        controller().cue(Cue::tada);
        return;
    }
    controller().cue(Cue::correct);
    showTotalLabel();
    markSolved();
    instruction_two_label->hide();
    boxes_->closeAfter(i);
}

void NumberPropForm::onSquareClicked(int k) {
    if (!fiveChoices()) return;
    squares_->puzzle_square_yellow->hide();
    const SideGame& g = game();
    // An unpickable click beeps and says why, by case: the cube, waiting in combat, or choices not
    // yet all shown.
    if (!squares_->clickable(k)) {
        beep();
        // A closed problem keeps its line ("Please click on next problem button.").
        const bool closed = !g.revealing() && !g.clockRunning();
        if (closed) return;
        if (k == 0) sayOnYellow(tr("Please click one of the five purple squares."));
        else if (isCombat()) sayOnYellow(combatFlow().waitingInstruction());
        else sayOnYellow(tr("Please wait until all choices are visible."));
        return;
    }
    // Even on a pickable square, a click does nothing without a drawn, timed and open problem.
    if (!problem_ || !g.clockRunning() || !g.problemOpen()) return;
    squares_->puzzle_square_yellow->hide();
    controller().cue(Cue::click);
    if (k != problem_->choices.answer_position) {
        controller().cue(Cue::error);
        // The cross goes on before name runs, so both the square's new name and the spoken line
        // say "wrong".
        squares_->markWrong(k);
        squares_->name(riddleLevel());
        if (isCombat()) {
            wrongAnswerPenalty();
            controller().say(squares_->squareName(k));
            combatFlow().miss();
        } else {
            wrongAnswerPenalty();
            // In combat the line would help the player who may steal; alone it teaches.
            const int chosen = problem_->choices.choice_values[static_cast<std::size_t>(k - 1)];
            const QString why = sayWhyWrong(riddleWhyWrong(problem_->riddle_conditions ? &*problem_->riddle_conditions : nullptr,
                                                        problem_->riddle_text, problem_->correct_answer, chosen));
            controller().say(squares_->squareName(k) + QStringLiteral(". ") + status_bar_.score_label->text() + why);
        }
        return;
    }
    if (isCombat()) combatFlow().right();
    else {
        showTotalLabel();
        markSolved();
    }
    // A right pick hides all five choices and their crosses, in combat and alone.
    squares_->hideChoices();
    controller().cue(Cue::tada);
}

void NumberPropForm::judgeTypedAnswer(int value) {
    // problem_ is not checked here because the entry's predicate only lets an answer through while
    // a problem is drawn.
    if (value != problem_->correct_answer) {
        controller().cue(Cue::error);
        if (isCombat()) {
            typed_->markWrong();
            combatFlow().miss();
            return;
        }
        showTotalLabel();
        const QString told = tr("Sorry, you are wrong.  The correct answer is%1.").arg(qs(signSlot(problem_->correct_answer)));
        typed_->tellAnswer(told);
        showInstruction(QCoreApplication::translate("zentaro::SideGameScreen", "Please click on next problem button."));
        controller().say(told + QLatin1Char(' ') + instruction_label->text());
        typed_->markWrong();
        wrongAnswerPenalty(true);
        // The answer is named above already; a broken condition is worth a line of its own.
        sayWhyWrong(riddleConditionBroken(problem_->riddle_conditions ? &*problem_->riddle_conditions : nullptr,
                                          problem_->riddle_text, problem_->correct_answer, value));
        return;
    }
    if (isCombat()) combatFlow().right();
    else {
        showTotalLabel();
        markSolved();
    }
    controller().cue(Cue::tada);
}

// An empty reason changes nothing and adds nothing. Otherwise the line is shown under the board
// and returned with a leading ". " for appending to the spoken text.
QString NumberPropForm::sayWhyWrong(const std::string& line) {
    if (line.empty()) return {};
    why_wrong_label->setText(qs(line));
    why_wrong_label->show();
    why_wrong_label->raise();
    // A screen reader hears the reason with the wrong pick, in one announcement.
    return QStringLiteral(". ") + why_wrong_label->text();
}

void NumberPropForm::addAnswerKeys(InputTable& keys) {
    // Every digit key goes through pickAnswer, so keys obey the same visibility rules as clicks. A
    // riddle level with neither five choices nor typing adds no keys.
    auto pick = [this](const QKeyEvent& e) { pickAnswer(KeyMap::digitOf(e)); };
    if (fiveChoices())
        keys.add(QStringLiteral("1-5"), tr("picks the purple square by its place, left to right"),
                 KeyMap::isDigit, pick);
    else if (!riddleLevel())
        keys.add(QStringLiteral("1-6"), tr("ticks ODD, EVEN, PRIME, COMPOSITE, SQUARE or CUBE"),
                 KeyMap::isDigit, pick);
    else if (typedAnswer())
        keys.add(QStringLiteral("0-9"), tr("type the answer in the box; there Enter is OK and Backspace erases"),
                 KeyMap::isDigit, pick);
}

QString NumberPropForm::problemAnnouncement() const {
    // The announcement starts with the cube's name, then adds only the instruction lines visible
    // now, the typed entry's request and, in combat, both players' instructions.
    QStringList told{squares_->puzzle_square[0]->accessibleName()};
    if (instruction_two_label->isVisibleTo(this)) told << instruction_two_label->text();
    if (instruction_label->isVisibleTo(this) && !instruction_label->text().isEmpty()) told << instruction_label->text();
    told << typed_->request();
    if (isCombat()) told << combat_panel_.q_combat_instructions_label->text().trimmed() << combat_panel_.p_combat_instructions_label->text().trimmed();
    return told.join(QLatin1Char(' '));
}

QList<QWidget*> NumberPropForm::answerControls() const {
    QList<QWidget*> list;
    // Squares 1..5, the property boxes and the typed entry's controls are listed in that order,
    // whatever mode is shown.
    for (int k = 1; k <= 5; ++k) list << squares_->puzzle_square[static_cast<std::size_t>(k)];
    for (QCheckBox* box : boxes_->property_boxes) list << box;
    list << typed_->controls();
    return list;
}

QList<QWidget*> NumberPropForm::readingBefore() const { return {definitions_textbox}; }

QList<QWidget*> NumberPropForm::readingAfter() const {
    QList<QWidget*> list;
    for (QTextEdit* t : show_explanation_textbox) list << t;
    return list;
}

bool NumberPropForm::pickAnswer(int n) {
    QWidget* target = nullptr;
    // Digits map by mode: 1..5 to the purple squares, 1..6 to property box n - 1, and on a typed
    // level any digit the entry takes. For example, 3 on a property level presses the third box.
    if (fiveChoices() && n >= 1 && n <= 5) target = squares_->puzzle_square[static_cast<std::size_t>(n)];
    else if (!riddleLevel() && n >= 1 && n <= 6) target = boxes_->property_boxes[static_cast<std::size_t>(n - 1)];
    // A digit typed beside the answer box goes into it.
    else if (typedAnswer() && typed_->typeDigit(n)) return true;
    if (!target) return false;
    // Only what a player can see can be picked, as only that can be clicked.
    if (!target->isVisibleTo(this)) return true;
    // Focus only moves to an enabled target, but the press is sent either way.
    if (target->isEnabled()) target->setFocus(Qt::TabFocusReason);
    SideGameKeys::press(target);
    return true;
}

} // namespace zentaro
