/*
 * Serves a game screen as one shared helper: say() speaks each text once per action, the cue and
 * beep methods play sounds through the context, finishGame() writes the score line, and the flask
 * methods own a FlaskPresentation plus a FlaskWidget that redraws it after every change. The flask
 * needs placeFlask() first, then startFlask(), then tickFlask() or shakeFlask() any number of
 * times, and stopFlask() at the end.
 */
#include "play/game_controller.h"

#include "play/flask_widget.h"
#include "ui/kit/accessibility.h"
#include "core/game_record_writer.h"
#include "ui/screens/shell_context.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace zentaro {

GameController::GameController(ShellContext& context, QWidget& screen)
    : QObject(&screen), context_(context), screen_(screen) {}

GameController::~GameController() = default;

// Empty texts and texts already in said_ are dropped, so the same message reaches the screen
// reader once per action.
void GameController::say(const QString& text) {
    if (text.isEmpty() || said_.contains(text)) return;
    said_ << text;
    announce(&screen_, text);
    // The action ends when the program is back waiting for the player: a zero timer runs then.
    if (!action_end_queued_) {
        action_end_queued_ = true;
        QTimer::singleShot(0, this, [this] {
            action_end_queued_ = false;
            said_.clear();
        });
    }
}

void GameController::newAction() { said_.clear(); }

void GameController::cue(Cue cue) { context_.sounds.play(cue); }
void GameController::cueAlways(Cue cue) { context_.sounds.playAlways(cue); }
void GameController::praise() { context_.sounds.playPraise(); }

void GameController::beep() {
    if (context_.state.sound_on) beepAlways();
}

void GameController::beepAlways() {
    // Only beepAlways() counts, so a beep() made while sound is off leaves beeps_ unchanged.
    ++beeps_;
    QApplication::beep();
}

QString GameController::finishGame(int score) {
    AppState& state = context_.state;
    score_saved_ = recordFinishedGame(state, context_.log(), context_.clock, score);
    // An empty string means the line was stored.
    return score_saved_ ? QString() : shownRecordText(scoreNotSavedText(state));
}

void GameController::placeFlask(const FlaskGeometry& geometry, int step, QWidget* board, QPoint at) {
    flask_step_ = step;
    flask_ = std::make_unique<FlaskPresentation>(geometry);
    // Placing the flask again replaces both the presentation and the picture. The QPointer turns
    // null if the board deletes the widget, which is why later calls check it.
    delete flask_widget_;
    flask_widget_ = new FlaskWidget(geometry, step, board);
    flask_widget_->setObjectName("bottle_image");
    flask_widget_->move(at);
    flask_widget_->mirror(*flask_);
    // A picture only: screen readers hear the numbers it uncovers, not the squares.
    setAccessibleSilent(flask_widget_);
    flask_widget_->hide();
}

void GameController::startFlask(int reveals, double now, bool shown) {
    // Without placeFlask() this does nothing. If the picture is gone, the presentation still
    // starts.
    if (!flask_) return;
    flask_->start(reveals, flask_step_, now);
    flask_started_ = true;
    if (!flask_widget_) return;
    flask_widget_->mirror(*flask_);
    flask_widget_->setVisible(shown);
    flask_widget_->raise();
}

int GameController::tickFlask(double now) {
    // Returns 0 before startFlask(), after stopFlask(), and once the presentation stops running.
    if (!flask_ || !flask_->running()) return 0;
    const int pop = flask_->tick(context_.random, now);
    if (flask_widget_) flask_widget_->mirror(*flask_);
    return pop;
}

void GameController::shakeFlask() {
    // Checks flask_started_, not running(), so the squares can still shake after every pop is made
    // or when no pops were asked for.
    if (!flask_ || !flask_started_) return;
    flask_->shake(context_.random);
    if (flask_widget_) flask_widget_->mirror(*flask_);
}

void GameController::stopFlask() {
    flask_started_ = false;
    if (flask_) flask_->stop();
    if (flask_widget_) flask_widget_->hide();
}

void GameController::setFlaskShown(bool shown) {
    // The picture stays hidden once the flask has stopped running, even when `shown` is true.
    if (flask_widget_) flask_widget_->setVisible(shown && flaskRunning());
}

bool GameController::flaskRunning() const { return flask_ && flask_->running(); }

} // namespace zentaro
