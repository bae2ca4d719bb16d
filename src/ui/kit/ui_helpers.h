#pragma once
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

#include <string>

class QApplication;
class QWidget;
class QPushButton;

namespace zentaro {

// The suite's bright look: rounded, colourful buttons and soft input boxes.
void applySuiteStyle(QApplication& app);

// A name from the results log as the player reads it: UTF-8, or for a log written by a system
// that used Latin-1, its bytes read as Latin-1 letters. For showing only: the name's bytes
// are what the log and the restore use.
QString displayName(const std::string& name);

// Paints a widget with a vertical gradient from `top` to `bottom`.
void setGradientBackground(QWidget* widget, const QColor& top, const QColor& bottom, int height);

// The design's fonts; on Debian the metric-compatible Liberation fonts stand in for them.
QFont arialFont(int pointSize, bool bold = false, bool italic = false);
QFont timesFont(int pointSize, bool bold = false, bool italic = false);

QLabel* makeLabel(QWidget* parent, const char* objectName, const QString& text, const QRect& geometry,
                  const QFont& font, const QColor& colour = Qt::black,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton* makeButton(QWidget* parent, const char* objectName, const QString& text, const QRect& geometry,
                        const QFont& font);

// Shows `text` in the label's designed font, made smaller (down to `min_points`) until it fits
// the label's width less `margin` pixels on each side; what still does not fit is cut with an
// ellipsis. Long player names and wide numbers stay inside their boxes this way.
void setFittedText(QLabel* label, const QString& text, int margin = 0, int min_points = 9);

// The control's font made smaller, a point at a time down to `min_points`, until its whole
// caption fits it (a label wrapping its words as it does): a longer caption in another language
// shrinks instead of being cut. A caption that fits keeps its designed font.
void shrinkToFit(QLabel* label, int min_points = 8);
void shrinkToFit(QPushButton* button, int min_points = 8);

void setTextColour(QLabel* label, const QColor& colour);
QColor textColour(const QLabel* label);
void setBackground(QWidget* widget, const QColor& colour);

// A label with a black shadow copy behind it, offset by `offset` pixels right and down.
// The shadow is silent to screen readers.
struct ShadowedLabel {
    QLabel* label = nullptr;
    QLabel* shadow = nullptr;
    void setText(const QString& text);
    void setVisible(bool on);
    void moveTo(int left, int top, int offset = 1);
};
ShadowedLabel makeShadowedLabel(QWidget* parent, const char* objectName, const char* shadowName,
                                const QString& text, const QRect& geometry, const QFont& font,
                                const QColor& colour, int offset = 1,
                                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace zentaro
