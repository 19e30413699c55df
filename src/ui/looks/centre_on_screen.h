// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QSize;
class QWidget;

namespace halvory {

// Moves a top-level window so that its outer frame stands at the centre of
// its screen's available area (the screen less its panels); the window keeps
// its size. Half of each difference drops any fraction, toward zero. A window
// larger than the area stands at the area's top or left edge, never above or
// left of it, so that its caption bar can be reached.
void CentreOnScreen(QWidget& window);

// As CentreOnScreen, for a window just shown, and once more as soon as the
// window system tells the window's frame: an X11 window manager frames a
// window only after it is shown, so the first placement could only centre
// the client area.
void CentreOnceFramed(QWidget& window);

// Gives a fixed-size top-level window the outer size asked for, its border and
// caption bar included, as far as the window system has told their size; the
// window stays fixed at that size.
void SetOuterSize(QWidget& window, const QSize& outer);

} // namespace halvory
