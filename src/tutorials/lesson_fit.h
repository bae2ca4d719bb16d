#pragma once
// Captions another language makes longer than the English the lessons were laid out for: a
// button grows to its left to hold its caption, a short caption widens about its centre, a
// label with no room around it takes a smaller font (the kit's shrinkToFit). A caption that
// fits keeps its place, size and font, as every English one does.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "ui/kit/ui_helpers.h"

namespace zentaro {

inline void growLeftToCaption(QPushButton* button) {
    const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) + 24;
    if (needed <= button->width()) return;
    const QRect r = button->geometry();
    button->setGeometry(r.right() + 1 - needed, r.y(), needed, r.height());
}

inline void widenAroundCentre(QLabel* caption) {
    const int needed = QFontMetrics(caption->font()).horizontalAdvance(caption->text().trimmed()) + 8;
    if (needed <= caption->contentsRect().width()) return;
    const QRect r = caption->geometry();
    caption->setGeometry(r.center().x() - needed / 2, r.y(), needed, r.height());
}

} // namespace zentaro
