#pragma once
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QPoint>

#include <functional>

class QPainter;

// A control of a game board, painted the way the design draws it, that is a real
// QAbstractButton: Tab reaches it, Space and Enter press it, a screen reader finds a push
// button with a name and a press action, and the project's focus ring is drawn around it.
// It takes the place of a stack of labels (picture, caption, shadow copy, dark copy) at the
// same geometry, so no copy has to be hidden from screen readers.
//
// Usage:
//   auto* start = new GameButton(board, "start_image", QRect(590, 52, 140, 48));
//   start->setPicture(pictures::button(start->size(), top, bottom));
//   start->setCaption(QStringLiteral("start"), arialFont(18, true), Qt::black);
//   start->setCaptionShadow(Qt::black);             // the design's black copy, 1 px down-right
//   start->setCaptionShadow(dark, QPoint(), 2);     // or a soft dark halo round the caption
//   start->setCaptionOffset(QPoint(10, 0));          // the caption off the picture's middle
//   connect(start, &QAbstractButton::clicked, ...);  // mouse, Space, Enter and screen reader
// A square that reads differently from its caption is named by a function:
//   square->setName([=] { return value + (used ? ", used" : ", available"); });
//   square->refreshName();                           // after its state changed
// Faces other than picture + caption are drawn by a painter callback (setPainter).
// In place of a ClickLabel: its pressed() is pressed(), its clicked() is clicked(), its
// leftArea() is released() without a click, its press() is press(), and setFill() colours
// the square as the label's background did.
namespace zentaro {

class GameButton : public QAbstractButton {
    Q_OBJECT
public:
    // How the button looks now: `down` while held by mouse or Space.
    enum class Face { normal, down, disabled };
    using Painter = std::function<void(QPainter& painter, const GameButton& button, Face face)>;

    explicit GameButton(QWidget* parent = nullptr);
    // Named (object name) and placed at the design's pixel rectangle.
    GameButton(QWidget* parent, const char* name, const QRect& geometry);

    // The picture the button shows, scaled to the button.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    // The caption over the picture, centred; also its name when no name function is set.
    void setCaption(const QString& caption, const QFont& font, const QColor& colour);
    // A new caption in the same font and colour; screen readers hear the new name.
    void setCaption(const QString& caption);
    QColor captionColour() const { return caption_colour_; }
    void setCaptionColour(const QColor& colour);
    // A copy of the caption in `colour` drawn `offset` pixels away, under it. A `blur` above 0
    // spreads the copy softly (fading to a tenth `blur` + 1 pixels out); with offset 0 that is
    // a halo that keeps a caption readable on a picture near its own colour.
    void setCaptionShadow(const QColor& colour, QPoint offset = QPoint(1, 1), int blur = 0);
    void clearCaptionShadow();
    // Moves the caption (and its shadow) `offset` pixels off the centre, for a picture whose
    // caption sits off its middle.
    void setCaptionOffset(QPoint offset);
    QPoint captionOffset() const { return caption_offset_; }
    // A colour filling the whole button under the picture (a number square's colour);
    // an invalid colour fills nothing.
    void setFill(const QColor& colour);
    QColor fill() const { return fill_; }
    // Replaces the picture and caption faces with a drawing of one's own.
    void setPainter(Painter painter);

    // What a screen reader reads: `name()` when set, otherwise the caption without the
    // spaces around it.
    void setName(std::function<QString()> name);
    QString spokenName() const;
    // Tells screen readers a changed name; nothing when it did not change.
    void refreshName();

    // What a click does, for a key a screen maps to this control: false (and nothing done)
    // when the button is hidden or disabled.
    bool press();

    Face face() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintPictureFace(QPainter& painter, Face face) const;
    void paintBlurredShadow(QPainter& painter, const QRect& area) const;

    QPixmap picture_;
    QColor fill_;
    QColor caption_colour_ = Qt::black;
    QColor shadow_colour_;
    QPoint shadow_offset_{1, 1};
    int shadow_blur_ = 0;
    QPoint caption_offset_;
    Painter painter_;
    std::function<QString()> name_;
};

} // namespace zentaro
