// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/colour.h"

#include <QColor>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace halvory {
namespace {

// The relative luminance of an sRGB colour, from 0 for black to 1 for white.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& ground, const QColor& wanted) {
    if (ContrastRatio(wanted, ground) >= LeastTextContrast) {
        return wanted;
    }
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return ContrastRatio(white, ground) >= ContrastRatio(black, ground) ? white : black;
}

} // namespace halvory
