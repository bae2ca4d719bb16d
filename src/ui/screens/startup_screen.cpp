/*
 * Builds the start-up window, fills the app state's roster from the results log, and plays a timed
 * title animation that ends by opening the sign-in screen. The constructor applies the profile's
 * start-up values, lays out the shadowed captions, the bulbs and the prompt, seeds the random
 * source, reads the log, and then starts a 100 ms timer. Each tick raises a counter that drives
 * the sound, the announcement, both fades and the bulbs. The 73rd tick or any key calls
 * leaveForSignIn, and done_ makes that hand-over happen once.
 */
#include "startup_screen.h"

#include "ui/kit/accessibility.h"
#include "ui/kit/pictures.h"
#include "core/rounding.h"
#include "ui/screens/shell_context.h"

#include <QKeyEvent>
#include <QTimer>

#include <filesystem>

namespace zentaro {

namespace {
constexpr int kWidth = 720;
constexpr int kHeight = 480;
const QColor kBlue(0, 0, 255);

// Maps fade step k (0..10) to a 0..255 channel with half-even rounding: k=5 gives 127.5, which
// rounds to 128, and k=3 gives 76.5, which rounds to 76.
int scaled(int k) { return static_cast<int>(roundHalfEven(255.0 * k / 10.0)); }
} // namespace

// At k=0 the caption is (0,0,255), the same as kBlue, so it is invisible; at k=10 it is
// (255,255,0). Its shadow goes from that blue to black.
QColor StartupScreen::fadeColour(int k) { return QColor(scaled(k), scaled(k), scaled(10 - k)); }
QColor StartupScreen::fadeShadowColour(int k) { return QColor(0, 0, scaled(10 - k)); }

StartupScreen::StartupScreen(ShellContext& context) : MainScreen(context, "startup_form") {
    AppState& state = context.state;
    // Start-up values first: everything later reads them.
    if (context.profile.apply_startup_values) context.profile.apply_startup_values(state);

    setWindowTitle(QString::fromStdString(context.profile.window_title));
    setRaiseAboveCentre(context.profile.raise_above_centre);
    setFixedSize(kWidth, kHeight);
    auto* board = new QWidget(this);
    setCentralWidget(board);
    setBackground(board, kBlue);

    orlumet_ = makeShadowedLabel(board, "orlumet_label", "orlumet_label_black",
                                 QString::fromStdString(context.profile.maker_line), QRect(0, 70, kWidth, 70),
                                 arialFont(36, true, true), kBlue, 2, Qt::AlignCenter);
    title_ = makeShadowedLabel(board, "Tovanix_label", "Tovanix_black_label",
                               QString::fromStdString(context.profile.startup_title), QRect(90, 200, kWidth - 180, 110),
                               arialFont(32, true, true), kBlue, 2, Qt::AlignCenter);
    for (QLabel* copy : {orlumet_.label, orlumet_.shadow}) shrinkToFit(copy);
    title_.label->setWordWrap(true);
    title_.shadow->setWordWrap(true);
    title_.setVisible(false);
    // Captions start in the background colour: the fade makes them appear.
    setTextColour(orlumet_.shadow, kBlue);
    setTextColour(title_.shadow, kBlue);

    const QPixmap bulb = bulbPicture(70, 110);
    bulb_left_ = new QLabel(board);
    bulb_left_->setObjectName("bulb_left");
    bulb_left_->setPixmap(bulb);
    bulb_left_->setGeometry(20, 200, 70, 110);
    bulb_left_->hide();
    bulb_right_ = new QLabel(board);
    bulb_right_->setObjectName("bulb_right");
    bulb_right_->setPixmap(bulb);
    bulb_right_->setGeometry(kWidth - 90, 200, 70, 110);
    bulb_right_->hide();
    setAccessibleSilent(bulb_left_);
    setAccessibleSilent(bulb_right_);

    press_any_key_ = makeLabel(board, "press_any_key_label", tr("Press Any Key To Continue"),
              QRect(0, kHeight - 60, kWidth, 40), arialFont(16, true), QColor(255, 255, 255), Qt::AlignCenter);

    // The random source is seeded from the clock's seconds since midnight, so two runs started at
    // the same second of different days get the same sequence.
    context.random.seed(seedFromSeconds(context.clock.secondsSinceMidnight()));
    const ResultsLog log = context.log();
    // The log is created first so that the roster read can find a file; buildRoster reports
    // through read whether the read succeeded.
    log.createIfMissing();
    bool read = true;
    state.roster_names = log.buildRoster(&read);
    // A missing log that could not be made is a folder problem the program tells elsewhere;
    // a log that is there but cannot be read hides the player's old games.
    std::error_code ec;
    // symlink_status takes an error_code and does not throw. Only a failed read of a path that
    // exists in some form sets log_unreadable.
    state.log_unreadable = !read && std::filesystem::symlink_status(log.path(), ec).type() !=
                                        std::filesystem::file_type::not_found;

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &StartupScreen::onTimerTick);
    timer_->start();
    // StrongFocus lets the window itself take keys, since the screen has no control for
    // keyPressEvent to go through.
    setFocusPolicy(Qt::StrongFocus);
}

void StartupScreen::onTimerTick() {
    // After leaveForSignIn, a tick that was already queued does nothing.
    if (done_) return;
    const int n = ++ticks_;
    if (n == 1) context().sounds.play(Cue::drumroll);
    // A second after the window is up (a screen reader learns of a new program only after
    // its first moments), it says what the screen waits for.
    if (n == 10) announce(press_any_key_, press_any_key_->text());
    // Ticks 1..11 give fade steps 0..10, so the maker's line is fully yellow after 1.1 s.
    if (n >= 1 && n <= 11) {
        setTextColour(orlumet_.label, fadeColour(n - 1));
        setTextColour(orlumet_.shadow, fadeShadowColour(n - 1));
    }
    if (n == 13) {
        bulb_right_->show();
        bulb_left_->show();
    }
    if (n == 42) title_.setVisible(true);
    // The title is shown at tick 42 and fades over steps 1..10 until tick 51. Step 0 is skipped
    // because its shadow already starts in blue.
    if (n >= 42 && n <= 51) {
        setTextColour(title_.label, fadeColour(n - 41));
        setTextColour(title_.shadow, fadeShadowColour(n - 41));
    }
    // 73 ticks of 100 ms: the sign-in screen opens about 7.3 s after start-up.
    if (n == 73) leaveForSignIn();
}

void StartupScreen::keyPressEvent(QKeyEvent* event) {
    // Every key is taken and goes no further, so any key at all leaves the screen.
    event->accept();
    leaveForSignIn();
}

void StartupScreen::leaveForSignIn() {
    // A key pressed after tick 73, or two quick keys, still open the sign-in screen only once.
    if (done_) return;
    done_ = true;
    timer_->stop();
    context().open(ScreenId::sign_in);
}

} // namespace zentaro
