// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The window's places and sizes are given in twips: 1440 to the inch, 15 to a
// pixel at 96 dots per inch. These turn them into Qt's logical pixels, so that
// Qt's own high-DPI scaling applies on top. A twip count that is not a whole
// number of pixels goes to the nearest pixel (15 is odd, so there is no tie).

namespace halvory {

inline constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips) {
    const int half = TwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / TwipsPerPixel : -((-twips + half) / TwipsPerPixel);
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}
constexpr QPoint TwipsPoint(int left, int top) {
    return {Px(left), Px(top)};
}
constexpr QSize TwipsSize(int width, int height) {
    return {Px(width), Px(height)};
}

} // namespace halvory
