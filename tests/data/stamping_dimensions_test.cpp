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

struct Dimensions {
    std::string_view No;
    std::array<double, 5> Mm; // A, B, C, D, E
};

// clang-format off
constexpr std::array<Dimensions, 28> Expected{{
    {"17", {12.7, 38.1, 31.75, 6.35, 6.35}},                     //  1/2 | 1.1/2 | 1.1/4 | 1/4 | 1/4 Inch
    {"12 A", {15.875, 47.625, 39.6875, 7.9375, 7.9375}},         // 5/8 | 1.7/8 | 1.9/16 | 5/16 | 5/16 Inch
    {"21", {15.875, 50.8, 53.975, 7.9375, 9.525}},               // 5/8 | 2 | 2.1/8 | 5/16 | 3/8 Inch
    {"10", {15.875, 60.325, 53.975, 9.525, 9.525}},              // 5/8 | 2.3/8 | 2.1/8 | 3/8 | 3/8 Inch
    {"10 A", {15.875, 60.325, 53.975, 9.525, 9.525}},            // 5/8 | 2.3/8 | 2.1/8 | 3/8 | 3/8 Inch
    {"1", {24.60625, 64.29375, 53.975, 7.9375, 7.9375}},         // 31/32 | 2.17/32 | 2.1/8 | 5/16 | 5/16 Inch
    {"74", {17.4625, 52.3875, 43.65625, 8.73125, 8.73125}},      // 11/16 | 2.1/16 | 1.23/32 | 11/32 | 11/32 Inch
    {"23", {19.05, 57.15, 47.625, 9.525, 9.525}},                // 3/4 | 2.1/4 | 1.7/8 | 3/8 | 3/8 Inch
    {"11", {19.05, 76.2, 57.15, 9.525, 9.525}},                  // 3/4 | 3 | 2.1/4 | 3/8 | 3/8 Inch
    {"11 A", {19.05, 76.2, 66.675, 9.525, 9.525}},               // 3/4 | 3 | 2.5/8 | 3/8 | 3/8 Inch
    {"2", {19.05, 76.2, 76.2, 9.525, 9.525}},                    // 3/4 | 3 | 3 | 3/8 | 3/8 Inch
    {"30", {19.05, 60, 50, 10, 10}},                             // 3/4 Inch | 60 | 50 | 10 | 10 mm
    {"31", {30, 66.675, 55.5625, 11.1125, 11.1125}},             // 30 mm | 2.5/8 | 2.3/16 | 7/16 | 7/16 Inch
    {"45", {22.225, 66.675, 55.5625, 11.1125, 11.1125}},         // 7/8 | 2.5/8 | 2.3/16 | 7/16 | 7/16 Inch
    {"15", {22.225, 76.2, 63.5, 12.7, 12.7}},                    // 7/8 | 3 | 2.1/2 | 1/2 | 1/2 Inch
    {"44", {25.4, 76.2, 63.5, 12.7, 12.7}},                      // 1 | 3 | 2.1/2 | 1/2 | 1/2 Inch
    {"14", {25.4, 84.1375, 66.675, 13.49375, 12.7}},             // 1 | 3.5/16 | 2.5/8 | 17/32 | 1/2 Inch
    {"4", {25.4, 96.8375, 96.8375, 13.49375, 12.7}},             // 1 | 3.13/16 | 3.13/16 | 17/32 | 1/2 Inch
    {"33", {28, 84, 70, 14, 14}},                                // 28 | 84 | 70 | 14 | 14 mm
    {"3", {31.75, 95.25, 79.375, 15.875, 15.875}},               // 1.1/4 | 3.3/4 | 3.1/8 | 5/8 | 5/8 Inch
    {"13", {31.75, 101.6, 88.9, 12.7, 12.7}},                    // 1.1/4 | 4 | 3.1/2 | 1/2 | 1/2 Inch
    {"4 A", {33.3375, 104.775, 87.3125, 16.66875, 16.66875}},    // 1.5/16 | 4.1/8 | 3.7/16 | 21/32 | 21/32 Inch
    {"16", {38.1, 114.3, 95.25, 19.05, 19.05}},                  // 1.1/2 | 4.1/2 | 3.3/4 | 3/4 | 3/4 Inch
    {"5", {38.1, 120.65, 95.25, 19.05, 19.05}},                  // 1.1/2 | 4.3/4 | 3.3/4 | 3/4 | 3/4 Inch
    {"6", {38.1, 127, 114.3, 19.05, 19.05}},                     // 1.1/2 | 5 | 4.1/2 | 3/4 | 3/4 Inch
    {"7", {50.8, 152.4, 125.4125, 25.4, 25.4}},                  // 2 | 6 | 4.15/16 | 1 | 1 Inch
    {"43", {50.8, 152.4, 127, 25.4, 25.4}},                      // 2 | 6 | 5 | 1 | 1 Inch
    {"8", {50.8, 152.4, 171.45, 25.4, 25.4}},                    // 2 | 6 | 6.3/4 | 1 | 1 Inch
}};
// clang-format on

constexpr StampingColumn DimensionColumns[] = {
    StampingColumn::A, StampingColumn::B, StampingColumn::C, StampingColumn::D, StampingColumn::E};

TEST(StampingDimensions, EveryCellOfAToEIsItsLengthInMillimetres) {
    const ReferenceTable& t = StampingTable();
    ASSERT_EQ(t.RowCount(), static_cast<int>(Expected.size()));
    for (int row = 1; row <= t.RowCount(); ++row) {
        const Dimensions& expected = Expected[static_cast<std::size_t>(row - 1)];
        const Stamping& s = StampingOfRow(row);
        EXPECT_EQ(s.Row, row);
        EXPECT_EQ(s.No, expected.No) << "row " << row;
        EXPECT_EQ(s.No, t.Cell(row, Column(StampingColumn::No)));
        const std::array<double, 5> read{s.A, s.B, s.C, s.D, s.E};
        for (std::size_t i = 0; i < read.size(); ++i) {
            const std::string_view cell = t.Cell(row, Column(DimensionColumns[i]));
            EXPECT_EQ(read[i], expected.Mm[i]) << "row " << row << ": \"" << cell << '"';
            EXPECT_EQ(CellLength(cell), expected.Mm[i]) << "row " << row << ": \"" << cell << '"';
        }
        EXPECT_EQ(s.WindowArea, StampingWindowArea(row)) << "row " << row;
    }
}

TEST(CellLength, ReadsTheFourWaysTheTableWritesALengthAndNothingElse) {
    struct Case {
        std::string_view Text;
        std::optional<double> Mm;
    };
    const Case cases[] = {
        // A fraction of an inch, whole inches, both joined by a point, millimetres.
        {"5/8 Inch", 15.875},
        {"3 Inch", 76.2},
        {"2.1/8 Inch", 53.975},
        {"60 mm", 60},
        // Leading spaces, as in row 1's A cell.
        {" 1/2 Inch", 12.7},
        {"   1 Inch", 25.4},
        {"3.13/16 Inch", 96.8375},
        {"31/32 Inch", 24.60625},
        {"0 mm", 0},
        // Not a length the table writes.
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"Inch", std::nullopt},
        {"5/8", std::nullopt},
        {"5/8 inch", std::nullopt},
        {"5/8 Inch ", std::nullopt},
        {"5/8  Inch", std::nullopt},
        {"5/0 Inch", std::nullopt},
        {"5/ Inch", std::nullopt},
        {"/8 Inch", std::nullopt},
        {"2.5 Inch", std::nullopt},
        {"2.1/8 mm", std::nullopt},
        {"2. 1/8 Inch", std::nullopt},
        {"2.1/8/2 Inch", std::nullopt},
        {"60mm", std::nullopt},
        {"60.5 mm", std::nullopt},
        {"60 Sq. mm", std::nullopt},
        {"1234567890 mm", std::nullopt}, // more digits than the reader takes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellLength(c.Text), c.Mm) << '"' << c.Text << '"';
    }
}

TEST(StampingRowNamed, FindsARowByItsExactNumberText) {
    struct Case {
        std::string_view No;
        std::optional<int> Row;
    };
    const Case cases[] = {
        {"17", 1},   {"12 A", 2}, {"11", 9},  {"11 A", 10}, {"4", 18},    {"4 A", 22},
        {"8", 28},   {"10 A", 5}, {"12", {}}, {"12A", {}},  {"12 a", {}}, {" 11", {}},
        {"11 ", {}}, {"", {}},    {"99", {}}, {"A", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StampingRowNamed(c.No), c.Row) << '"' << c.No << '"';
    }
}

// The tables' own checks, tried on tables made up for it: a heading out of
// its enum's order, a missing column and a broken row each fail.
enum class Letters { X, Y };
constexpr std::string_view TwoByTwo[] = {"1", "2", "3", "4"};
constexpr std::string_view ThreeCells[] = {"1", "2", "3"};
constexpr ColumnHeading<Letters> XThenY[] = {{Letters::X, "X"}, {Letters::Y, "Y"}};
constexpr ColumnHeading<Letters> YThenX[] = {{Letters::Y, "Y"}, {Letters::X, "X"}};
constexpr ColumnHeading<Letters> OnlyX[] = {{Letters::X, "X"}};

constexpr int Column(Letters letter) {
    return static_cast<int>(letter);
}

static_assert(HeadingsStandInOrder(ReferenceTable{"t", "<X|<Y", TwoByTwo}, XThenY));
static_assert(!HeadingsStandInOrder(ReferenceTable{"t", "<X|<Y", TwoByTwo}, YThenX));
static_assert(!HeadingsStandInOrder(ReferenceTable{"t", "<Y|<X", TwoByTwo}, XThenY));
static_assert(!HeadingsStandInOrder(ReferenceTable{"t", "<X|<Y", TwoByTwo}, OnlyX));
static_assert(!HeadingsStandInOrder(ReferenceTable{"t", "<X|<Y", ThreeCells}, XThenY));
static_assert(ReferenceTable{"t", "<X|Y|<Window Area", ThreeCells}.Heading(2) == "Window Area");
static_assert(ReferenceTable{"t", "<X|Y|<Window Area", ThreeCells}.Heading(1) == "Y");

TEST(ReferenceTables, CountTheirColumnsFromTheirHeadings) {
    EXPECT_EQ(StampingTable().ColumnCount(), 8);
    EXPECT_EQ(WireTable().ColumnCount(), 5);
    EXPECT_EQ(StampingTable().Heading(Column(StampingColumn::WindowArea)), "Window Area");
    EXPECT_EQ(WireTable().Heading(static_cast<int>(Covering::ExtraThick)),
              "Extra Thick Covering in mm");
}

} // namespace
} // namespace halvory
