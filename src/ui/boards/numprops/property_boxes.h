#pragma once
#include <QObject>

#include <array>

class QCheckBox;
class QWidget;

namespace zentaro {

// The six property check boxes of the number levels: which were ticked, how many of them
// rightly, and how a wrong tick and the last right one leave the boxes.
class PropertyBoxes final : public QObject {
    Q_OBJECT
public:
    PropertyBoxes(QWidget* board, QObject* parent);

    // Controls named as in the design.
    std::array<QCheckBox*, 6> property_boxes{};  // ODD, EVEN, PRIME, COMPOSITE, SQUARE, CUBE

    // A new problem: hidden, none ticked, all cyan and clickable.
    void reset();
    void setShown(bool on);
    // Box `i` was ticked in this problem (or no longer takes a tick).
    bool ticked(int i) const { return ticked_[static_cast<std::size_t>(i)]; }
    // Properties found in this problem.
    int found() const { return found_; }
    // A wrong tick: the box turns red and is disabled.
    void markWrong(int i);
    // A right tick; returns the properties found so far.
    int markRight(int i);
    // All found, the last by box `i`: the others are disabled, or after COMPOSITE only refuse.
    void closeAfter(int i);

signals:
    void boxClicked(int i);

private:
    // Moves the focus from box `i` to the next box that still takes a tick.
    void focusNeighbour(int i);

    std::array<bool, 6> ticked_{};
    int found_ = 0;
};

} // namespace zentaro
