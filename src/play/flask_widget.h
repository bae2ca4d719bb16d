#pragma once
#include <array>

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include "games/flask/flask_presentation.h"

namespace zentaro {

// `bottle_image`: the flask picture with its ten squares `initial_square` (property "index"
// 0..9) as children. It only shows what a FlaskPresentation holds; hiding it leaves the
// presentation running unseen.
class FlaskWidget : public QWidget {
    Q_OBJECT
public:
    // `step` is the move size the presentation will use; the flask is drawn big enough to
    // hold every place the squares can reach with it.
    FlaskWidget(const FlaskGeometry& geometry, int step, QWidget* parent = nullptr);

    // Puts every square where the presentation has it and shows only the visible ones.
    void mirror(const FlaskPresentation& presentation);
    void mirror(const std::array<FlaskSquare, 10>& squares);

    QWidget* square(int index) const { return squares_.at(static_cast<std::size_t>(index)); }
    static QColor squareColour(int index);

    // The size that holds the flask for this geometry and step.
    static QSize sizeFor(const FlaskGeometry& geometry, int step);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FlaskGeometry geometry_;
    std::array<QWidget*, 10> squares_{};
    QPixmap picture_;
};

// The picture of the flask for a geometry, drawn once and reused on every repaint.
QPixmap flaskPicture(const FlaskGeometry& geometry, int step);

} // namespace zentaro
