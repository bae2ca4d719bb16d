/*
 * Builds the six property check boxes on the board and keeps what they record during one problem:
 * which boxes have been ticked or closed (`ticked_`) and how many right ticks there are
 * (`found_`). A click only emits `boxClicked` with the box index. The caller judges the tick and
 * answers with `markWrong` or `markRight`, and calls `closeAfter` once every property is found.
 * `reset` must run before each problem to undo the colours, pointers and disabling left by the
 * last one.
 */
#include "property_boxes.h"

#include "ui/boards/sidegame/side_game_widgets.h"
#include "ui/kit/click_label.h"
#include "ui/kit/key_map.h"
#include "ui/kit/pictures.h"
#include "ui/kit/ui_helpers.h"

#include <QCheckBox>

namespace zentaro {

namespace {

// The colour of a box not yet judged. `reset` writes it as a style sheet, which also replaces the
// red style that `markWrong` gave the box.
const QColor kCyan(0, 255, 255);
// A wrong answer: white on dark red, so the child can still read what was picked (7.7 : 1).
const QString kWrongBoxStyle = QStringLiteral(
    "QCheckBox, QCheckBox:disabled { background: rgb(170,0,0); color: white; }");

// Marked for translation under the class's own context, so that `tr` in the constructor finds them
// at run time. Indexes 0 to 5 match `kBoxNames`, `property_boxes` and the key tips "1" to "6".
const char* const kBoxCaptions[6] = {QT_TRANSLATE_NOOP("zentaro::PropertyBoxes", "ODD"),    QT_TRANSLATE_NOOP("zentaro::PropertyBoxes", "EVEN"),   QT_TRANSLATE_NOOP("zentaro::PropertyBoxes", "PRIME"),
                                     QT_TRANSLATE_NOOP("zentaro::PropertyBoxes", "COMPOSITE"), QT_TRANSLATE_NOOP("zentaro::PropertyBoxes", "SQUARE"), QT_TRANSLATE_NOOP("zentaro::PropertyBoxes", "CUBE")};
const char* const kBoxNames[6] = {"odd_checkbox", "even_checkbox", "prime_checkbox",
                                  "composite_checkbox", "square_checkbox", "cube_checkbox"};
// The index of COMPOSITE in the arrays above. `closeAfter` treats the last find by this box in its
// own way.
constexpr int kCompositeBox = 3;

// Turns an index into an array subscript without any range check, so callers must pass 0 to 5.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

} // namespace

PropertyBoxes::PropertyBoxes(QWidget* b, QObject* parent) : QObject(parent) {
    setObjectName("property_boxes");
    for (int i = 0; i < 6; ++i) {
        // The boxes are stacked 36 pixels apart from y 126: box 0 is at 126 and box 5 at 306.
        auto* box = new ToggleClickBox(tr(kBoxCaptions[i]), b);
        box->setObjectName(kBoxNames[i]);
        box->setGeometry(400, 126 + 36 * i, 136, 30);
        box->setFont(arialFont(12, true));
        // As wide as its caption: a click anywhere on the box then reaches it.
        box->adjustSize();
        box->move(400, 126 + 36 * i);
        box->hide();
        property_boxes[at(i)] = box;
        setKeyTip(box, QString::number(i + 1));
        // `i` is captured by value, so each box reports its own index. `clicked` comes from the
        // user's clicks, not from `setChecked`, so `markRight` and `markWrong` do not emit it
        // again.
        connect(box, &QCheckBox::clicked, this, [this, i] { emit boxClicked(i); });
    }
}

void PropertyBoxes::reset() {
    for (int i = 0; i < 6; ++i) {
        QCheckBox* box = property_boxes[at(i)];
        box->hide();
        box->setChecked(false);
        box->setStyleSheet(QStringLiteral("background: %1;").arg(kCyan.name()));
        box->setEnabled(true);
        // Gives back the hand pointer that `markWrong`, `markRight` and `closeAfter` replaced with
        // `no_drop`.
        box->setCursor(handCursor());
        ticked_[at(i)] = false;
    }
    found_ = 0;
}

void PropertyBoxes::setShown(bool on) {
    for (QCheckBox* box : property_boxes) box->setVisible(on);
}

void PropertyBoxes::markWrong(int i) {
    QCheckBox* box = property_boxes[at(i)];
    ticked_[at(i)] = true;
    setPointer(box, Pointer::no_drop);
    // Undoes the tick that the click itself made.
    box->setChecked(false);
    box->setStyleSheet(kWrongBoxStyle);
    // Disabling the focused box would pass the focus down the chain, into the clue boxes,
    // where the digit keys do nothing: it stays among the boxes.
    if (box->window()->focusWidget() == box) focusNeighbour(i);
    // The focus has to move before this line, while the box can still hand it on.
    box->setEnabled(false);
}

int PropertyBoxes::markRight(int i) {
    QCheckBox* box = property_boxes[at(i)];
    ticked_[at(i)] = true;
    setPointer(box, Pointer::no_drop);
    box->setChecked(true);
    // The box stays enabled and ticked. The first right tick of a problem returns 1.
    return ++found_;
}

// Only boxes not yet ticked are changed. After COMPOSITE they stay enabled but marked as refusing,
// and every flag is set, so `ticked()` is true for all six. Otherwise they are disabled and their
// flags stay false.
void PropertyBoxes::closeAfter(int i) {
    for (int j = 0; j < 6; ++j) {
        if (ticked_[at(j)]) continue;
        QCheckBox* other = property_boxes[at(j)];
        if (i == kCompositeBox) setPointer(other, Pointer::no_drop);
        else other->setEnabled(false);
    }
    if (i == kCompositeBox) ticked_.fill(true);
}

// Walks forward and wraps round: from box 5, step 1 tries box 0. Box `i` itself is never tried.
// Boxes that are hidden relative to their parent, or disabled, are skipped. If none is left, the
// focus is not moved.
void PropertyBoxes::focusNeighbour(int i) {
    for (int step = 1; step < 6; ++step) {
        QCheckBox* next = property_boxes[at((i + step) % 6)];
        if (next->isVisibleTo(next->parentWidget()) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace zentaro
