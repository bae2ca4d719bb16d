/*
 * Small helpers the suite's screens share for look and layout: the application style sheet,
 * backgrounds, the two design fonts, label and button factories, and fitting captions into fixed
 * boxes. Colours go through the widget palette, WindowText for text and Window for backgrounds.
 * Text fitting either shrinks the current font a point at a time down to a floor, through
 * shrinkFontUntil, or, in setFittedText, shrinks from a remembered designed size and then elides.
 * ShadowedLabel pairs a caption with a black copy drawn behind it.
 */
#include "ui_helpers.h"

#include "ui/kit/accessibility.h"
#include "core/player_names.h"

#include "pictures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QVariant>
#include <QLinearGradient>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace zentaro {

void applySuiteStyle(QApplication& app) {
    // Set once on the application, this styles every push button, line edit, list and menu bar in
    // the suite; a pressed button's extra top padding moves its caption down two pixels.
    app.setStyleSheet(QStringLiteral(R"(
QPushButton {
    color: #3a1d00;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff6a8, stop:0.5 #ffd23f, stop:1 #ffab1f);
    border: 2px solid #c76b00;
    border-radius: 12px;
    padding: 2px 8px;
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbd0, stop:1 #ffc34d); }
QPushButton:pressed { background: #ffb020; padding-top: 4px; }
QPushButton:disabled { color: #9a9a9a; background: #ececec; border-color: #c4c4c4; }
QLineEdit, QListWidget {
    background: #ffffff;
    border: 2px solid #3d7be0;
    border-radius: 8px;
    padding: 2px 6px;
    selection-background-color: #3d7be0;
}
QMenuBar { background: #ffe9a8; }
)"));
}

void setGradientBackground(QWidget* widget, const QColor& top, const QColor& bottom, int height) {
    // The gradient runs in widget coordinates from y 0 to `height`; below that, the bottom colour
    // continues under QGradient's default pad spread.
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPalette pal = widget->palette();
    pal.setBrush(QPalette::Window, QBrush(g));
    widget->setPalette(pal);
    // Without auto-fill, the palette's Window brush would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

QFont arialFont(int pointSize, bool bold, bool italic) {
    QFont f(QStringLiteral("Arial"), pointSize, bold ? QFont::Bold : QFont::Normal, italic);
    // The style hint lets font matching pick another sans-serif when Arial is not installed.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont timesFont(int pointSize, bool bold, bool italic) {
    QFont f(QStringLiteral("Times New Roman"), pointSize, bold ? QFont::Bold : QFont::Normal, italic);
    f.setStyleHint(QFont::Serif);
    return f;
}

QLabel* makeLabel(QWidget* parent, const char* objectName, const QString& text, const QRect& geometry,
                  const QFont& font, const QColor& colour, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    setTextColour(l, colour);
    return l;
}

void setFittedText(QLabel* label, const QString& text, int margin, int min_points) {
    // The first call remembers the designed size, so a later, shorter text grows back to it.
    QVariant designed = label->property("designed_points");
    if (!designed.isValid()) {
        designed = label->font().pointSize();
        label->setProperty("designed_points", designed);
    }
    // Room is at least 1 pixel even when the margins take the whole width; a 100-pixel label with
    // margin 4 gives 92.
    const int room = std::max(1, label->width() - 2 * margin);
    QFont f = label->font();
    int points = designed.toInt();
    f.setPointSize(points);
    while (points > min_points && QFontMetrics(f).horizontalAdvance(text) > room) f.setPointSize(--points);
    label->setFont(f);
    const QFontMetrics metrics(f);
    // Eliding happens only when the text is still too wide at min_points.
    label->setText(metrics.horizontalAdvance(text) <= room ? text : metrics.elidedText(text, Qt::ElideRight, room));
}

namespace {
void shrinkFontUntil(QWidget* w, int min_points, const std::function<bool(const QFontMetrics&)>& fits) {
    QFont f = w->font();
    while (f.pointSize() > min_points && !fits(QFontMetrics(f))) f.setPointSize(f.pointSize() - 1);
    w->setFont(f);
}
} // namespace

void shrinkToFit(QLabel* label, int min_points) {
    const QString text = label->text().trimmed();
    const QRect room = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    shrinkFontUntil(label, min_points, [&](const QFontMetrics& m) {
        // A 100000-pixel-tall box lets the text wrap to the label's width without being cut, so
        // the measured height shows whether it fits.
        const QRect need = m.boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
        return need.width() <= room.width() && need.height() <= room.height();
    });
}

void shrinkToFit(QPushButton* button, int min_points) {
    // Room for the button's frame beside the caption.
    const int room = button->width() - 10;
    shrinkFontUntil(button, min_points,
                    [&](const QFontMetrics& m) { return m.horizontalAdvance(button->text()) <= room; });
}

QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& text, const QRect& geometry,
                        const QFont& font) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setGeometry(geometry);
    b->setFont(font);
    // Every button gets the shared pointing-hand cursor.
    b->setCursor(handCursor());
    return b;
}

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void ShadowedLabel::setText(const QString& text) {
    label->setText(text);
    shadow->setText(text);
}

void ShadowedLabel::setVisible(bool on) {
    label->setVisible(on);
    shadow->setVisible(on);
}

void ShadowedLabel::moveTo(int left, int top, int offset) {
    label->move(left, top);
    // The shadow follows at the same offset, right and down.
    shadow->move(left + offset, top + offset);
}

ShadowedLabel makeShadowedLabel(QWidget* parent, const char* objectName, const char* shadowName,
                                const QString& text, const QRect& geometry, const QFont& font,
                                const QColor& colour, int offset, Qt::Alignment align) {
    ShadowedLabel s;
    s.shadow = makeLabel(parent, shadowName, text, geometry.translated(offset, offset), font, Qt::black, align);
    // The shadow is made first and the label raised afterwards, so the coloured caption is drawn
    // over its black copy.
    s.label = makeLabel(parent, objectName, text, geometry, font, colour, align);
    s.label->raise();
    // Screen readers read the caption once: its shadow copy stays silent.
    setAccessibleSilent(s.shadow);
    return s;
}

QString displayName(const std::string& name) { return QString::fromStdString(canonicalName(name)); }

} // namespace zentaro
