// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/main_controls.h"

class QWidget;

namespace halvory {

class TableViewer;

// Creates the main window's controls on its surface, each at its place, with
// its caption, font and colours, from one table of the window's controls.
// Every control is shown; the start of the window hides what the first page
// does not show.
MainControls BuildControls(QWidget* surface);

// Puts the grid in front of the buttons that lie beneath it, and chains the
// focus through the controls in the window's tab order.
void ArrangeStackingAndTabOrder(const MainControls& c, const TableViewer& viewer);

// Moves a control to a new left edge, in twips, keeping its top.
void MoveLeft(QWidget* control, int leftTwips);

// Gives a control a new height, in twips, keeping its place and width.
void SetHeight(QWidget* control, int heightTwips);

} // namespace halvory
