#pragma once
// What a lesson shows and says in the running language: besides the widgets' own texts, the
// names a screen reader reads for its clickable pictures and what the lesson's own keys do.
#include "language_checks.h"

#include "ui/kit/click_label.h"
#include "ui/kit/key_map.h"
#include "ui/screens/main_screen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace zentaro::testing {

// The texts the lesson writes itself that stayed English; the kit's part of a key tip and the
// keys every screen has are the kit's own and checked with it.
inline QStringList untranslatedLessonTexts(MainScreen* lesson) {
    QWidget probe;
    setKeyTip(&probe, QString());
    QStringList found = untranslatedTexts(lesson, {probe.toolTip()});
    for (const ClickLabel* l : lesson->findChildren<ClickLabel*>())
        if (looksUntranslated(l->accessibleText())) found << l->objectName() + QStringLiteral(": ") + l->accessibleText();
    const auto& rows = lesson->keyMap().rows();
    for (std::size_t i = standardKeyMap().rows().size(); i < rows.size(); ++i)
        if (looksUntranslated(rows[i].does)) found << rows[i].keys + QStringLiteral(": ") + rows[i].does;
    return found;
}

// The shown captions that do not fit their label or button, one line each: a label's text, as
// it wraps, must fit its box, a button's caption its width.
inline QStringList cutCaptions(QWidget* lesson) {
    QStringList cut;
    for (QWidget* w : lesson->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(lesson)) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull() && !l->text().trimmed().isEmpty()) {
            const QRect room = l->contentsRect();
            const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect need =
                QFontMetrics(l->font()).boundingRect(QRect(0, 0, room.width(), 100000), flags, l->text().trimmed());
            if (need.width() > room.width() || need.height() > room.height())
                cut << l->objectName() + QStringLiteral(": ") + l->text();
        }
        if (auto* b = qobject_cast<QPushButton*>(w);
            b && QFontMetrics(b->font()).horizontalAdvance(b->text()) > b->width() - 8)
            cut << b->objectName() + QStringLiteral(": ") + b->text();
    }
    return cut;
}

} // namespace zentaro::testing
