/*
 * Builds and updates the puzzle board: a fixed-size cyan widget holding the number squares, the
 * step rows with their operation strips and error marks, the target square, the side buttons, the
 * status bar and the combat panel. All positions come from the layout table table_. build() must
 * run before anything else. It creates widgets in a set order, and since a new child widget stacks
 * above its older siblings, that order decides what lies on top. Squares and step answers share
 * one index space of sources, with the squares first and each step's answer after them. Because of
 * this, makeAvailable, makeUsed, slideNumber and the pointer setters work on either kind. The
 * remaining methods switch sources between the available look (green, hand pointer) and the used
 * look (cyan, cover shown, no-drop pointer), show buttons with their backing panels, write
 * messages and numbers, and paint the trail of a flying number.
 */
#include "ui/boards/puzzles/puzzle_board_view.h"

#include "ui/boards/puzzles/puzzle_texts.h"
#include "games/flask/flask_presentation.h"
#include "play/flask_widget.h"
#include "ui/kit/trail_overlay.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/board_pictures.h"
#include "ui/kit/click_label.h"
#include "ui/kit/pictures.h"
#include "core/captions.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

namespace zentaro {

namespace {

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// Pixels kept free between a number and each side of its square (frame and plate included).
constexpr int kNumberMargin = 8;
// The step titles are marked for translation in the PuzzleBoardTexts context and looked up through
// puzzleText when a row is built.
constexpr const char* kRowTitles[4] = {
    QT_TRANSLATE_NOOP("PuzzleBoardTexts", "First Step"), QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Second Step"),
    QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Third Step"), QT_TRANSLATE_NOOP("PuzzleBoardTexts", "Fourth Step")};
// The per-row title names follow no single pattern, so they are listed here instead of being built
// by rowName.
constexpr const char* kRowTitleNames[4] = {"step_one_label", "second_step_label", "step_three_label",
                                           "step_four_label"};
constexpr const char* kRowWords[4] = {"first", "second", "third", "fourth"};
const QColor kTitleOutline(70, 50, 0);
// The first step's answer name is lower case and the others upper case. These names are used
// exactly as listed.
constexpr const char* kAnswerNames[4] = {"first_step_answer_label", "SECOND_STEP_ANSWER_LABEL",
                                         "THIRD_STEP_ANSWER_LABEL", "FOURTH_STEP_ANSWER_LABEL"};
constexpr const char* kOperationWords[4] = {"plus", "minus", "times", "divides"};
constexpr const char* kOperationCaptions[4] = {"+", "-", "x", "/"};

// Gives names such as rowName(2, "panel") → "second_step_panel". The step must be 1 to 4, since it
// indexes kRowWords directly.
QByteArray rowName(int step, const char* rest) {
    return QByteArray(kRowWords[step - 1]) + "_step_" + rest;
}

// Names of the operation choices: the first step's have names of their own.
QByteArray operationLabelName(int step, int op) {
    // The first step's names are listed as they stand. Other steps build theirs, so
    // operationLabelName(3, 3) gives "third_step_division_operation_label". op must be 0 to 3.
    if (step == 1) {
        constexpr const char* names[4] = {"PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL", "TIMES_OPERATION_LABEL",
                                          "division_operation_label"};
        return names[op];
    }
    constexpr const char* words[4] = {"plus", "minus", "times", "division"};
    return QByteArray(kRowWords[step - 1]) + "_step_" + words[op] + "_operation_label";
}

// A caption's font made smaller, a point at a time, until the caption fits `room` pixels:
// a longer word in another language must not run over the button's edges.
QFont fittedCaptionFont(QFont font, const QString& caption, int room) {
    // The font shrinks one point at a time and stops at 8 points whatever the width. For example,
    // an 18-point caption measuring 150 px in 128 px of room shrinks until it measures 128 px or
    // less, or reaches 8 points.
    while (font.pointSize() > 8 && QFontMetrics(font).horizontalAdvance(caption) > room)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

// Room a button's caption has: its width less the margins a caption keeps.
int captionRoom(const QWidget* button) { return button->width() - 12; }

} // namespace

void PuzzleBoardView::build(QWidget* window, const FlaskPresentation& flask) {
    board = new QWidget(window);
    board->setObjectName("board");
    // The board's size is fixed by the table, and every position below is measured from its
    // top-left corner.
    board->setFixedSize(table_.board);
    setBackground(board, colours::cyan);

    // The trail of a flying number is paint on the window: below every control.
    trail = new TrailOverlay(board);
    trail->setObjectName("trail");
    trail->lower();

    buildPictures(flask);  // the flask first: the squares pop out in front of it
    // Each build step stacks above the ones before it: the rows lie above the flask, the sources
    // above the rows, and the buttons and status bar above the sources.
    buildRows();
    buildSources();
    buildButtons();
    buildStatusBar();
    // The combat panel is created after the status bar, so it lies above it.
    combat_panel = std::make_unique<PuzzleCombatPanel>(board);

    // The celebration boxes stand in front of the board.
    overlays.raise();
}

void PuzzleBoardView::placeBackground(QLabel* picture, const QWidget* over, int dx, int dy, const QColor& fill) {
    // The plate's rectangle is (x + dx, y + dy, w - 2dx, h - dy - dx). For example, dx = dy = -4
    // over a 60×60 square at (100, 50) gives (96, 46, 68, 68), a plate 4 px larger on every side.
    // The picture gets dx - dy as its last argument, which is 0 when the two offsets are equal.
    const QRect r = over->geometry();
    // The picture's corner stands at the given offset; the plate itself frames the number
    // evenly by |dx| pixels.
    const QRect g(r.x() + dx, r.y() + dy, r.width() - 2 * dx, r.height() - dy - dx);
    picture->setGeometry(g);
    picture->setPixmap(pictures::plate(g.size(), fill, dx - dy));
}

void PuzzleBoardView::buildSources() {
    // Squares fill sources 0 to n - 1. The step answers fill the entries after them further down.
    const int n = table_.number_count;
    const int size = table_.square_size;
    const QFont numberFont = arialFont(table_.number_points, true);
    // One yellow highlight frame, 4 px larger than a square, is shared by every square through
    // s.yellow. It is hidden when created.
    puzzle_square_yellow = makeFrame(board, "puzzle_square_yellow", QRect(0, 0, size + 4, size + 4),
                                      QStringLiteral("border: 3px solid rgb(255,255,0); border-radius: 8px;"));
    puzzle_square_yellow->hide();

    for (int i = 0; i < n; ++i) {
        Source& s = sources[static_cast<std::size_t>(i)];
        s.index = i;
        const QRect r(table_.square_lefts[static_cast<std::size_t>(i)], table_.square_top, size, size);
        // For each square the background plate is created first, then the clickable number, then
        // the cover frame. The cover therefore lies over the number whenever it is shown.
        s.background = indexed(makeLabel(board, "puzzle_square_background", QString(), r, numberFont), i);
        s.label = indexed(makeClickLabel(board, "puzzle_square", r), i);
        s.label->setFont(numberFont);
        s.label->setAlignment(Qt::AlignCenter);
        s.cover = indexed(makeFrame(board, "puzzle_square_cover", r.adjusted(0, 0, 1, 1),
                                    QStringLiteral("border: 3px solid rgb(0,150,170); border-radius: 6px;")),
                          i);
        s.yellow = puzzle_square_yellow;
        // Only the threeDS screen gives the squares an extra click surface, 1 px larger than the
        // square. It stays hidden until makeUsed shows it.
        if (table_.screen == Screen::threeDS) {
            s.click_cover = indexed(makeClickLabel(board, "label_puzzle_cover", r.adjusted(0, 0, 1, 1)), i);
            s.click_cover->hide();
        }
        // Squares start with the plate offsets of the available look, the same as makeAvailable
        // uses.
        placeBackground(s.background, s.label, table_.square_background_dx_available,
                        table_.square_background_dx_available, colours::black);
        // The letters run from 'A' upward by index, so the square at index 2 is labelled 'C'. Each
        // letter sits at letter_top under its square.
        letters[static_cast<std::size_t>(i)] =
            indexed(makeLabel(board, "letter_label", QString(QChar('A' + i)),
                              QRect(r.x(), table_.letter_top, size, 18), arialFont(12, true), QColor(0, 0, 140),
                              Qt::AlignCenter),
                    i);
    }

    // The equal sign is 34 px for number fonts of 40 points or more and 28 px otherwise, centred
    // on the squares. With a 60 px square and 28 px sign, it sits 16 px below square_top.
    const int eq = table_.number_points >= 40 ? 34 : 28;
    equal_sign_blue = makeLabel(board, "equal_sign_blue_image", QString(),
                                 QRect(table_.equal_blue_left, table_.square_top + (size - eq) / 2, eq, eq),
                                 numberFont);
    equal_sign_blue->setPixmap(pictures::equalSign(QSize(eq, eq), QColor(0, 0, 200)));
    const QRect target(table_.answer_square_left, table_.square_top, size, size);
    answer_square_background = makeLabel(board, "answer_square_background", QString(), target, numberFont);
    // With the target passed as its own `over` and -4, -4, the plate is 4 px larger than the
    // target on every side. Since it is created before answer_square, the target draws on it.
    placeBackground(answer_square_background, answer_square_background, -4, -4, colours::black);
    // When target_blue_on_green is set the target is blue on green; otherwise it is yellow on
    // magenta.
    answer_square = makeLabel(board, "answer_square", QString(), target, numberFont,
                               table_.target_blue_on_green ? colours::blue : colours::yellow, Qt::AlignCenter);
    setFill(answer_square, table_.target_blue_on_green ? colours::green : colours::magenta);

    // The step answers are sources too (index N, N + 1, ...).
    for (int k = 1; k <= table_.rows; ++k) {
        // Step k's answer sits at answer_left on row k's top, in the entry that answerSource(k)
        // gives.
        Source& s = sources[static_cast<std::size_t>(answerSource(k))];
        s.index = answerSource(k);
        const QRect r(table_.answer_left, table_.row_tops[static_cast<std::size_t>(k - 1)], size, size);
        s.background = makeLabel(board, (QByteArray(kRowWords[k - 1]) + "_step_answer_background").constData(),
                                 QString(), r, numberFont);
        s.label = makeClickLabel(board, kAnswerNames[k - 1], r);
        s.label->setFont(numberFont);
        s.label->setAlignment(Qt::AlignCenter);
        s.cover = makeFrame(board, (QByteArray(kRowWords[k - 1]) + "_step_answer_cover").constData(),
                            r.adjusted(0, 0, 1, 1),
                            QStringLiteral("border: 3px solid rgb(0,150,170); border-radius: 6px;"));
        // Only the answers of steps 1 and 2 get a yellow highlight of their own. Nothing here
        // gives the later steps one.
        if (k <= 2) {
            s.yellow = makeFrame(board,
                                 k == 1 ? "first_step_answer_yellow" : "second_step_answer_yellow",
                                 QRect(0, 0, size + 4, size + 4),
                                 QStringLiteral("border: 3px solid rgb(255,255,0); border-radius: 8px;"));
            s.yellow->hide();
        }
        // Only step 1's answer gets a click surface, and only on threeDS.
        if (table_.screen == Screen::threeDS && k == 1) {
            s.click_cover = makeClickLabel(board, "label_first_step_answer_cover", r.adjusted(0, 0, 1, 1));
            s.click_cover->hide();
        }
        // The answer plates use a dx for each step and one dy shared by all steps.
        placeBackground(s.background, s.label, table_.answer_background_dx[static_cast<std::size_t>(k - 1)],
                        table_.answer_background_dy, colours::black);
    }
}

void PuzzleBoardView::buildRows() {
    const int size = table_.square_size;
    const QFont numberFont = arialFont(table_.number_points, true);
    // The operation pictures are 46 px at 40 points or more and 36 px otherwise, the same
    // threshold as the equal sign.
    const int opSize = table_.number_points >= 40 ? 46 : 36;
    const int eq = table_.number_points >= 40 ? 34 : 28;
    for (int k = 1; k <= table_.rows; ++k) {
        StepRow& row = rows[static_cast<std::size_t>(k - 1)];
        const int top = table_.row_tops[static_cast<std::size_t>(k - 1)];
        // The panel runs from 12 px left of the first number to 12 px right of the answer square,
        // that is to answer_left + size + 12. It is padded by row_panel_pad above and below the
        // squares.
        row.panel = makeFrame(board, rowName(k, "panel").constData(),
                              QRect(table_.first_left - 12, top - table_.row_panel_pad,
                                    table_.answer_left + size - table_.first_left + 24, size + 2 * table_.row_panel_pad),
                              QStringLiteral("background: rgba(255,255,255,150); border: 2px solid rgb(0,170,200);"
                                             " border-radius: 14px;"));
        // The title takes the space from title_left to 14 px short of the first number.
        row.title =
            makeShadowedLabel(board, kRowTitleNames[k - 1], (QByteArray(kRowTitleNames[k - 1]) + "_shadow").constData(),
                              puzzleText(kRowTitles[k - 1]),
                              QRect(table_.title_left, top, table_.first_left - table_.title_left - 14, size),
                              arialFont(table_.title_points, true), QColor(255, 255, 0), 2);
        // Yellow on the cyan board: a dark outline makes the title readable on its own.
        outlineText(row.title.label, kTitleOutline, 2);
        const QRect first(table_.first_left, top, size, size);
        const QRect second(table_.second_left, top, size, size);
        // The grey pictures are created before the clickable numbers, so they lie beneath them in
        // the same rectangles.
        row.first_gray = makeLabel(board, rowName(k, "first_gray_image").constData(), QString(), first,
                                   numberFont);
        row.second_gray = makeLabel(board, rowName(k, "second_gray_image").constData(), QString(), second,
                                    numberFont);
        row.first = makeClickLabel(board, rowName(k, "first_label").constData(), first);
        row.second = makeClickLabel(board, rowName(k, "second_label").constData(), second);
        for (ClickLabel* l : {row.first, row.second}) {
            l->setFont(numberFont);
            l->setAlignment(Qt::AlignCenter);
        }
        const QString coverStyle = QStringLiteral("border: 3px solid rgb(0,150,170); border-radius: 6px;");
        row.first_cover_shape = makeFrame(board, rowName(k, "first_cover").constData(), first, coverStyle);
        row.second_cover_shape = makeFrame(board, rowName(k, "second_cover").constData(), second, coverStyle);
        // The click covers are 1 px larger than the numbers and are made after both the numbers
        // and the cover frames, so they stack on top.
        row.first_cover = makeClickLabel(board, rowName(k, "first_label_cover").constData(),
                                         first.adjusted(0, 0, 1, 1));
        row.second_cover = makeClickLabel(board, rowName(k, "second_label_cover").constData(),
                                          second.adjusted(0, 0, 1, 1));
        // All four operation pictures sit stacked at one spot. pictures::operation takes op + 1,
        // so it counts from 1.
        for (int op = 0; op < 4; ++op) {
            QLabel* pic = makeLabel(board,
                                    (rowName(k, "operation_") + kOperationWords[op]).constData(), QString(),
                                    QRect(table_.operation_left, top + (size - opSize) / 2, opSize, opSize),
                                    numberFont);
            pic->setPixmap(pictures::operation(op + 1, opSize));
            row.operation_pictures[static_cast<std::size_t>(op)] = pic;
        }
        row.equal = makeLabel(board, rowName(k, "equal_sign").constData(), QString(),
                              QRect(table_.equal_left, top + (size - eq) / 2, eq, eq), numberFont);
        row.equal->setPixmap(pictures::equalSign(QSize(eq, eq), QColor(20, 30, 120)));

        // Only rows up to steps_entered get the choice strip and error marks. clearRow checks
        // operation_labels and error_label before hiding them.
        if (k <= table_.steps_entered) {
            // The four operation choices, in a strip under the row.
            const QSize ol = table_.operation_label;
            const int gap = 8;
            const int centre = table_.operation_left + opSize / 2;
            // The strip is centred under the operation picture: four labels and three 8 px gaps.
            // For example, 40 px labels centred at x = 200 take 184 px and start at x = 108.
            const int left0 = centre - (4 * ol.width() + 3 * gap) / 2;
            for (int op = 0; op < 4; ++op) {
                ClickLabel* l = makeClickLabel(board, operationLabelName(k, op).constData(),
                                               QRect(left0 + op * (ol.width() + gap), top + size + 6, ol.width(),
                                                     ol.height()));
                l->setText(QString::fromLatin1(kOperationCaptions[op]));
                l->setFont(arialFont(table_.number_points >= 40 ? 22 : 18, true));
                l->setAlignment(Qt::AlignCenter);
                setTextColour(l, colours::yellow);
                setFill(l, colours::black);
                row.operation_labels[static_cast<std::size_t>(op)] = l;
            }
            // Only step 2's error label has a listed name. The other rows build theirs with
            // rowName.
            const char* errorName = k == 2 ? "SECOND_STEP_ERROR_LABEL" : nullptr;
            const QByteArray errorLabelName = errorName ? QByteArray(errorName) : rowName(k, "error_label");
            row.error_label = makeLabel(board, errorLabelName.constData(), QString(),
                                        QRect(table_.first_left, top + size + 10, 300, 26), arialFont(12, true),
                                        QColor(180, 0, 0), Qt::AlignCenter);
            setFill(row.error_label, QColor(255, 255, 200));
            const int es = 34;
            // The dark square and the error mark are made 34 px at the board's origin, and nothing
            // in this method moves them.
            row.error_dark = makeLabel(board, rowName(k, "error_dark").constData(), QString(),
                                       QRect(0, 0, es, es), numberFont);
            row.error_dark->setPixmap(pictures::dark(QSize(es, es)));
            row.error_image = makeClickLabel(board, rowName(k, "error_image").constData(), QRect(0, 0, es, es));
            row.error_image->setPixmap(pictures::stepError(es));
            // The tooltip on the error mark is the only text of the error picture.
            row.error_image->setToolTip(PuzzleBoardTexts::tr("Click to undo this step"));
        }
    }
    // One operation highlight is shared by all rows. It is hidden when created.
    operation_yellow = makeFrame(board, "operation_yellow", QRect(0, 0, 10, 10),
                                  QStringLiteral("border: 3px solid rgb(255,255,0); border-radius: 4px;"));
    operation_yellow->hide();
}

GameButton* PuzzleBoardView::makeButton(const char* name, const QString& caption, const QRect& geometry,
                                        const QColor& top, const QColor& bottom, const QFont& font,
                                        const QColor& text) {
    auto* b = new GameButton(board, name, geometry);
    b->setPicture(pictures::button(geometry.size(), top, bottom));
    // The font is fitted after the button exists, because the room comes from the button's width.
    b->setCaption(caption, fittedCaptionFont(font, caption, captionRoom(b)), text);
    return b;
}

void PuzzleBoardView::buildButtons() {
    // Start and erase share this rectangle and panels of the same place and size. showStartButton
    // shows start and hides erase.
    const QRect startRect(590, 52, 140, 48);
    start_panel = makeFrame(board, "start_background_panel", QRect(582, 44, 156, 64),
                            QStringLiteral("background: rgb(90,40,170); border: 2px solid white;"
                                           " border-radius: 16px;"));
    start = makeButton("start_image", PuzzleBoardTexts::tr("start"), startRect, QColor(130, 255, 130),
                       QColor(0, 170, 60), arialFont(18, true), colours::black);
    // The caption blinks black and yellow; a dark halo keeps the yellow phase readable on
    // the light green.
    start->setCaptionShadow(QColor(0, 50, 0), QPoint(0, 0), 2);

    erase_panel = makeFrame(board, "erase_background_image", QRect(582, 44, 156, 64),
                            QStringLiteral("background: rgb(200,60,30); border: 2px solid white;"
                                           " border-radius: 16px;"));
    erase = makeButton("erase_image", PuzzleBoardTexts::tr("Erase Entry"), startRect, QColor(255, 240, 150),
                       QColor(255, 170, 40), arialFont(13, true), QColor(90, 20, 0));
    erase->setCaptionShadow(Qt::black);
    // Its caption sits right of the picture's middle.
    erase->setCaptionOffset(QPoint(10, 0));

    const QFont hintFont = arialFont(14, true);
    // The hint label is 560 px wide from the titles' left edge, at a height the table gives.
    first_hint = makeButton("SHOW_FIRST_HINT_IMAGE", PuzzleBoardTexts::tr("SEE HINT"), QRect(590, 126, 140, 44),
                            QColor(255, 200, 255), QColor(220, 0, 220), hintFont, Qt::white);
    hint_label = makeLabel(board, "HINT_LABEL", QString(),
                            QRect(table_.title_left, table_.hint_label_top, 560, 32), arialFont(16, true),
                            QColor(120, 0, 140));
    // The second hint and the replay button exist only when the table asks for them. Otherwise
    // their pointers are left as they were, and showButton ignores a null button.
    if (table_.second_hint) {
        second_hint = makeButton("show_second_hint_image", PuzzleBoardTexts::tr("SEE HINT"), QRect(590, 182, 140, 44),
                                 QColor(200, 230, 255), QColor(30, 110, 230), hintFont, Qt::white);
        second_hint_label = makeLabel(board, "second_hint_label", QString(),
                                       QRect(table_.title_left, table_.second_hint_label_top, 560, 32),
                                       arialFont(16, true), QColor(0, 70, 160));
    }
    if (table_.replay) {
        replay =
            makeButton("SHOW_STEPS_3_AND_4_IMAGE", PuzzleBoardTexts::tr("SEE THIRD STEP "), QRect(572, 238, 176, 44),
                       QColor(255, 250, 160), QColor(255, 150, 0), arialFont(11, true), QColor(90, 30, 0));
    }
    // Only one of the two is created: the UNSOLVABLE button with its panel, or a hidden
    // no-solution label whose caption the table gives.
    if (table_.claim_button) {
        // Clear of the window's right edge, with room around the caption. Not black and
        // yellow: a rim in the focus ring's colours would look focused when it is not.
        claim_panel = makeFrame(board, "no_solution_background_shape", QRect(554, 236, 186, 62),
                                QStringLiteral("background: rgb(200,205,230); border: 2px solid rgb(60,60,110);"
                                               " border-radius: 14px;"));
        claim = makeButton("no_solution_image", PuzzleBoardTexts::tr("UNSOLVABLE"), QRect(560, 242, 174, 50),
                           QColor(90, 90, 110), QColor(10, 10, 30), arialFont(16, true, true), colours::yellow);
        claim->setCaptionShadow(Qt::black, QPoint(2, 2));
    } else {
        no_solution_label_ds =
            makeLabel(board, "no_solution_label", puzzleText(table_.no_solution_caption), QRect(570, 242, 180, 50),
                      arialFont(20, true, true), colours::yellow, Qt::AlignCenter);
        no_solution_label_ds->hide();
    }

    // The instruction starts at message_left when that is positive and at 123 otherwise, and
    // always ends at x = 755.
    instruction = makeLabel(board, "instruction_label", QString(),
                             QRect(table_.message_left > 0 ? table_.message_left : 123, 8,
                                   755 - (table_.message_left > 0 ? table_.message_left : 123), 28),
                             arialFont(12, true), QColor(0, 0, 150));
    instruction->hide();
}

void PuzzleBoardView::buildStatusBar() {
    bar = StatusBar::build(board, table_.board);
    // The time bonus starts hidden on every screen. The average score shows only on threeDM.
    bar.time_bonus->hide();
    if (table_.screen != Screen::threeDM) bar.average_score->hide();
}

void PuzzleBoardView::buildPictures(const FlaskPresentation& flask) {
    // The flask copies its look from the presentation and stays hidden after building.
    bottle = new FlaskWidget(flask.geometry(), table_.flask_step, board);
    bottle->setObjectName("bottle_image");
    bottle->move(table_.bottle);
    bottle->mirror(flask);
    bottle->hide();

    // The overlays are built here, below everything made later, and build() raises them at its
    // end.
    overlays.build(board, table_);
}

void PuzzleBoardView::showButton(GameButton* button, bool on) {
    // A null button is ignored, and the backing panel is shown or hidden along with its button. On
    // show, the panel is raised first so the button ends up above it.
    if (!button) return;
    QWidget* panel = panelOf(button);
    if (panel) panel->setVisible(on);
    button->setVisible(on);
    if (!on) return;
    if (panel) panel->raise();
    button->raise();
}

QWidget* PuzzleBoardView::panelOf(const GameButton* button) const {
    // Only start, erase and claim have backing panels.
    if (button == start) return start_panel;
    if (button == erase) return erase_panel;
    if (button == claim) return claim_panel;
    return nullptr;
}

void PuzzleBoardView::setStartCaption(const QString& caption) {
    // "start" is set at 18 points and any other caption at 12, both shrunk to fit 128 px. The
    // current caption colour is kept, so a blink phase survives the change.
    const QFont font = arialFont(caption == PuzzleBoardTexts::tr("start") ? 18 : 12, true);
    start->setCaption(caption, fittedCaptionFont(font, caption, captionRoom(start)), start->captionColour());
}

void PuzzleBoardView::say(const Message& message, int left) { say(puzzleText(message.text), message.backdrop, left); }

void PuzzleBoardView::say(const QString& text, Backdrop backdrop, int left, int points) {
    instruction->setText(text);
    // A negative left keeps the current x. Either way the label ends at x = 755, and points of 0
    // or less keep the current font.
    if (left >= 0) instruction->setGeometry(left, instruction->y(), 755 - left, instruction->height());
    if (points > 0) instruction->setFont(arialFont(points, true));
    // opaque fills the label pale yellow and transparent turns its fill off. Any other backdrop
    // leaves the fill as it was.
    if (backdrop == Backdrop::opaque) setFill(instruction, QColor(255, 255, 140));
    if (backdrop == Backdrop::transparent) instruction->setAutoFillBackground(false);
    instruction->show();
    instruction->raise();
    // The announcement comes after the label is shown and raised, with the same text.
    announce(instruction, text);
}

void PuzzleBoardView::setTimeBonusText(const QString& text) { bar.time_bonus->setText(text); }

QRect PuzzleBoardView::sourceRect(int source) const {
    return sources[static_cast<std::size_t>(source)].label->geometry();
}

void PuzzleBoardView::setNumberText(QLabel* label, int value, bool shrink_above_99) {
    // For example, 120 with shrink_above_99 uses 20 points, while 99 keeps number_points. The
    // chosen size is stored as designed_points before setFittedText may draw the number smaller.
    const QString text = fromStd(plainForm(value));
    const int points = shrink_above_99 && value > 99 ? 20 : table_.number_points;
    label->setFont(arialFont(points, true));
    label->setProperty("designed_points", points);
    // A number too wide for its square is drawn smaller, clear of the square's frame.
    setFittedText(label, text, kNumberMargin, 8);
}

void PuzzleBoardView::slideNumber(int source, QPoint destination) {
    const QRect from = sourceRect(source);
    // The moving picture has the source's size and travels from the source's top-left corner to
    // the destination.
    trail->slide(pictures::cube(from.size()), from.x(), from.y(), destination.x(), destination.y());
}

void PuzzleBoardView::wipeNumber(int source, QPoint destination) {
    // A negative source has nothing to wipe.
    if (source < 0) return;
    // The wipe's block is a little larger than the slide's picture: on a slanted line the
    // corners of the picture between two of the twenty places would otherwise stay behind.
    constexpr int margin = 8;
    const QRect from = sourceRect(source).adjusted(-margin, -margin, margin, margin);
    // The end point is moved up by slide_top_offset and out by the margin, to line up with the
    // enlarged block.
    const QPoint to(destination.x() - margin, destination.y() - table_.slide_top_offset - margin);
    trail->wipe(from.size(), colours::cyan, from.x(), from.y(), to.x(), to.y());
    // The wipe's copies start one step along the line; the slide's first copies lie before
    // that, so their place is painted over too.
    trail->wipe(from.size(), colours::cyan, from.x(), from.y(), from.x(), from.y());
}

// The hourglass is the step entry's wait: picks are refused while it shows.
void PuzzleBoardView::setWindowPointer(Pointer pointer) { setPointer(board, pointer); }

void PuzzleBoardView::setSourcePointer(int source, Pointer pointer) {
    setPointer(sources[static_cast<std::size_t>(source)].label, pointer);
}

// Every source gets the hand pointer when pickable and the no-drop pointer otherwise.
// steps.sources must have at least sourceCount() entries.
void PuzzleBoardView::drawPointers(const PuzzleSteps& steps) {
    for (int i = 0; i < sourceCount(); ++i)
        setPointer(sources[static_cast<std::size_t>(i)].label,
                   steps.sources[static_cast<std::size_t>(i)].pickable ? Pointer::hand : Pointer::no_drop);
}

void PuzzleBoardView::makeAvailable(int source) {
    Source& s = sources[static_cast<std::size_t>(source)];
    setFill(s.label, colours::green);
    setTextColour(s.label, colours::blue);
    // A square uses the same available dx for both offsets. A step answer uses its own dx at index
    // source - number_count, so with four squares source 5 takes answer_background_dx[1], and it
    // uses the shared answer dy.
    const int dx = isSquare(source) ? table_.square_background_dx_available
                                    : table_.answer_background_dx[static_cast<std::size_t>(source - table_.number_count)];
    const int dy = isSquare(source) ? dx : table_.answer_background_dy;
    placeBackground(s.background, s.label, dx, dy, colours::black);
    s.cover->hide();
    if (s.click_cover) s.click_cover->hide();
    // The number is raised above the plate and the cover, so it takes clicks again.
    s.label->raise();
    setSourcePointer(source, Pointer::hand);
}

void PuzzleBoardView::makeUsed(int source, int step) {
    Source& s = sources[static_cast<std::size_t>(source)];
    setFill(s.label, colours::cyan);
    // The step is clamped to 1 to 3, so step 4 and later use the third colour and step 0 or below
    // uses the first.
    setTextColour(s.label, table_.step_colours[static_cast<std::size_t>(std::clamp(step, 1, 3) - 1)]);
    const int dx = isSquare(source) ? table_.square_background_dx_used
                                    : table_.answer_background_dx[static_cast<std::size_t>(source - table_.number_count)];
    const int dy = isSquare(source) ? dx : table_.answer_background_dy;
    // A used source gets a grey plate with the used offsets. The cover and any click cover are
    // raised over the number, so it can no longer be picked.
    placeBackground(s.background, s.label, dx, dy, QColor(150, 150, 150));
    s.cover->show();
    s.cover->raise();
    setSourcePointer(source, Pointer::no_drop);
    if (s.click_cover) {
        s.click_cover->show();
        s.click_cover->raise();
    }
}

void PuzzleBoardView::blinkStart() {
    // Ticks count only while start is shown. Over every 8 ticks the caption is black from tick 0
    // and yellow from tick 5, so it stays black for 5 ticks and yellow for 3.
    if (!shown(start)) return;
    ++start_blink_ticks;
    if (start_blink_ticks % 8 == 0) start->setCaptionColour(colours::black);
    if (start_blink_ticks % 8 == 5) start->setCaptionColour(colours::yellow);
}

void PuzzleBoardView::hideTargetAndSteps() {
    // Entries of letters beyond the squares built may be null and are skipped.
    for (QLabel* l : letters)
        if (l) l->hide();
    answer_square->hide();
    answer_square_background->hide();
    for (int k = 1; k <= table_.rows; ++k) {
        StepRow& row = rows[static_cast<std::size_t>(k - 1)];
        clearRow(k);
        // After clearing, each row's title and panel are hidden, and its numbers are moved back to
        // first_left and second_left at their own y.
        row.title.setVisible(false);
        row.panel->hide();
        row.first->move(table_.first_left, row.first->y());
        row.second->move(table_.second_left, row.second->y());
    }
}

void PuzzleBoardView::showClaim(bool on) {
    showButton(claim, on);
    if (no_solution_label_ds) no_solution_label_ds->hide();  // threeDS never offers a claim
}

void PuzzleBoardView::showStartButton() {
    showButton(start, true);
    // The caption sits a pixel above the picture's middle, on threeDM a pixel below.
    start->setCaptionOffset(QPoint(0, table_.screen == Screen::threeDM ? 1 : -1));
    // The count restarts, so the caption first turns yellow 5 ticks after the button shows.
    start_blink_ticks = 0;
    showButton(erase, false);
    // Enter and Space now mean the big button.
    start->setFocus();
}

// A row with nothing in it shows no panel, and the first row no title either (the first
// pick of the problem brings both back).
void PuzzleBoardView::hideEmptyRowFrame(int step) {
    // step must be 1 to 4, since it indexes rows directly.
    StepRow& row = rows[static_cast<std::size_t>(step - 1)];
    row.panel->hide();
    if (step == 1) row.title.setVisible(false);
}

void PuzzleBoardView::clearRow(int step) {
    StepRow& row = rows[static_cast<std::size_t>(step - 1)];
    // Everything in the row is hidden, including the operation strip and the error marks where the
    // row has them.
    hideEmptyRowFrame(step);
    for (QWidget* w : std::initializer_list<QWidget*>{row.first, row.second, row.first_cover, row.second_cover,
                                                       row.first_gray, row.second_gray, row.first_cover_shape,
                                                       row.second_cover_shape, row.equal})
        w->hide();
    for (QLabel* pic : row.operation_pictures) pic->hide();
    for (ClickLabel* l : row.operation_labels)
        if (l) l->hide();
    if (row.error_label) {
        row.error_label->hide();
        row.error_image->hide();
        row.error_dark->hide();
    }
    // Fonts go back to number_points, undoing any size that setNumberText chose.
    row.first->setFont(arialFont(table_.number_points, true));
    row.second->setFont(arialFont(table_.number_points, true));
    const int answer = answerSource(step);
    Source& a = sources[static_cast<std::size_t>(answer)];
    // The step's answer gets the available look, with its raise and hand pointer, and is then
    // hidden with its plate and covers. When it shows again it is already green.
    makeAvailable(answer);
    a.label->setFont(arialFont(table_.number_points, true));
    a.label->hide();
    a.background->hide();
    a.cover->hide();
    if (a.click_cover) a.click_cover->hide();
}

// The problem as a screen reader hears it when the numbers are all out: which problem, the
// numbers and the target.
void PuzzleBoardView::announceProblem() {
    QStringList numbers;
    for (int i = 0; i < table_.number_count; ++i) numbers.append(sources[static_cast<std::size_t>(i)].label->text());
    // The problem number is read only while it shows. For example, numbers 2, 5 and 7 with target
    // 14 read "Numbers 2, 5, 7. Target 14.", after the trimmed problem number text and ". ".
    QString text = bar.problem_number->isHidden() ? QString() : bar.problem_number->text().trimmed() + QStringLiteral(". ");
    text +=
        PuzzleBoardTexts::tr("Numbers %1. Target %2.").arg(numbers.join(QStringLiteral(", ")), answer_square->text());
    announce(answer_square, text);
}

} // namespace zentaro
