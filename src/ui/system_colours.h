// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// The desktop colours the window is painted in, taken from the application's
// palette so that they follow the user's theme. Each stands for the system
// colour the window's look is described with.

namespace halvory {

// Background of the main window: the scroll-bar colour, a mid grey.
inline QColor ScrollBarColour() {
    return QApplication::palette().color(QPalette::Mid);
}

// Background of the entry boxes: the window-frame colour, a dark grey.
inline QColor WindowFrameColour() {
    return QApplication::palette().color(QPalette::Shadow);
}

// Text of the result box: the menu colour, a light grey.
inline QColor MenuColour() {
    return QApplication::palette().color(QPalette::Window);
}

// Outline of the frame around the rating and assumption boxes.
inline QColor WindowTextColour() {
    return QApplication::palette().color(QPalette::WindowText);
}

} // namespace halvory
