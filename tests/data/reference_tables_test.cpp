// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/reference_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace halvory {
namespace {

using Row = std::vector<std::string_view>;

// Pins what the wire and stamping tables hold, as text: titles, headings, sizes, chosen rows, and
// the oddities that must survive any edit of the data. Rows count from 1 and columns from 0
// throughout, so a loop over rows runs up to and including RowCount while one over columns stops
// before ColumnCount. RowOf gathers a row for comparison as a whole; since cells are compared as
// strings, a space or a different spelling of a unit makes a test fail.
Row RowOf(const ReferenceTable& table, int row) {
    Row cells;
    for (int column = 0; column < table.ColumnCount(); ++column) {
        cells.push_back(table.Cell(row, column));
    }
    return cells;
}

// The headings of a heading string, each still with its alignment mark.
std::vector<std::string_view> Headings(std::string_view headingString) {
    std::vector<std::string_view> headings;
    // The loop ends only at the return, once no bar is left, so n bars give n + 1 headings and an
    // empty string gives one empty heading.
    for (std::size_t start = 0;;) {
        const std::size_t bar = headingString.find('|', start);
        // For the last heading bar is npos, and substr cuts the oversized count off at the end of
        // the string. "<A|<B" gives "<A" with the bar at 2, then "<B" from 3 on.
        headings.push_back(headingString.substr(start, bar - start));
        if (bar == std::string_view::npos) {
            return headings;
        }
        start = bar + 1;
    }
}

// A value the table lacks is written "-", so an empty cell means that the data is broken.
void ExpectNoEmptyCell(const ReferenceTable& table) {
    for (int row = 1; row <= table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            EXPECT_FALSE(table.Cell(row, column).empty()) << row << ", " << column;
        }
    }
}

// A diameter is written as one digit, a point and three digits: "0.050".
bool IsDiameter(std::string_view text) {
    // The cast matters because isdigit is undefined for a negative value, which a plain char can
    // hold.
    const auto digit = [&](std::size_t i) {
        return std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    };
    // The length is tested first, so that the indexes up to 4 are only reached when they exist;
    // "-" already fails there.
    return text.size() == 5 && digit(0) && text[1] == '.' && digit(2) && digit(3) && digit(4);
}

TEST(WireTable, HasTitleHeadingsAndSeventyFiveRowsOfFive) {
    const ReferenceTable& t = WireTable();
    EXPECT_EQ(t.Title(), "Tabel 1 Wound Copper Wire(Synthetic Enamel)");
    EXPECT_EQ(t.HeadingString(),
              "<Nominal conductor Diameter in mm|<Fine Covering in mm|<Medium Covering in mm"
              "|<Thick Covering in mm|<Extra Thick Covering in mm");
    EXPECT_EQ(Headings(t.HeadingString()).size(), 5u);
    EXPECT_EQ(t.RowCount(), 75);
    EXPECT_EQ(t.ColumnCount(), 5);
    ExpectNoEmptyCell(t);
}

TEST(WireTable, HyphensStandExactlyWhereASizeHasNoSuchCovering) {
    const ReferenceTable& t = WireTable();
    int hyphens = 0;
    for (int row = 1; row <= t.RowCount(); ++row) {
        for (int column = 0; column < t.ColumnCount(); ++column) {
            // Column 3 is the thick covering, missing in rows 1 and 2; column 4 is the extra thick
            // one, missing in rows 1 to 19.
            const bool noCovering = (column == 3 && row <= 2) || (column == 4 && row <= 19);
            const std::string_view cell = t.Cell(row, column);
            if (noCovering) {
                EXPECT_EQ(cell, "-") << row << ", " << column;
            } else {
                EXPECT_TRUE(IsDiameter(cell)) << row << ", " << column << ": " << cell;
            }
            hyphens += cell == "-" ? 1 : 0;
        }
    }
    // 2 hyphens in column 3 and 19 in column 4.
    EXPECT_EQ(hyphens, 21);
}

TEST(WireTable, FirstAndLastRowsAndTheFirstRowWithAllFourCoverings) {
    const ReferenceTable& t = WireTable();
    EXPECT_EQ(RowOf(t, 1), (Row{"0.050", "0.060", "0.065", "-", "-"}));
    EXPECT_EQ(RowOf(t, 19), (Row{"0.236", "0.266", "0.284", "0.302", "-"}));
    EXPECT_EQ(RowOf(t, 20), (Row{"0.250", "0.283", "0.301", "0.319", "0.344"}));
    EXPECT_EQ(RowOf(t, 75), (Row{"4.000", "4.125", "4.155", "4.190", "4.255"}));
}

// Nothing sorts or corrects the table: its repeated and out-of-order values
// are shown as listed.
TEST(WireTable, KeepsItsRepeatedAndOutOfOrderValues) {
    const ReferenceTable& t = WireTable();
    // Rows 3 and 4 share 0.092 in the medium column, though their wires differ; rows 7 and 8 below
    // share 0.172 in the thick one.
    EXPECT_EQ(RowOf(t, 3), (Row{"0.071", "0.084", "0.092", "0.118", "-"}));
    EXPECT_EQ(RowOf(t, 4), (Row{"0.080", "0.095", "0.092", "0.128", "-"}));
    EXPECT_EQ(RowOf(t, 7), (Row{"0.112", "0.132", "0.143", "0.172", "-"}));
    EXPECT_EQ(RowOf(t, 8), (Row{"0.125", "0.146", "0.159", "0.172", "-"}));
    // Here the thick covering, 2.347, is listed as smaller than the medium one, 2.365.
    EXPECT_EQ(RowOf(t, 61), (Row{"2.240", "2.335", "2.365", "2.347", "2.455"}));
    EXPECT_EQ(RowOf(t, 62), (Row{"2.360", "2.486", "2.488", "2.520", "2.575"}));
}

// Fixed-width texts compare as their numbers do.
TEST(WireTable, NominalFineAndExtraThickColumnsAscendStrictly) {
    const ReferenceTable& t = WireTable();
    // Columns 2 and 3 are left out because they repeat values, such as 0.092 in rows 3 and 4 and
    // 0.172 in rows 7 and 8, and so do not ascend strictly.
    for (int column : {0, 1, 4}) {
        for (int row = 2; row <= t.RowCount(); ++row) {
            const std::string_view above = t.Cell(row - 1, column);
            // A hyphen is no size to compare with. In column 4 the rows above are hyphens up to
            // row 19, so the first comparison made there is row 21 against row 20.
            if (above != "-") {
                EXPECT_LT(above, t.Cell(row, column)) << "column " << column << ", row " << row;
            }
        }
    }
}

TEST(StampingTable, HasTitleHeadingsAndTwentyEightRowsOfEight) {
    const ReferenceTable& t = StampingTable();
    EXPECT_EQ(t.Title(), "Tabel 2 E-I Stampings");
    EXPECT_EQ(t.HeadingString(), "<No|<A|<B|<C|<D|<E|<Window Area|<Remark");
    EXPECT_EQ(Headings(t.HeadingString()).size(), 8u);
    EXPECT_EQ(t.RowCount(), 28);
    EXPECT_EQ(t.ColumnCount(), 8);
    ExpectNoEmptyCell(t);
}

TEST(StampingTable, FirstRowKeepsItsLeadingAndTrailingSpaces) {
    const ReferenceTable& t = StampingTable();
    EXPECT_EQ(RowOf(t, 1), (Row{"17", " 1/2 Inch", "1.1/2 Inch", "1.1/4 Inch", "1/4 Inch",
                                "1/4 Inch", "120.9675 Sq.mm ", "-"}));
    // No other cell begins or ends with a space.
    for (int row = 1; row <= t.RowCount(); ++row) {
        for (int column = 0; column < t.ColumnCount(); ++column) {
            const std::string_view cell = t.Cell(row, column);
            // front and back need at least one character, which the headings test above checks for
            // every cell of this table.
            const bool padded = cell.front() == ' ' || cell.back() == ' ';
            // Column 1 has the leading space of " 1/2 Inch", column 6 the trailing one of
            // "120.9675 Sq.mm ".
            const bool rowOnesPadding = row == 1 && (column == 1 || column == 6);
            EXPECT_EQ(padded, rowOnesPadding) << row << ", " << column << ": '" << cell << "'";
        }
    }
}

TEST(StampingTable, LastRowAndTheRowsThatMixInchesAndMillimetres) {
    const ReferenceTable& t = StampingTable();
    EXPECT_EQ(RowOf(t, 12), (Row{"30", "3/4 Inch", "60 mm", "50 mm", "10 mm", "10 mm", "150 Sq. mm",
                                 "4 holes 5/32 Dia."}));
    EXPECT_EQ(RowOf(t, 13), (Row{"31", "30 mm", "2.5/8 Inch", "2.3/16 Inch", "7/16 Inch",
                                 "7/16 Inch", "370.463 Sq. mm", "-"}));
    EXPECT_EQ(RowOf(t, 28), (Row{"8", "2 Inch", "6 Inch", "6.3/4 Inch", "1 Inch", "1 Inch",
                                 "4979.829 Sq. mm", "4 holes 3/8 Dia."}));
}

TEST(StampingTable, NumbersAreAllDifferentAndKeepTheTablesOwnOrder) {
    const ReferenceTable& t = StampingTable();
    std::vector<std::string_view> numbers;
    for (int row = 1; row <= t.RowCount(); ++row) {
        numbers.push_back(t.Cell(row, 0));
    }
    // A set keeps one of each text, so a repeated number would make it smaller than the 28 rows.
    // "10" and "10 A" count as two.
    EXPECT_EQ(std::set<std::string_view>(numbers.begin(), numbers.end()).size(), 28u);
    EXPECT_EQ(numbers, (std::vector<std::string_view>{
                           "17", "12 A", "21", "10", "10 A", "1",  "74", "23", "11", "11 A",
                           "2",  "30",   "31", "45", "15",   "44", "14", "4",  "33", "3",
                           "13", "4 A",  "16", "5",  "6",    "7",  "43", "8"}));
}

TEST(StampingTable, RepeatsWindowAreasAsListed) {
    const ReferenceTable& t = StampingTable();
    constexpr int WindowArea = 6;
    struct Repeat {
        int First, Second;
        std::string_view Area;
    };
    // The rows of a pair need not be neighbours: 11 and 23 are the stampings "2" and "16".
    for (const Repeat& r : {Repeat{.First = 4, .Second = 5, .Area = "443.5475 Sq.mm"},
                            Repeat{.First = 13, .Second = 14, .Area = "370.463 Sq. mm"},
                            Repeat{.First = 15, .Second = 16, .Area = "483.87 Sq. mm"},
                            Repeat{.First = 11, .Second = 23, .Area = "1088.708 Sq. mm"},
                            Repeat{.First = 25, .Second = 27, .Area = "1935.48 Sq. mm"}}) {
        EXPECT_EQ(t.Cell(r.First, WindowArea), r.Area) << r.First;
        EXPECT_EQ(t.Cell(r.Second, WindowArea), r.Area) << r.Second;
    }
    // "10" and "10 A" are the same lamination in two rows; "11" and "11 A" differ.
    for (int column = 1; column < t.ColumnCount(); ++column) {
        // Column 0 is skipped, as it holds the numbers "10" and "10 A", which do differ.
        EXPECT_EQ(t.Cell(4, column), t.Cell(5, column)) << column;
    }
    EXPECT_NE(RowOf(t, 9), RowOf(t, 10));
    // The lamination of the worked example.
    EXPECT_EQ(t.Cell(9, WindowArea), "725.805 Sq. mm");
}

TEST(StampingTable, WritesTheAreaUnitWithoutASpaceOnlyInRowsOneFourAndFive) {
    const ReferenceTable& t = StampingTable();
    for (int row = 1; row <= t.RowCount(); ++row) {
        const std::string_view area = t.Cell(row, 6);
        // "Sq. mm" does not match this search, because of the space after its point.
        const bool closeUnit = area.find("Sq.mm") != std::string_view::npos;
        EXPECT_EQ(closeUnit, row == 1 || row == 4 || row == 5) << row << ": " << area;
        // Each area has to use one of the two spellings, so a third one fails here even in a row
        // where closeUnit is rightly false. The longer spelling is also required to have a space
        // before it, as in "370.463 Sq. mm".
        EXPECT_NE(area.find(closeUnit ? "Sq.mm" : " Sq. mm"), std::string_view::npos) << row;
    }
}

} // namespace
} // namespace halvory
