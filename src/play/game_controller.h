#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

#include "games/flask/flask_presentation.h"
#include "play/flask_widget.h"
#include "core/sound.h"

class QWidget;

// What every game screen does the same way around its game: speaks messages, plays cues,
// writes the finished game's line to the results log and runs the flask that reveals a
// problem. A screen holds one controller and sends these through it, so no screen repeats them.
//
// Usage:
//   GameController game(context, *this);              // in the screen's constructor
//   game.say(QStringLiteral("Correct!"));               // spoken once, however often said in one action
//   game.cue(Cue::right);                               // heard while sound is on
//   game.cueAlways(Cue::tada);                          // heard whatever the setting
//   game.beep();                                        // the system beep, while sound is on
//   const QString line = game.finishGame(score);        // the line is on disk, or `line` says why not
//   if (!line.isEmpty()) { score_not_saved->setText(line); score_not_saved->show(); }
// The flask:
//   game.placeFlask(FlaskGeometry::warmup(), step, board, QPoint(x, y));  // once, hidden
//   game.startFlask(7, now, flask_graphics_on);         // squares back, shown when graphics are on
//   if (int k = game.tickFlask(now)) uncover(k);         // each fast tick: the pop made, or 0
//   game.stopFlask();                                    // problem shown or game left
namespace zentaro {

class ShellContext;

class GameController final : public QObject {
    Q_OBJECT
public:
    GameController(ShellContext& context, QWidget& screen);
    ~GameController() override;

    // Announces `text` on the screen's window, unless the same text was already said in this
    // action (an action lasts until the program next waits for the player).
    void say(const QString& text);
    // Starts a new action at once: the next say() speaks even a text just said. A screen's
    // InputTable calls it ahead of every input (InputTable::onEachInput).
    void newAction();
    // What was said in this action, in order (tests and dumps).
    const QStringList& saidInAction() const { return said_; }

    void cue(Cue cue);
    void cueAlways(Cue cue);
    void praise();
    // The system beep (a refusal, a hint offered), heard while sound is on; beeps() counts
    // those asked for, so tests can tell one happened. beepAlways() is heard whatever the
    // setting (an explanation the player asked for).
    void beep();
    void beepAlways();
    int beeps() const { return beeps_; }

    // Writes the finished game's line (and the games kept for later) for `score`. Returns
    // the line the screen shows under the score: empty when the line was stored, otherwise
    // why not (the score kept for the class, or not saved).
    QString finishGame(int score);
    // Whether the last finishGame stored its line.
    bool scoreSaved() const { return score_saved_; }

    // The flask: one presentation and its picture `bottle_image` at `at` on `board`, hidden.
    void placeFlask(const FlaskGeometry& geometry, int step, QWidget* board, QPoint at);
    // Starts it for `reveals` pops; the picture shows only while `shown` (flask graphics on).
    void startFlask(int reveals, double now, bool shown);
    // One fast tick: the pop made (1..reveals) or 0; the picture follows.
    int tickFlask(double now);
    // One move of the squares without a pop, for a flask started and not stopped, also one
    // started with no pops to make (squares that only shake while the board uncovers itself).
    void shakeFlask();
    void stopFlask();
    // Shows or hides the picture while it runs (the flask graphics setting changed).
    void setFlaskShown(bool shown);
    bool flaskRunning() const;
    FlaskPresentation* flask() { return flask_.get(); }
    const FlaskPresentation* flask() const { return flask_.get(); }
    FlaskWidget* flaskWidget() const { return flask_widget_; }

private:
    ShellContext& context_;
    QWidget& screen_;
    QStringList said_;
    bool action_end_queued_ = false;
    bool score_saved_ = true;
    int beeps_ = 0;
    int flask_step_ = 40;
    std::unique_ptr<FlaskPresentation> flask_;
    bool flask_started_ = false;  // between startFlask and stopFlask, pops left or not
    QPointer<FlaskWidget> flask_widget_;
};

} // namespace zentaro
