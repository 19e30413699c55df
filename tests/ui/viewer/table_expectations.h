// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;
class QPushButton;
class QTableWidget;

// What the viewer's controls must show once a table is loaded, shared by the
// viewer's own tests and those that walk the main window.

namespace halvory {

class TableViewer;

struct ViewerControls {
    const QLabel* Label1;
    const QTableWidget* EI;
    const QPushButton* Command1;
    const QPushButton* Command2;
};

ViewerControls ControlsOf(const TableViewer& viewer);

// Exactly the table, and nothing of the other: extent, headings, every cell,
// column widths, the title and which switch button is disabled.
void ExpectWireTable(const ViewerControls& v);
void ExpectStampingTable(const ViewerControls& v);

} // namespace halvory
