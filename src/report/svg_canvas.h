// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSizeF>
#include <QString>

#include <memory>

// A paint device that writes what is painted on it as an SVG document, so that
// the drawing's one paint function serves the SVG as it serves the screen and
// the PDF. It knows the few things the drawing paints: lines, rectangles,
// polygons, paths, ellipses and text, in solid colours. Each element carries
// its coordinates already transformed, in user units, with no transform of its
// own, so that a reader finds the drawing's lengths in the numbers themselves.
// Qt's own SVG generator would do as much, but it lives in a library of its
// own that the program would then load at every start.
//
// One user unit is one millimetre: the document's width and height are given
// in mm, and a font's size in points is taken at 25 units to the inch.

namespace halvory {

class SvgPaintEngine;

class SvgCanvas final : public QPaintDevice {
public:
    // The canvas is `size` user units (millimetres) wide and high.
    SvgCanvas(const QSizeF& size, const QString& title, const QString& description);
    ~SvgCanvas() override;
    SvgCanvas(const SvgCanvas&) = delete;
    SvgCanvas& operator=(const SvgCanvas&) = delete;

    QPaintEngine* paintEngine() const override;

    // The whole document, once the painter has ended.
    QByteArray Document() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF size_;
    QString title_;
    QString description_;
    std::unique_ptr<SvgPaintEngine> engine_;
};

} // namespace halvory
