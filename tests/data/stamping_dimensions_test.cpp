// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/cell_length.h"
#include "data/reference_table.h"
#include "data/table_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

// The stamping table's dimensions A to E as the build sheet reads them. The
// expected lengths were worked out from the cells' texts by hand: inches
// times 25.4 as exact decimals ("2.1/8 Inch" is 17/8 x 25.4 = 53.975 mm), so
// every double below is the one nearest to the exact length.

namespace halvory {
namespace {

// Checks the path from a stamping's cell text to the numbers used in calculation, and the lookups
// around it. Expected lists the stampings in table order, and the first test compares each entry
// with both the ready-made Stamping of its row and a fresh reading of the cells by CellLength.
// Further tests try CellLength and StampingRowNamed on texts that must be refused as well as
// accepted. The static_asserts try the heading check on tiny tables while compiling, and the last
// test ties the real tables' column counts and enumerators to their headings.
struct Dimensions {
    std::string_view No;
    // One index walks this array, DimensionColumns and the lengths read in the test, so all three
    // must keep the same order.
    std::array<double, 5> Mm; // A, B, C, D, E
};

// clang-format off
constexpr std::array<Dimensions, 28> Expected{{
    {.No = "17", .Mm = {12.7, 38.1, 31.75, 6.35, 6.35}},                   //  1/2 | 1.1/2 | 1.1/4 | 1/4 | 1/4 Inch
    {.No = "12 A", .Mm = {15.875, 47.625, 39.6875, 7.9375, 7.9375}},       // 5/8 | 1.7/8 | 1.9/16 | 5/16 | 5/16 Inch
    {.No = "21", .Mm = {15.875, 50.8, 53.975, 7.9375, 9.525}},             // 5/8 | 2 | 2.1/8 | 5/16 | 3/8 Inch
    {.No = "10", .Mm = {15.875, 60.325, 53.975, 9.525, 9.525}},            // 5/8 | 2.3/8 | 2.1/8 | 3/8 | 3/8 Inch
    {.No = "10 A", .Mm = {15.875, 60.325, 53.975, 9.525, 9.525}},          // 5/8 | 2.3/8 | 2.1/8 | 3/8 | 3/8 Inch
    {.No = "1", .Mm = {24.60625, 64.29375, 53.975, 7.9375, 7.9375}},       // 31/32 | 2.17/32 | 2.1/8 | 5/16 | 5/16 Inch
    {.No = "74", .Mm = {17.4625, 52.3875, 43.65625, 8.73125, 8.73125}},    // 11/16 | 2.1/16 | 1.23/32 | 11/32 | 11/32 Inch
    {.No = "23", .Mm = {19.05, 57.15, 47.625, 9.525, 9.525}},              // 3/4 | 2.1/4 | 1.7/8 | 3/8 | 3/8 Inch
    {.No = "11", .Mm = {19.05, 76.2, 57.15, 9.525, 9.525}},                // 3/4 | 3 | 2.1/4 | 3/8 | 3/8 Inch
    {.No = "11 A", .Mm = {19.05, 76.2, 66.675, 9.525, 9.525}},             // 3/4 | 3 | 2.5/8 | 3/8 | 3/8 Inch
    {.No = "2", .Mm = {19.05, 76.2, 76.2, 9.525, 9.525}},                  // 3/4 | 3 | 3 | 3/8 | 3/8 Inch
    {.No = "30", .Mm = {19.05, 60, 50, 10, 10}},                           // 3/4 Inch | 60 | 50 | 10 | 10 mm
    {.No = "31", .Mm = {30, 66.675, 55.5625, 11.1125, 11.1125}},           // 30 mm | 2.5/8 | 2.3/16 | 7/16 | 7/16 Inch
    {.No = "45", .Mm = {22.225, 66.675, 55.5625, 11.1125, 11.1125}},       // 7/8 | 2.5/8 | 2.3/16 | 7/16 | 7/16 Inch
    {.No = "15", .Mm = {22.225, 76.2, 63.5, 12.7, 12.7}},                  // 7/8 | 3 | 2.1/2 | 1/2 | 1/2 Inch
    {.No = "44", .Mm = {25.4, 76.2, 63.5, 12.7, 12.7}},                    // 1 | 3 | 2.1/2 | 1/2 | 1/2 Inch
    {.No = "14", .Mm = {25.4, 84.1375, 66.675, 13.49375, 12.7}},           // 1 | 3.5/16 | 2.5/8 | 17/32 | 1/2 Inch
    {.No = "4", .Mm = {25.4, 96.8375, 96.8375, 13.49375, 12.7}},           // 1 | 3.13/16 | 3.13/16 | 17/32 | 1/2 Inch
    {.No = "33", .Mm = {28, 84, 70, 14, 14}},                              // 28 | 84 | 70 | 14 | 14 mm
    {.No = "3", .Mm = {31.75, 95.25, 79.375, 15.875, 15.875}},             // 1.1/4 | 3.3/4 | 3.1/8 | 5/8 | 5/8 Inch
    {.No = "13", .Mm = {31.75, 101.6, 88.9, 12.7, 12.7}},                  // 1.1/4 | 4 | 3.1/2 | 1/2 | 1/2 Inch
    {.No = "4 A", .Mm = {33.3375, 104.775, 87.3125, 16.66875, 16.66875}},  // 1.5/16 | 4.1/8 | 3.7/16 | 21/32 | 21/32 Inch
    {.No = "16", .Mm = {38.1, 114.3, 95.25, 19.05, 19.05}},                // 1.1/2 | 4.1/2 | 3.3/4 | 3/4 | 3/4 Inch
    {.No = "5", .Mm = {38.1, 120.65, 95.25, 19.05, 19.05}},                // 1.1/2 | 4.3/4 | 3.3/4 | 3/4 | 3/4 Inch
    {.No = "6", .Mm = {38.1, 127, 114.3, 19.05, 19.05}},                   // 1.1/2 | 5 | 4.1/2 | 3/4 | 3/4 Inch
    {.No = "7", .Mm = {50.8, 152.4, 125.4125, 25.4, 25.4}},                // 2 | 6 | 4.15/16 | 1 | 1 Inch
    {.No = "43", .Mm = {50.8, 152.4, 127, 25.4, 25.4}},                    // 2 | 6 | 5 | 1 | 1 Inch
    {.No = "8", .Mm = {50.8, 152.4, 171.45, 25.4, 25.4}},                  // 2 | 6 | 6.3/4 | 1 | 1 Inch
}};
// clang-format on

constexpr StampingColumn DimensionColumns[] = {
    StampingColumn::A, StampingColumn::B, StampingColumn::C, StampingColumn::D, StampingColumn::E};

TEST(StampingDimensions, EveryCellOfAToEIsItsLengthInMillimetres) {
    const ReferenceTable& t = StampingTable();
    // An ASSERT, since the loop indexes Expected by the table's row count and must not start if
    // the two differ.
    ASSERT_EQ(t.RowCount(), static_cast<int>(Expected.size()));
    for (int row = 1; row <= t.RowCount(); ++row) {
        // Rows count from 1 and the array from 0: row 28, stamping "8", is entry 27.
        const Dimensions& expected = Expected[static_cast<std::size_t>(row - 1)];
        const Stamping& s = StampingOfRow(row);
        EXPECT_EQ(s.Row, row);
        // The number is checked against the list written by hand and then against the cell, so an
        // entry of Expected that is out of place shows up as a wrong number and not just as wrong
        // lengths.
        EXPECT_EQ(s.No, expected.No) << "row " << row;
        EXPECT_EQ(s.No, t.Cell(row, Column(StampingColumn::No)));
        const std::array<double, 5> read{s.A, s.B, s.C, s.D, s.E};
        for (std::size_t i = 0; i < read.size(); ++i) {
            const std::string_view cell = t.Cell(row, Column(DimensionColumns[i]));
            // Compared without a tolerance: a conversion that rounds on the way and lands on a
            // neighbouring double fails.
            EXPECT_EQ(read[i], expected.Mm[i]) << "row " << row << ": \"" << cell << '"';
            // Reads the same cell directly, so that a fault in CellLength can be told from one in
            // how the Stamping was filled.
            EXPECT_EQ(CellLength(cell), expected.Mm[i]) << "row " << row << ": \"" << cell << '"';
        }
        EXPECT_EQ(s.WindowArea, StampingWindowArea(row)) << "row " << row;
    }
}

TEST(CellLength, ReadsTheFourWaysTheTableWritesALengthAndNothingElse) {
    struct Case {
        std::string_view Text;
        // Empty where the text must be refused.
        std::optional<double> Mm;
    };
    // Spaces are accepted in front but not at the end, exactly one stands before the unit, and the
    // unit's case counts. The point joins whole inches to a fraction and is no decimal point, so
    // "2.5 Inch" is refused while "3.13/16 Inch" is 61/16 x 25.4 = 96.8375. Fractions go with
    // inches only, and a zero denominator is refused, though a length of zero is not.
    const Case cases[] = {
        // A fraction of an inch, whole inches, both joined by a point, millimetres.
        {.Text = "5/8 Inch", .Mm = 15.875},
        {.Text = "3 Inch", .Mm = 76.2},
        {.Text = "2.1/8 Inch", .Mm = 53.975},
        {.Text = "60 mm", .Mm = 60},
        // Leading spaces, as in row 1's A cell.
        {.Text = " 1/2 Inch", .Mm = 12.7},
        {.Text = "   1 Inch", .Mm = 25.4},
        {.Text = "3.13/16 Inch", .Mm = 96.8375},
        {.Text = "31/32 Inch", .Mm = 24.60625},
        {.Text = "0 mm", .Mm = 0},
        // Not a length the table writes.
        {.Text = "", .Mm = std::nullopt},
        {.Text = " ", .Mm = std::nullopt},
        {.Text = "-", .Mm = std::nullopt},
        {.Text = "Inch", .Mm = std::nullopt},
        {.Text = "5/8", .Mm = std::nullopt},
        {.Text = "5/8 inch", .Mm = std::nullopt},
        {.Text = "5/8 Inch ", .Mm = std::nullopt},
        {.Text = "5/8  Inch", .Mm = std::nullopt},
        {.Text = "5/0 Inch", .Mm = std::nullopt},
        {.Text = "5/ Inch", .Mm = std::nullopt},
        {.Text = "/8 Inch", .Mm = std::nullopt},
        {.Text = "2.5 Inch", .Mm = std::nullopt},
        {.Text = "2.1/8 mm", .Mm = std::nullopt},
        {.Text = "2. 1/8 Inch", .Mm = std::nullopt},
        {.Text = "2.1/8/2 Inch", .Mm = std::nullopt},
        {.Text = "60mm", .Mm = std::nullopt},
        {.Text = "60.5 mm", .Mm = std::nullopt},
        {.Text = "60 Sq. mm", .Mm = std::nullopt},
        {.Text = "1234567890 mm", .Mm = std::nullopt}, // more digits than the reader takes
    };
    for (const Case& c : cases) {
        // Two optionals are equal only if both are empty or both hold the same value, so a refused
        // text that came back as 0 would fail, and so would "0 mm" if it came back empty.
        EXPECT_EQ(CellLength(c.Text), c.Mm) << '"' << c.Text << '"';
    }
}

TEST(StampingRowNamed, FindsARowByItsExactNumberText) {
    struct Case {
        std::string_view No;
        // The row's place in the table, from 1, and not the number stamped on it: stamping "8" is
        // in row 28.
        std::optional<int> Row;
    };
    // The whole text has to match. "12" finds nothing although "12 A" exists, "11" and "11 A" lead
    // to different rows, and neither case nor spaces are forgiven. An empty Row means that no row
    // is found.
    const Case cases[] = {
        {.No = "17", .Row = 1},    {.No = "12 A", .Row = 2},  {.No = "11", .Row = 9},
        {.No = "11 A", .Row = 10}, {.No = "4", .Row = 18},    {.No = "4 A", .Row = 22},
        {.No = "8", .Row = 28},    {.No = "10 A", .Row = 5},  {.No = "12", .Row = {}},
        {.No = "12A", .Row = {}},  {.No = "12 a", .Row = {}}, {.No = " 11", .Row = {}},
        {.No = "11 ", .Row = {}},  {.No = "", .Row = {}},     {.No = "99", .Row = {}},
        {.No = "A", .Row = {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StampingRowNamed(c.No), c.Row) << '"' << c.No << '"';
    }
}

// The tables' own checks, tried on tables made up for it: a heading out of
// its enum's order, a missing column and a broken row each fail.
enum class Letters { X, Y };
// Cells are listed row after row; under two headings these four make two full rows.
constexpr std::string_view TwoByTwo[] = {"1", "2", "3", "4"};
// Three cells leave the second row half filled under two headings, but make one full row under
// three, as the Heading checks below use them.
constexpr std::string_view ThreeCells[] = {"1", "2", "3"};
// The texts stand without the "<" mark that the table's own heading string has.
constexpr ColumnHeading<Letters> XThenY[] = {{Letters::X, "X"}, {Letters::Y, "Y"}};
constexpr ColumnHeading<Letters> YThenX[] = {{Letters::Y, "Y"}, {Letters::X, "X"}};
constexpr ColumnHeading<Letters> OnlyX[] = {{Letters::X, "X"}};

// An overload beside the one for StampingColumn. The column comes from the enumerator's position,
// X being 0 and Y 1, so reordering Letters would change what the checks below mean.
constexpr int Column(Letters letter) {
    return static_cast<int>(letter);
}

// The one case that must pass; each case after it that expects a refusal changes a single thing.
// As these run while compiling, a failure stops the build and not just a test.
static_assert(HeadingsStandInOrder(ReferenceTable{"t", "<X|<Y", TwoByTwo}, XThenY));
// The table is as before, but the list names Y first, against the order of the enum.
static_assert(!HeadingsStandInOrder(ReferenceTable{"t", "<X|<Y", TwoByTwo}, YThenX));
// Now the list is right and the table's own headings are swapped.
static_assert(!HeadingsStandInOrder(ReferenceTable{"t", "<Y|<X", TwoByTwo}, XThenY));
// The list leaves out the table's second column.
static_assert(!HeadingsStandInOrder(ReferenceTable{"t", "<X|<Y", TwoByTwo}, OnlyX));
// The headings agree, but three cells do not fill rows of two.
static_assert(!HeadingsStandInOrder(ReferenceTable{"t", "<X|<Y", ThreeCells}, XThenY));
// Heading counts from 0 and drops the "<" mark; the space inside the text stays.
static_assert(ReferenceTable{"t", "<X|Y|<Window Area", ThreeCells}.Heading(2) == "Window Area");
// A heading written without a mark comes back whole, with no letter lost.
static_assert(ReferenceTable{"t", "<X|Y|<Window Area", ThreeCells}.Heading(1) == "Y");

TEST(ReferenceTables, CountTheirColumnsFromTheirHeadings) {
    EXPECT_EQ(StampingTable().ColumnCount(), 8);
    EXPECT_EQ(WireTable().ColumnCount(), 5);
    EXPECT_EQ(StampingTable().Heading(Column(StampingColumn::WindowArea)), "Window Area");
    // The Covering value serves directly as a column of the wire table, so ExtraThick has to be 4;
    // a value of 3 would give the thick covering's heading.
    EXPECT_EQ(WireTable().Heading(static_cast<int>(Covering::ExtraThick)),
              "Extra Thick Covering in mm");
}

} // namespace
} // namespace halvory
