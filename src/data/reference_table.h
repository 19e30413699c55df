// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

// A constant reference table that the designer reads off the grid: a title, a
// heading string and rows of cell texts. The texts are shown exactly as
// stored; nothing sorts or changes them. The few numbers that the command
// line's adviser compares are read from these same texts (table_numbers.h).

namespace halvory {

class ReferenceTable {
public:
    constexpr ReferenceTable(std::string_view title, std::string_view headingString,
                             int columnCount, std::span<const std::string_view> cells)
        : title_(title), headingString_(headingString), columnCount_(columnCount), cells_(cells) {}

    std::string_view Title() const { return title_; }
    // Column headings separated by '|'; a leading '<' marks a left-aligned column.
    std::string_view HeadingString() const { return headingString_; }
    int RowCount() const { return static_cast<int>(cells_.size()) / columnCount_; }
    int ColumnCount() const { return columnCount_; }
    // row counts from 1 (row 0 of the grid holds the headings), column from 0.
    std::string_view Cell(int row, int column) const {
        return cells_[static_cast<std::size_t>((row - 1) * columnCount_ + column)];
    }

private:
    std::string_view title_;
    std::string_view headingString_;
    int columnCount_;
    std::span<const std::string_view> cells_;
};

// Overall diameters of enamelled copper wire in four covering grades, 75 x 5.
const ReferenceTable& WireTable();

// E-I laminations with their dimensions, window areas and fixing holes, 28 x 8.
const ReferenceTable& StampingTable();

} // namespace halvory
