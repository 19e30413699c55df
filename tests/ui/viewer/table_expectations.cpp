// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/viewer/table_expectations.h"

#include "data/reference_table.h"
#include "ui/looks/twips.h"
#include "ui/viewer/table_viewer.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace halvory {
namespace {

// Compares a viewer's title, grid and switch buttons with what they must show after a table is
// loaded. Both public checks first hold the grid against the reference table cell by cell, then
// against values written out here. The second step matters because a wrong entry in the reference
// table would reach the grid too and pass the first. Missing grid items are turned into marker
// texts, so they appear as failed comparisons rather than null accesses.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A cell by the table's own numbering: data rows from 1, columns from 0.
QString CellText(const QTableWidget& grid, int tableRow, int column) {
    // The grid counts rows from 0, so table row 1 is grid row 0; columns need no shift. item()
    // gives null for a cell that was never filled.
    const QTableWidgetItem* item = grid.item(tableRow - 1, column);
    return item == nullptr ? QStringLiteral("<no item>") : item->text();
}

QStringList Headings(const QTableWidget& grid) {
    QStringList headings;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QTableWidgetItem* item = grid.horizontalHeaderItem(c);
        headings << (item == nullptr ? QStringLiteral("<no heading>") : item->text());
    }
    return headings;
}

// A sample cell in the table's numbering, with rows from 1 and columns from 0, as CellText expects
// it.
struct TellingCell {
    int row;
    int column;
    const char* text;
};

// Every cell of the grid holds the table's text, and the grid holds nothing
// beyond the table's extent.
void ExpectExactlyTheCellsOf(const QTableWidget& grid, const ReferenceTable& table) {
    // A failed ASSERT leaves only this helper, and the calling check carries on. Code after the
    // call therefore can't assume that the extent matched or that the items exist.
    ASSERT_EQ(grid.rowCount(), table.RowCount());
    ASSERT_EQ(grid.columnCount(), table.ColumnCount());
    for (int c = 0; c < table.ColumnCount(); ++c) {
        for (int r = 1; r <= table.RowCount(); ++r) {
            // The first differing cell ends the comparison, so a wrong table yields one message
            // instead of hundreds.
            ASSERT_EQ(CellText(grid, r, c), Q(table.Cell(r, c))) << "row " << r << " column " << c;
        }
        const QTableWidgetItem* heading = grid.horizontalHeaderItem(c);
        ASSERT_NE(heading, nullptr);
        // Tests the horizontal flag alone; the vertical alignment may be anything.
        EXPECT_TRUE(heading->textAlignment() & Qt::AlignLeft) << "heading " << c;
    }
}

} // namespace

// Fills the struct by position, so the order here must follow its fields. The pointers are
// borrowed and last only as long as the controls.
ViewerControls ControlsOf(const TableViewer& viewer) {
    return {viewer.Label1, viewer.EI, viewer.Command1, viewer.Command2};
}

void ExpectWireTable(const ViewerControls& v) {
    // Returns before the dereferences below if a control was not found.
    ASSERT_TRUE(v.Label1 && v.EI && v.Command1 && v.Command2);
    const QTableWidget& grid = *v.EI;
    ExpectExactlyTheCellsOf(grid, WireTable());
    EXPECT_EQ(Headings(grid), QStringList({"Nominal conductor Diameter in mm",
                                           "Fine Covering in mm", "Medium Covering in mm",
                                           "Thick Covering in mm", "Extra Thick Covering in mm"}));
    // Several samples sit where hyphens give way to numbers: column 3 changes between rows 2 and
    // 3, column 4 between rows 19 and 20.
    constexpr TellingCell cells[] = {
        {.row = 1, .column = 0, .text = "0.050"},  {.row = 1, .column = 3, .text = "-"},
        {.row = 1, .column = 4, .text = "-"},      {.row = 2, .column = 3, .text = "-"},
        {.row = 3, .column = 3, .text = "0.118"},  {.row = 19, .column = 4, .text = "-"},
        {.row = 20, .column = 4, .text = "0.344"}, {.row = 4, .column = 1, .text = "0.095"},
        {.row = 4, .column = 2, .text = "0.092"},  {.row = 61, .column = 3, .text = "2.347"},
        {.row = 75, .column = 0, .text = "4.000"}, {.row = 75, .column = 4, .text = "4.255"},
    };
    for (const TellingCell& cell : cells) {
        EXPECT_EQ(CellText(grid, cell.row, cell.column), cell.text)
            << "row " << cell.row << " column " << cell.column;
    }
    int hyphens = 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            // Here rows count from 0, as the grid is read directly, and an absent item counts as
            // no hyphen.
            hyphens += grid.item(r, c) != nullptr && grid.item(r, c)->text() == "-" ? 1 : 0;
        }
    }
    // Agrees with the samples above: 2 hyphens at the head of column 3 and 19 at the head of
    // column 4.
    EXPECT_EQ(hyphens, 21);
    // As wide as the listed width at least, and wide enough for the heading.
    for (int c = 0; c < grid.columnCount(); ++c) {
        EXPECT_GE(grid.columnWidth(c), Px(1563)) << "column " << c;
        EXPECT_GE(grid.columnWidth(c), grid.horizontalHeader()->sectionSizeHint(c))
            << "column " << c;
    }
    EXPECT_EQ(v.Label1->text(), "Tabel 1 Wound Copper Wire(Synthetic Enamel)");
    // The title's position depends on the table, so a switch that changed only its text would fail
    // here.
    EXPECT_EQ(v.Label1->x(), Px(4050));
    // isHidden() reports the label's own state, so this also holds while the window around it has
    // not been shown.
    EXPECT_FALSE(v.Label1->isHidden());
    // The button for the table already loaded is disabled, and the other one leads away from it.
    EXPECT_FALSE(v.Command1->isEnabled());
    EXPECT_TRUE(v.Command2->isEnabled());
}

void ExpectStampingTable(const ViewerControls& v) {
    ASSERT_TRUE(v.Label1 && v.EI && v.Command1 && v.Command2);
    const QTableWidget& grid = *v.EI;
    ExpectExactlyTheCellsOf(grid, StampingTable());
    EXPECT_EQ(Headings(grid),
              QStringList({"No", "A", "B", "C", "D", "E", "Window Area", "Remark"}));
    // Texts are compared exactly, including the leading space in " 1/2 Inch", the trailing one
    // after "Sq.mm " and the differing spelling "Sq. mm".
    constexpr TellingCell cells[] = {
        {.row = 1, .column = 0, .text = "17"},
        {.row = 1, .column = 1, .text = " 1/2 Inch"},
        {.row = 1, .column = 6, .text = "120.9675 Sq.mm "},
        {.row = 2, .column = 0, .text = "12 A"},
        {.row = 12, .column = 7, .text = "4 holes 5/32 Dia."},
        {.row = 28, .column = 0, .text = "8"},
        {.row = 28, .column = 3, .text = "6.3/4 Inch"},
        {.row = 28, .column = 6, .text = "4979.829 Sq. mm"},
        {.row = 28, .column = 7, .text = "4 holes 3/8 Dia."},
    };
    for (const TellingCell& cell : cells) {
        EXPECT_EQ(CellText(grid, cell.row, cell.column), cell.text)
            << "row " << cell.row << " column " << cell.column;
    }
    // One width per column, in twips until Px converts them. Unlike the wire table's minimum
    // widths, these must match exactly.
    constexpr std::array widths{500, 1000, 1200, 1200, 1200, 1200, 2000, 4000};
    for (int c = 0; c < grid.columnCount(); ++c) {
        EXPECT_EQ(grid.columnWidth(c), Px(widths[static_cast<std::size_t>(c)])) << "column " << c;
    }
    EXPECT_EQ(v.Label1->text(), "Tabel 2 E-I Stampings");
    EXPECT_EQ(v.Label1->x(), Px(6000));
    EXPECT_FALSE(v.Label1->isHidden());
    EXPECT_FALSE(v.Command2->isEnabled());
    EXPECT_TRUE(v.Command1->isEnabled());
}

} // namespace halvory
