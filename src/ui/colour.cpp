// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/colour.h"

#include <QColor>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace halvory {
namespace {

constexpr double LeastContrast = 4.5;

// The relative luminance of an sRGB colour, from 0 for black to 1 for white.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// From 1 (the same luminance) to 21 (black and white).
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QColor ReadableOn(const QColor& ground, const QColor& wanted) {
    if (Contrast(wanted, ground) >= LeastContrast) {
        return wanted;
    }
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return Contrast(white, ground) >= Contrast(black, ground) ? white : black;
}

} // namespace halvory
