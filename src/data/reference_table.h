// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// A constant reference table that the designer reads off the grid: a title, a
// heading string and rows of cell texts. The texts are shown exactly as
// stored; nothing sorts or changes them. The few numbers that the command
// line's adviser and the build sheet use are read from these same texts
// (table_numbers.h). How many columns a table has is what its heading string
// says, so the count and the headings cannot disagree.

namespace halvory {

class ReferenceTable {
public:
    constexpr ReferenceTable(std::string_view title, std::string_view headingString,
                             std::span<const std::string_view> cells)
        : title_(title), headingString_(headingString), columnCount_(HeadingCount(headingString)),
          cells_(cells) {}

    constexpr std::string_view Title() const { return title_; }
    // Column headings separated by '|'; a leading '<' marks a left-aligned column.
    constexpr std::string_view HeadingString() const { return headingString_; }
    constexpr int RowCount() const { return static_cast<int>(cells_.size()) / columnCount_; }
    constexpr int ColumnCount() const { return columnCount_; }
    // The heading of a column, from 0, as shown: without its alignment mark.
    constexpr std::string_view Heading(int column) const {
        std::string_view rest = headingString_;
        for (int c = 0; c < column; ++c) {
            rest.remove_prefix(rest.find('|') + 1);
        }
        rest = rest.substr(0, rest.find('|'));
        return rest.starts_with('<') ? rest.substr(1) : rest;
    }
    // Every row holds a cell for every column.
    constexpr bool Whole() const {
        return cells_.size() % static_cast<std::size_t>(columnCount_) == 0;
    }
    // row counts from 1 (row 0 of the grid holds the headings), column from 0.
    constexpr std::string_view Cell(int row, int column) const {
        // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): a cell's index is far below INT_MAX
        return cells_[static_cast<std::size_t>((row - 1) * columnCount_ + column)];
    }

private:
    static constexpr int HeadingCount(std::string_view headingString) {
        int count = 1;
        for (const char c : headingString) {
            count += c == '|' ? 1 : 0;
        }
        return count;
    }

    std::string_view title_;
    std::string_view headingString_;
    int columnCount_;
    std::span<const std::string_view> cells_;
};

// The columns of the two tables, in their order; the tables check at compile
// time that their headings stand in this order.
enum class WireColumn { Nominal, Fine, Medium, Thick, ExtraThick };
enum class StampingColumn { No, A, B, C, D, E, WindowArea, Remark };

constexpr int Column(WireColumn column) {
    return static_cast<int>(column);
}
constexpr int Column(StampingColumn column) {
    return static_cast<int>(column);
}

// A column's heading as its table shows it, for the check that a table's
// headings stand in the order of its column enum.
template <typename ColumnEnum> struct ColumnHeading {
    ColumnEnum Column;
    std::string_view Heading;
};

// True when the table has exactly these columns, in the order of their enum,
// and a cell for every column in every row.
template <typename ColumnEnum, std::size_t Count>
constexpr bool HeadingsStandInOrder(const ReferenceTable& table,
                                    const ColumnHeading<ColumnEnum> (&headings)[Count]) {
    if (table.ColumnCount() != static_cast<int>(Count) || !table.Whole()) {
        return false;
    }
    for (int c = 0; c < table.ColumnCount(); ++c) {
        const ColumnHeading<ColumnEnum>& expected = headings[static_cast<std::size_t>(c)];
        if (Column(expected.Column) != c || table.Heading(c) != expected.Heading) {
            return false;
        }
    }
    return true;
}

// Overall diameters of enamelled copper wire in four covering grades, 75 x 5.
const ReferenceTable& WireTable();

// E-I laminations with their dimensions, window areas and fixing holes, 28 x 8.
const ReferenceTable& StampingTable();

} // namespace halvory
