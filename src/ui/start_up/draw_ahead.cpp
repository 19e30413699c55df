// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/start_up/draw_ahead.h"

#include <QBackingStore>
#include <QFont>
#include <QPaintDevice>
#include <QString>
#include <QWidget>

namespace halvory {
namespace {

// The format of the window's own frame, which decides how glyphs are cached.
QImage::Format FrameFormat(const QWidget& window) {
    QBackingStore* store = window.backingStore();
    QPaintDevice* frame = store != nullptr ? store->paintDevice() : nullptr;
    if (frame != nullptr && frame->devType() == QInternal::Image) {
        return static_cast<QImage*>(frame)->format();
    }
    return QImage::Format_ARGB32_Premultiplied;
}

QImage Picture(const QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    QImage picture(QSize(64, 32) * scale, FrameFormat(window));
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

DrawAhead::DrawAhead(const QWidget& window) : picture_(Picture(window)), painter_(&picture_) {}

void DrawAhead::Text(const QFont& font, const QString& text) {
    painter_.setFont(font);
    painter_.drawText(QPointF(0, 16), text);
}

void DrawAhead::Control(QWidget& control) {
    control.render(&painter_, QPoint(), QRegion(), QWidget::DrawChildren);
}

} // namespace halvory
