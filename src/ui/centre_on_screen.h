// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QSize;
class QWidget;

namespace halvory {

// Moves a top-level window so that its outer frame stands at the centre of its
// screen; the window keeps its size. Half of each difference drops any
// fraction, toward zero.
void CentreOnScreen(QWidget& window);

// Gives a fixed-size top-level window the outer size asked for, its border and
// caption bar included, as far as the window system has told their size; the
// window stays fixed at that size.
void SetOuterSize(QWidget& window, const QSize& outer);

} // namespace halvory
