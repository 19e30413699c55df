// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

    // The drawing's own size, in logical pixels; the widget is fixed at it.
    static constexpr int Width = 243;
    static constexpr int Height = 245;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace halvory
