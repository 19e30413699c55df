// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sheet/choke_view.h"

#include "ui/looks/accessible.h"

#include <QPainter>

namespace halvory {

ChokeView::ChokeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Drawing"));
    Describe(this, QStringLiteral("Drawing of the choke"), QStringLiteral("Nothing drawn yet."));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChokeView::Show(std::optional<ChokeDrawing> drawing) {
    drawing_ = drawing;
    setAccessibleDescription(drawing_ ? drawing_->Description()
                                      : QStringLiteral("No design to draw."));
    update();
}

QSize ChokeView::sizeHint() const {
    return {1000, 360};
}

QSize ChokeView::minimumSizeHint() const {
    return {560, 240};
}

void ChokeView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!drawing_) {
        painter.fillRect(rect(), drawing_colour::Paper);
        return;
    }
    painter.setFont(font());
    drawing_->Paint(painter, rect());
}

} // namespace halvory
