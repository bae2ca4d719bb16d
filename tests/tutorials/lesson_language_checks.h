#pragma once
// What a lesson shows and says in the running language: besides the widgets' own texts, the
// names a screen reader reads for its clickable pictures and what the lesson's own keys do.
#include "language_checks.h"

#include "ui/kit/click_label.h"
#include "ui/kit/key_map.h"
#include "ui/screens/main_screen.h"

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

} // namespace zentaro::testing
