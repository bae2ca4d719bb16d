#include "ui/kit/help_placement.h"

#include "core/window_layout.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace zentaro {

namespace {
Box boxOf(const QRect& r) { return Box{r.x(), r.y(), r.width(), r.height()}; }

// The squares and panels a problem fills. They count while still hidden: a window opened
// before the start or during the reveal must not lie where they come.
bool isBoardSquare(const QWidget* w) {
    const QString name = w->objectName();
    return name == QLatin1String("puzzle_square") || name == QLatin1String("answer_square") ||
           name == QLatin1String("xy_back_shape");
}

// What the player presses to go on or types into: the big start button, buttons, check
// boxes and the answer box, while shown.
bool isAnswerControl(const QWidget* w) {
    return w->objectName() == QLatin1String("start_image") || qobject_cast<const QAbstractButton*>(w) != nullptr ||
           qobject_cast<const QLineEdit*>(w) != nullptr;
}
} // namespace

QRect answerAreaOf(const QWidget* game) {
    QRect area;
    for (const QWidget* w : game->findChildren<QWidget*>()) {
        const bool counts = isBoardSquare(w) ? w->parentWidget()->isVisibleTo(game)
                                             : isAnswerControl(w) && w->isVisibleTo(game);
        if (counts) area |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return area.isNull() ? game->frameGeometry() : area;
}

void placeBesideGame(QWidget* help, const QWidget* game) {
    if (!help || !game) return;
    const QScreen* screen = game->screen() ? game->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = game->frameGeometry();
    // Not shown yet, the help window has no frame of its own: it will get one like the game's.
    const QSize decoration = help->isVisible() ? help->frameGeometry().size() - help->size()
                                               : frame.size() - game->geometry().size();
    const QSize outer = help->size() + decoration;
    const Box at = placeBesideGame(boxOf(frame), boxOf(answerAreaOf(game)), outer.width(), outer.height(),
                                   boxOf(screen->availableGeometry()));
    help->move(at.x, at.y);
}

} // namespace zentaro
