#include "score_screen.h"

#include "ui/kit/accessibility.h"
#include "core/captions.h"
#include "core/game_record_writer.h"
#include "ui/screens/game_menus.h"
#include "core/class_folder.h"
#include "ui/kit/focus_ring.h"
#include "ui/screens/shell_context.h"
#include "ui/screens/sign_in_screen.h"


#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace zentaro {

namespace {
constexpr int kWidth = 860;
// The chart of the player's last games stands in a strip added on the right of the board, so
// nothing the screen shows moves or is covered; the window still fits a 1024-pixel screen.
constexpr int kChartLeft = 852;
constexpr int kChartWidth = 144;  // the window with a frame still fits a 1024-pixel screen
constexpr int kWindowWidth = kChartLeft + kChartWidth + 8;
constexpr int kHeight = 600;
constexpr double kPromotionSeconds = 10.0;
const QColor kPanel(20, 50, 140);
const QColor kYellowBox(255, 230, 60);
const QColor kWhite(255, 255, 255);
const QColor kGold(255, 215, 0);

QFrame* makePanel(QWidget* parent, const char* name, const QRect& r, const QColor& fill, int radius = 14) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 3px solid #ffffff; border-radius: %3px; }")
                         .arg(QLatin1String(name), fill.name())
                         .arg(radius));
    return f;
}

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// A rank caption ("  1000   CALCULATOR") drawn as two columns: the captions pad their numbers
// with spaces, which in a proportional font would leave the numbers and the names ragged. The
// label keeps the caption as its text; only the drawing lines it up.
class RankCaption final : public QLabel {
public:
    explicit RankCaption(QWidget* parent) : QLabel(parent) {}

    // Widest number the columns hold, and the room between number and name.
    static int numberWidth(const QFontMetrics& m) { return m.horizontalAdvance(QStringLiteral("0000")); }
    static int gapWidth(const QFontMetrics& m) { return m.horizontalAdvance(QStringLiteral("   ")); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QString caption = text().simplified();
        const qsizetype space = caption.indexOf(QLatin1Char(' '));
        const QString number = space < 0 ? QString() : caption.left(space);
        const QString name = space < 0 ? caption : caption.mid(space + 1);
        const QFontMetrics m(font());
        const int numbers = numberWidth(m);
        painter.drawText(QRect(0, 0, numbers, height()), Qt::AlignRight | Qt::AlignVCenter, number);
        const int left = numbers + gapWidth(m);
        painter.drawText(QRect(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
};

// The ranks' names as the columns and the promotion notice show them, and their words as a
// screen reader says them: the model keeps them in English, they are translated where shown.
[[maybe_unused]] const char* const kRankNames[] = {
    QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "NOVICE"),     QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "LEARNER"),
    QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "PLAYER"),     QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "VETERAN"),
    QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "CALCULATOR"), QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "MATH PRO"),
    QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "MATH WHIZ"),  QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "MATH GENIUS"),
    QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "QUIXELAN"),   QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "novice"),
    QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "player"),     QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "veteran"),
    QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "calculator"), QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "math pro"),
    QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "math whiz"),  QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "math genius"),
    QT_TRANSLATE_NOOP("zentaro::ScoreScreen", "Quixelan")};

QString rankText(const std::string& english) {
    return QCoreApplication::translate("zentaro::ScoreScreen", english.c_str());
}

// A rank column's caption with its name in the running language, the number's padding kept.
QString shownRankCaption(int rank, bool time_trial) {
    const std::string& caption = rankCaption(rank, time_trial);
    const std::string name = rankName(rank, time_trial);
    return fromStd(caption.substr(0, caption.size() - name.size())) + rankText(name);
}

// Keeps Tab and Shift+Tab on the widget it watches.
class TabStays final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Tab || key == Qt::Key_Backtab;
    }
};

} // namespace

ScoreScreen::ScoreScreen(ShellContext& context) : MainScreen(context, "show_scores_form") {
    AppState& state = context.state;
    state.score_screen_current = true;
    setFixedSize(kWindowWidth, kHeight);

    setRaiseAboveCentre(context.profile.raise_above_centre);
    if (context.add_score_menus) {
        context.add_score_menus(*this);
    } else {
        GameMenus* menus = new GameMenus(menuBar(), context, GameMenus::Config{});
        menus->addExitAndHelp(menuBar());
    }
    // The teacher's view of every player in this folder's logs: a pupil sees the whole
    // class's results only where the school turned that on.
    if (pupilsSeeResults()) {
        QAction* classResults = menuBar()->addAction(tr("&Class Results"));
        classResults->setObjectName("class_results_menu");
        connect(classResults, &QAction::triggered, this, &ScoreScreen::onClassResults);
    }

    auto* board = new QWidget(this);
    setCentralWidget(board);
    setGradientBackground(board, QColor(60, 120, 230), QColor(25, 60, 160), kHeight);
    buildPanels(board);

    context.sounds.play(Cue::applause);
    const bool trial = state.time_trial;
    for (int i = 0; i < 16; ++i) ranks_[static_cast<std::size_t>(i)].setText(shownRankCaption(i % 8, trial));

    bool read = true;
    const std::vector<int> history = context.log().history(playerGamesMatch(state), state.game_code, trial, &read);
    summary_ = summarizeScores(history);
    buildChart(board, scoreChart(history, state.last_game_saved));

    if (state.last_game_saved && read) {
        high_scores_label_->setText(tr("Your Highest Scores:  %1").arg(fromStd(summary_.high_scores_list)));
    } else {
        // The list would leave games out without a word why; say why instead. A game kept
        // for the class folder says so first: it is not lost.
        high_scores_label_->setText(
            !read && !state.last_game_saved && !state.last_game_kept
                ? tr("Your score could not be saved and your old scores cannot be read right now. Please tell your "
                     "teacher.")
            : !state.last_game_saved ? shownRecordText(scoreNotSavedText(state))
                                     : tr("Your old scores cannot be read right now, so your highest score is not "
                                          "shown. Please tell your teacher."));
        setTextColour(high_scores_label_, QColor(170, 0, 0));
    }
    const ScoreTitles titles = context.profile.score_titles ? context.profile.score_titles(state) : ScoreTitles{};
    setWindowTitle(fromStd(titles.window_title));
    level_label_.setText(fromStd(titles.level_label));
    level_number_label_.setText(fromStd(titles.level_number_label));

    placeScore(player_score_, state.last_game_score);
    // A game kept for the class folder is not in the log yet but is not lost: it counts.
    placeScore(player_highest_score_,
               state.last_game_kept ? std::max(summary_.highest, state.last_game_score) : summary_.highest);
    // A highest score of 0 beside this game's score would be wrong when the old games are
    // there but could not be read: no highest score then.
    highest_container_->setVisible(read);
    your_last_10_game_label_.setText(tr("YOUR LAST %1 GAME").arg(fromStd(signSlot(summary_.m))));
    rank_for_10_label_.setText(tr("For Your Last %1 Games").arg(fromStd(signSlot(summary_.m))));
    // No average column for a first game, nor when no game is stored at all (this one could
    // not be saved): "YOUR LAST 0 GAME AVERAGE" would mean nothing.
    if (summary_.n <= 1) {
        last_panel_->hide();
        average_container_->hide();
    } else {
        placeScore(player_average_score_, static_cast<int>(std::floor(summary_.recent_average)));
    }

    game_climb_ = RankClimb(rankIndex(state.last_game_score, trial));
    average_climb_ = RankClimb(rankIndex(summary_.recent_average, trial));
    game_shown_.fill(true);
    average_shown_.fill(true);

    // A screen reader hears what the columns show: the scores and the rank each reaches.
    QStringList told{tr("This game: %1, rank %2.")
                         .arg(state.last_game_score)
                         .arg(rankText(rankWord(rankIndex(state.last_game_score, trial))))};
    if (read) told << tr("Your highest score: %1.").arg(player_highest_score_.label->text().trimmed());
    if (summary_.n > 1)
        told << tr("Your last %1 game average: %2, rank %3.")
                    .arg(summary_.m)
                    .arg(player_average_score_.label->text().trimmed(),
                         rankText(rankWord(rankIndex(summary_.recent_average, trial))));
    announce(play_again_, told.join(QLatin1Char(' ')));

    if (const auto promotion = promotionFor(summary_, trial)) {
        setFittedText(congratulations_label_, tr("Congratulations, %1!!!!").arg(fromStd(state.player_first_name)), 16);
        old_rank_label_->setText(tr("Your old rank was %1.").arg(rankText(promotion->old_rank)));
        new_rank_label_->setText(tr("Your new rank is %1.").arg(rankText(promotion->new_rank)));
        promotion_->show();
        promotion_->raise();
        // The notice holds the focus, without a ring: none is drawn around a button it covers.
        promotion_->setFocus();
        context.sounds.play(Cue::sting);
        announce(promotion_, QStringList{congratulations_label_->text(), promoted_label_->text(), old_rank_label_->text(),
                                         new_rank_label_->text(), keep_up_label_->text()}
                                 .join(QLatin1Char(' ')));
        // The notice stays for ten seconds on the clock while the screen keeps running.
        promotion_since_ = context.clock.secondsSinceMidnight();
    }

    // Enter or Space plays again; not while the promotion notice covers the button.
    if (!promotion_since_) play_again_->setFocus();
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &ScoreScreen::onTimerTick);
    timer_->start();
}

void ScoreScreen::buildPanels(QWidget* board) {
    const QFont headFont = arialFont(16, true);
    const QFont smallHead = arialFont(11, true);
    const QFont scoreFont = arialFont(36, true);

    // Left: the score summary with its three yellow boxes.
    QFrame* left = makePanel(board, "score_summary_panel", QRect(16, 14, 300, 468), kPanel);
    makeShadowedLabel(left, "score_summary_label", "score_summary_background", tr("SCORE SUMMARY"),
                      QRect(0, 8, 300, 30), headFont, kGold, 1, Qt::AlignCenter);
    struct Box {
        const char* name;
        QString line1, line2;
        ShadowedLabel* value;
        const char* valueName;
    };
    const Box boxes[] = {
        {"this_game_container", tr("THIS"), tr("GAME"), &player_score_, "player_score"},
        {"highest_score_container", tr("YOUR HIGHEST"), tr("SCORE"), &player_highest_score_,
         "player_highest_score"},
        {"your_last_10_game_container", QString(), tr("AVERAGE"), &player_average_score_,
         "player_average_score"},
    };
    int top = 46;
    for (const Box& b : boxes) {
        QFrame* box = makePanel(left, b.name, QRect(14, top, 272, 130), kYellowBox, 10);
        if (b.value == &player_highest_score_) highest_container_ = box;
        if (b.line1.isEmpty()) {
            average_container_ = box;
            your_last_10_game_label_ = makeShadowedLabel(box, "your_last_10_game_label", "your_last_10_game_background",
                                                         QString(), QRect(10, 6, 252, 24), smallHead, kPanel, 1,
                                                         Qt::AlignCenter);
        } else {
            makeShadowedLabel(box, "box_line1_label", "box_line1_background", b.line1, QRect(10, 6, 252, 24),
                              smallHead, kPanel, 1, Qt::AlignCenter);
        }
        makeShadowedLabel(box, "box_line2_label", "box_line2_background", b.line2, QRect(10, 28, 252, 24), smallHead,
                          kPanel, 1, Qt::AlignCenter);
        *b.value = makeShadowedLabel(box, b.valueName, (std::string(b.valueName) + "_background").c_str(), QString(),
                                     QRect(kScoreLeft, 56, 160, 64), scoreFont, QColor(220, 20, 60));
        top += 140;
    }

    // Middle and right: the rank columns, best rank on top.
    QFrame* middle = makePanel(board, "this_game_rank_panel", QRect(330, 14, 250, 468), kPanel);
    makeShadowedLabel(middle, "rank_label", "rank_background", tr("RANK"), QRect(0, 6, 250, 28), headFont,
                      kGold, 1, Qt::AlignCenter);
    makeShadowedLabel(middle, "this_game_label", "this_game_background", tr("This Game"),
                      QRect(0, 34, 250, 24), smallHead, kWhite, 1, Qt::AlignCenter);
    level_label_ = makeShadowedLabel(middle, "level_label", "level_background", QString(), QRect(0, 58, 250, 24),
                                     smallHead, kWhite, 1, Qt::AlignCenter);
    level_number_label_ = makeShadowedLabel(middle, "level_number_label", "level_number_background", QString(),
                                            QRect(0, 80, 250, 24), smallHead, kWhite, 1, Qt::AlignCenter);
    last_panel_ = makePanel(board, "last_panel", QRect(594, 14, 250, 468), kPanel);
    makeShadowedLabel(last_panel_, "rank_label", "rank_background", tr("RANK"), QRect(0, 6, 250, 28),
                      headFont, kGold, 1, Qt::AlignCenter);
    rank_for_10_label_ = makeShadowedLabel(last_panel_, "rank_for_10_label", "rank_for_10_background", QString(),
                                           QRect(0, 34, 250, 24), smallHead, kWhite, 1, Qt::AlignCenter);

    const QFont rankFont = arialFont(12, true);
    // Both columns centred alike on their panels, on the widest name of either kind of game.
    const QFontMetrics metrics(rankFont);
    int widest = 0, widest_caption = 0;
    for (const bool trial : {false, true})
        for (int rank = 0; rank < 8; ++rank) {
            const QString caption = shownRankCaption(rank, trial);
            const QString name = caption.simplified().section(QLatin1Char(' '), 1);
            widest = std::max(widest, metrics.horizontalAdvance(name));
            widest_caption = std::max(widest_caption, metrics.horizontalAdvance(caption));
        }
    const int drawnWidth = RankCaption::numberWidth(metrics) + RankCaption::gapWidth(metrics) + widest;
    const int rankLeft = (250 - drawnWidth) / 2;
    // Room for the caption as written too, its spaces included, as a label for it would take.
    const int rankWidth = std::max(drawnWidth, widest_caption) + 4;
    for (int i = 0; i < 16; ++i) {
        QWidget* column = i < 8 ? static_cast<QWidget*>(middle) : last_panel_;
        const int rank = i % 8;
        const QColor colour = QColor::fromHsv((rank * 40) % 360, 120, 255);
        const QRect place(rankLeft, 430 - rank * 40, rankWidth, 30);
        ShadowedLabel& l = ranks_[static_cast<std::size_t>(i)];
        l.shadow = new RankCaption(column);
        l.shadow->setObjectName("rank_name_background");
        l.shadow->setGeometry(place.translated(1, 1));
        l.label = new RankCaption(column);
        l.label->setObjectName("rank_name_label");
        l.label->setGeometry(place);
        for (QLabel* copy : {l.shadow, l.label}) {
            copy->setFont(rankFont);
            copy->setProperty("index", i);
        }
        setTextColour(l.shadow, Qt::black);
        setTextColour(l.label, colour);
        // Screen readers read the caption once: its shadow copy stays silent.
        setAccessibleSilent(l.shadow);
    }

    // Bottom: the highest scores on a status bar, Play Again and the note.
    auto* bar = makePanel(board, "status_bar_panel", QRect(16, 490, 828, 34), QColor(255, 250, 220), 6);
    high_scores_label_ = makeLabel(bar, "high_scores_label", QString(), QRect(10, 2, 808, 30), arialFont(11, true),
                                   kPanel);
    play_again_ = makeButton(board, "PLAY_AGAIN_COMMAND", fromStd(context().profile.play_again_caption),
                             QRect(16, 534, 260, 40), arialFont(12, true));
    shrinkToFit(play_again_);
    play_again_->setEnabled(context().canOpenGame(context().state.game_code));
    connect(play_again_, &QPushButton::clicked, this, &ScoreScreen::onPlayAgain);
    setKeyMap(KeyMap{});
    auto* note = makeLabel(board, "other_game_note_label",
                           fromStd(context().profile.score_note),
                           QRect(290, 530, 554, 48), arialFont(10, true), kWhite);
    note->setWordWrap(true);

    // The promotion notice covers the whole window while it is up.
    promotion_ = makePanel(board, "Promotion_screen_container", QRect(-1, -18, kWindowWidth + 2, kHeight + 18),
                           QColor(120, 20, 160), 0);
    const QFont big = arialFont(26, true, true);
    congratulations_label_ = makeLabel(promotion_, "congratulations_label", QString(), QRect(0, 110, kWidth, 60), big,
                                       kGold, Qt::AlignCenter);
    promoted_label_ = makeLabel(promotion_, "promoted_label", tr("You've been promoted..."), QRect(0, 190, kWidth, 50),
              arialFont(22, true), kWhite, Qt::AlignCenter);
    old_rank_label_ = makeLabel(promotion_, "old_rank_label", QString(), QRect(0, 260, kWidth, 44),
                                arialFont(20, true), kWhite, Qt::AlignCenter);
    new_rank_label_ = makeLabel(promotion_, "new_rank_label", QString(), QRect(0, 310, kWidth, 44),
                                arialFont(20, true), kGold, Qt::AlignCenter);
    keep_up_label_ = makeLabel(promotion_, "keep_up_label", tr("Keep up the good work!!!"), QRect(0, 390, kWidth, 50),
              arialFont(22, true, true), kWhite, Qt::AlignCenter);
    FocusRing::drawNoneAround(promotion_);
    // Tab would take the focus to a control under the notice.
    promotion_->installEventFilter(new TabStays(promotion_));
    promotion_->hide();
}

void ScoreScreen::buildChart(QWidget* board, const ScoreChart& points) {
    QFrame* panel = makePanel(board, "score_chart_panel", QRect(kChartLeft, 14, kChartWidth, 468), kPanel);
    makeShadowedLabel(panel, "score_chart_label", "score_chart_background",
                      points.scores.empty()       ? tr("NO GAMES\nSTORED YET")
                      : points.scores.size() == 1 ? tr("YOUR LAST\nGAME")
                                                  : tr("YOUR LAST\n%1 GAMES").arg(points.scores.size()),
                      QRect(0, 6, kChartWidth, 48), arialFont(12, true), kGold, 1, Qt::AlignCenter);
    if (context().class_view.score_chart) chart_ = context().class_view.score_chart(points, panel);
    if (chart_) {
        chart_->setGeometry(4, 58, kChartWidth - 8, 330);
        if (points.scores.empty()) chart_->hide();
    }
    // The key, in the chart's colours.
    const struct {
        const char* name;
        QString text;
        QColor colour;
    } key[] = {{"chart_key_games", QStringLiteral("\u2014 ") + tr("your games"), QColor(150, 190, 255)},
               {"chart_key_this", QStringLiteral("\u25CF ") + tr("this game"), QColor(255, 90, 110)},
               {"chart_key_average", tr("- - 10-game average"), QColor(255, 170, 60)}};
    int y = 394;
    for (const auto& k : key) {
        QLabel* l = makeLabel(panel, k.name, k.text, QRect(10, y, kChartWidth - 16, 22), arialFont(10, true), k.colour);
        // A game that could not be stored is not on the chart.
        if (points.marked < 0 && std::string_view(k.name) == "chart_key_this") l->hide();
        // No chart, no key.
        if (points.scores.empty()) l->hide();
        y += 22;
    }
    promotion_->raise();
}

void ScoreScreen::onClassResults() {
    context().sounds.play(Cue::click);
    if (context().class_view.open_class_results) context().class_view.open_class_results(context());
}

void ScoreScreen::placeScore(ShadowedLabel& label, int value) {
    label.setText(signSlot(value).c_str());
    label.moveTo(value < 1000 ? kShortScoreLeft : kScoreLeft, label.label->y());
}

void ScoreScreen::applyColumn(int offset, const std::array<bool, kRankCount>& shown) {
    for (int i = 0; i < kRankCount; ++i) ranks_[static_cast<std::size_t>(offset + i)].setVisible(shown[static_cast<std::size_t>(i)]);
}

bool ScoreScreen::promotionShown() const { return promotion_->isVisibleTo(this); }

void ScoreScreen::onTimerTick() {
    if (promotion_since_ &&
        elapsedSeconds(*promotion_since_, context().clock.secondsSinceMidnight()) >= kPromotionSeconds) {
        promotion_->hide();
        promotion_since_.reset();
        play_again_->setFocus();
    }
    game_climb_.tick(game_shown_);
    average_climb_.tick(average_shown_);
    applyColumn(0, game_shown_);
    applyColumn(8, average_shown_);
}

void ScoreScreen::onPlayAgain() {
    ShellContext& c = context();
    c.sounds.play(Cue::click);
    c.state.score_screen_current = false;
    c.state.problem_number = 0;
    c.open(ScreenId::game);
}

} // namespace zentaro
