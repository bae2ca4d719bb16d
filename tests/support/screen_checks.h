#pragma once
// What a player would call "unreadable" on a screen: two texts drawn over each other, a text cut
// at its box's edge, or text whose colour is too close to its background.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace zentaro::testing {

inline QString nameOf(const QWidget* w) {
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QVariant index = w->property("index");
    if (index.isValid()) name += QStringLiteral("[%1]").arg(index.toInt());
    return name;
}

// A control that shows words: a label with text, a check box, a button, an entry or a text box.
inline bool showsText(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return !l->text().trimmed().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

// Pairs of visible text controls on `board` (its direct children) whose boxes overlap, as
// "a / b"; empty when none do.
inline QStringList overlappingTexts(QWidget* board) {
    QList<QWidget*> texts;
    for (QWidget* w : board->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(board->window()) && showsText(w)) texts << w;
    QStringList out;
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j)
            if (texts[i]->geometry().intersects(texts[j]->geometry()))
                out << nameOf(texts[i]) + QStringLiteral(" / ") + nameOf(texts[j]);
    return out;
}

// Visible labels on `board` whose text does not fit their box (one line: its width; word
// wrapped: the height the words need at the box's width).
inline QStringList cutTexts(QWidget* board) {
    QStringList out;
    for (QLabel* l : board->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!l->isVisibleTo(board->window()) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
        const QRect room = l->contentsRect();
        const QFontMetrics fm(l->font());
        const bool fits = l->wordWrap()
                              ? fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, l->text()).height() <=
                                    room.height()
                              : fm.horizontalAdvance(l->text()) <= room.width();
        if (!fits) out << nameOf(l) + QStringLiteral(": ") + l->text();
    }
    return out;
}

inline double relativeLuminance(const QColor& c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in `w` against its background, as the screen shows it: the
// commonest colour of the drawn pixels (from `left` on, past a check box's tick square) is the
// background; the text is the pixel colour that stands out from it most.
inline double textContrast(QWidget* w, int left = 0) {
    const QImage img = w->grab().toImage();
    std::map<QRgb, int> counts;
    // Three pixels in from each edge: a frame is not the text.
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = std::max(left, 3); x < img.width() - 3; ++x) ++counts[img.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) {
            most = n;
            background = rgb;
        }
    double best = 1.0;
    for (const auto& [rgb, n] : counts) {
        if (n < 3) continue;  // a stray edge pixel is not the text's colour
        best = std::max(best, contrastRatio(QColor(background), QColor(rgb)));
    }
    return best;
}

} // namespace zentaro::testing
