// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/controls.h"
#include "ui/viewer/reference_grid.h"

#include <QObject>

#include <array>

class QLabel;
class QPushButton;

namespace halvory {

class DrawAhead;
class ReferenceTable;
class StampingSketch;

// The reference table viewer of the main window: the grid EI that shows the
// wire table or the stamping table under its title Label1, the two switch
// buttons Command1 ">>" (wire table) and Command2 "<<" (stamping table) that
// lie beneath the grid, and the lamination sketch Image1 with its seven
// letters Label2[0..6] that name the stamping table's columns A to E.
//
// Its controls are rows of the main window's control table (control_table.h),
// built hidden once the window's first frame is out; the page flow shows and
// hides them, and the viewer gives the title and the grid the table shown.
// The designer only reads: no cell can be edited and no click in the grid is
// handled.
//
// The grid's horizontal header is the table's heading row, so the grid's rows
// are the table's data rows: row n of the table is grid row n - 1.
class TableViewer final : public QObject {
    Q_OBJECT
public:
    // The grid or the sketch of a row of the control table, for Controls::Build.
    static QWidget* CreateControl(QWidget* surface, const ControlEntry& entry, const QRect& place);

    // The viewer of the controls built, a child of the parent.
    TableViewer(const Controls& controls, QObject* parent);

    QLabel* const Label1;
    ReferenceGrid* const EI;
    QPushButton* const Command1;
    QPushButton* const Command2;
    StampingSketch* const Image1;
    const std::array<QLabel*, control_table::SketchLetters.size()> Label2;

    // What Command1 and Command2 do, pressed while the grid is shown; the page
    // flow calls them itself. Each ends with exactly its table in the grid,
    // whatever the grid held before.
    void ShowWireTable();
    void ShowStampingTable();

    // Left edges of the title over each table, in twips.
    static constexpr int WireTitleLeft = 4050;
    static constexpr int StampingTitleLeft = 6000;

    // Draws the wire table's title and texts once as the first table page
    // will show them (DrawAhead).
    void DrawAhead(halvory::DrawAhead& drawing) const;

private:
    void ShowTitle(const ReferenceTable& table, int leftTwips);
    void SetSwitchButtons(QPushButton* loadedTable);
};

} // namespace halvory
