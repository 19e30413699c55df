// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// The desktop colours the window is painted in, taken from the application's
// palette so that they follow the user's theme, but for the window-frame
// colour. Each stands for the system colour the window's look is described
// with.

namespace halvory {

// Background of the main window: the scroll-bar colour, a mid grey.
inline QColor ScrollBarColour() {
    return QApplication::palette().color(QPalette::Mid);
}

// Background of the entry boxes and of the disclaimer: the window-frame
// colour, black as the classic desktops have it. Not taken from the palette:
// the boxes' pure red text needs a ground this dark to read (5.25:1 on black,
// 1.14:1 on a usual theme's grey shadow), whatever the user's theme.
inline QColor WindowFrameColour() {
    return Qt::black;
}

// Text of the result box: the menu colour, a light grey, but a dark one in a
// dark theme, which does not read on the box's fixed ground (ReadableOn).
inline QColor MenuColour() {
    return QApplication::palette().color(QPalette::Window);
}

// Outline of the frame around the rating and assumption boxes.
inline QColor WindowTextColour() {
    return QApplication::palette().color(QPalette::WindowText);
}

} // namespace halvory
