#include "ui/stamping_sketch.h"

namespace halvory {

StampingSketch::StampingSketch(QWidget* parent) : QWidget(parent) {}

QSize StampingSketch::sizeHint() const {
    return {243, 245};
}

void StampingSketch::paintEvent(QPaintEvent*) {}

} // namespace halvory
