#pragma once
// Captions another language makes longer than the English the lessons were laid out for: a
// button grows to its left to hold its caption, a short caption widens about its centre, a
// label with no room around it takes a smaller font. A caption that fits keeps its place,
// size and font, as every English one does.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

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

inline void shrinkToFit(QLabel* label) {
    QFont f = label->font();
    const QRect room = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QString text = label->text().trimmed();
    auto fits = [&] {
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
        return need.width() <= room.width() && need.height() <= room.height();
    };
    while (f.pointSizeF() > 8 && !fits()) f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
}

} // namespace zentaro
