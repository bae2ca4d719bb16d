/*
 * Small builders the screens share: fonts with a fallback style hint, labels and buttons at fixed
 * geometry, text and background colours set through the widget palette, and a label paired with a
 * black shadow copy that moves and shows with it.
 */
#include "ui_helpers.h"

#include "pictures.h"

#include <QPalette>
#include <QPushButton>

namespace zentaro {

QFont arialFont(int pointSize, bool bold, bool italic) {
    QFont f(QStringLiteral("Arial"), pointSize, bold ? QFont::Bold : QFont::Normal, italic);
    // If Arial is missing, Qt's font matching falls back to a sans-serif face.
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

QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& text, const QRect& geometry,
                        const QFont& font) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setGeometry(geometry);
    b->setFont(font);
    // Every button built here shows the hand cursor, which overrides a parent's cursor such as a
    // forbidden one.
    b->setCursor(handCursor());
    return b;
}

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    // A label paints its text in the WindowText role, so this recolours the text without a style
    // sheet.
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    // Without autoFillBackground, a child widget never paints its Window colour.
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
    // Keeps the shadow at the same offset from the label after a move.
    shadow->move(left + offset, top + offset);
}

ShadowedLabel makeShadowedLabel(QWidget* parent, const char* objectName, const char* shadowName,
                                const QString& text, const QRect& geometry, const QFont& font,
                                const QColor& colour, int offset, Qt::Alignment align) {
    ShadowedLabel s;
    // The shadow is built first and the label raised afterwards, so the coloured text draws over
    // the black copy. With an offset of 2, the shadow sits 2 px right and 2 px down.
    s.shadow = makeLabel(parent, shadowName, text, geometry.translated(offset, offset), font, Qt::black, align);
    s.label = makeLabel(parent, objectName, text, geometry, font, colour, align);
    s.label->raise();
    return s;
}

} // namespace zentaro
