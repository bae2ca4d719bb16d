#pragma once
// Captions another language makes longer than the English the lessons were laid out for: a
// button grows to its left to hold its caption, a one-line heading takes a smaller font. An
// English caption that fits keeps its place and size.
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

inline void shrinkToOneLine(QLabel* heading) {
    QFont f = heading->font();
    const int room = heading->contentsRect().width();
    const QString text = heading->text().trimmed();
    while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(text) > room) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    heading->setFont(f);
}

} // namespace zentaro
