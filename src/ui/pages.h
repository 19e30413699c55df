// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/main_controls.h"
#include "ui/twips.h"

class QWidget;

namespace halvory {

class StatusBar;
class TableViewer;

// The five pages of the main window are not widgets of their own: one fixed
// set of controls is shown, hidden, re-captioned and moved. Each function here
// is one such rearrangement, in the order of its steps; together they are the
// look of every page. They compute nothing: the numbers they show were worked
// out by a stage before.

inline constexpr QSize StartClientSize = TwipsSize(5505, 6630);
inline constexpr QSize TablesOuterSize = TwipsSize(11500, 8000);

struct WindowParts {
    QWidget& Window;
    const MainControls& C;
    TableViewer& Viewer;
    StatusBar& Status;
};

// Moves the focus to a control, unless it is hidden or disabled.
void FocusOn(QWidget* control);

// The end of the window's start: the rating page with its first status text.
void ShowStartPage(const WindowParts& w);

// ">>>" on the rating page: the proposal and the fixed assumptions.
void ShowAssumptionsPage(const WindowParts& w, double proposedTurnsPerVolt);

// "<<<": back to the rating page, whose boxes kept their texts.
void ShowRatingPageAgain(const WindowParts& w);

// ">>>" on the assumptions page: the window grows and shows the wire table.
void ShowConductorPage(const WindowParts& w, double calculatedDiameter);

// The coated diameter accepted: the stamping table and the lamination sketch.
void ShowWindowPage(const WindowParts& w, double requiredWindowArea);

// The window area accepted: the inductance, then the report is saved.
void ShowResultPage(const WindowParts& w, double inductance);

// "&New": the rating page again at the start size, every box empty.
void ShowNewDesign(const WindowParts& w);

} // namespace halvory
