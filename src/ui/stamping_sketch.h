#pragma once

#include <QWidget>

namespace halvory {

// Image1: a line drawing of an E-I lamination, 243 x 245 logical pixels, red
// pieces and green dimension lines on black inside a yellow frame. Painted
// with QPainter, so it stays sharp at any scale factor. The letters that name
// the dimensions are separate labels (TableViewer::Label2).
class StampingSketch final : public QWidget {
    Q_OBJECT
public:
    explicit StampingSketch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace halvory
