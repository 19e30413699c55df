// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/cell_number.h"
#include "data/reference_table.h"
#include "data/table_numbers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// The numbers are checked against the cells' own texts read by strtod, in the
// C locale in which a test program starts: the number a designer reads off a
// cell is the number the adviser compares.

namespace halvory {
namespace {

// What strtod reads from the start of the text, and where it stopped.
double Strtod(std::string_view text, std::size_t* used = nullptr) {
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (used != nullptr) {
        *used = static_cast<std::size_t>(end - copy.c_str());
    }
    return value;
}

constexpr Covering Coverings[] = {Covering::Fine, Covering::Medium, Covering::Thick,
                                  Covering::ExtraThick};

TEST(WireNumbers, EveryDiameterCellIsTheNumberItsTextReadsAs) {
    const ReferenceTable& t = WireTable();
    int none = 0;
    for (int row = 1; row <= t.RowCount(); ++row) {
        EXPECT_EQ(WireNominalDiameter(row), Strtod(t.Cell(row, Column(WireColumn::Nominal))))
            << "row " << row;
        for (Covering covering : Coverings) {
            const std::string_view cell = t.Cell(row, static_cast<int>(covering));
            const std::optional<double> coated = WireCoatedDiameter(row, covering);
            if (cell == "-") {
                EXPECT_FALSE(coated) << row << ", " << static_cast<int>(covering);
                ++none;
            } else {
                ASSERT_TRUE(coated) << row << ", " << static_cast<int>(covering);
                EXPECT_EQ(*coated, Strtod(cell)) << row << ", " << cell;
            }
        }
    }
    EXPECT_EQ(none, 21);
}

TEST(WireNumbers, CoveringsAreTheTablesColumnsInOrder) {
    EXPECT_EQ(WireNominalDiameter(42), 0.75);
    EXPECT_EQ(WireCoatedDiameter(42, Covering::Fine), 0.808);
    EXPECT_EQ(WireCoatedDiameter(42, Covering::Medium), 0.831);
    EXPECT_EQ(WireCoatedDiameter(42, Covering::Thick), 0.854);
    EXPECT_EQ(WireCoatedDiameter(42, Covering::ExtraThick), 0.895);
    EXPECT_EQ(WireCoatedDiameter(75, Covering::ExtraThick), 4.255);
}

TEST(StampingNumbers, EveryWindowAreaIsTheNumberBeforeItsUnit) {
    const ReferenceTable& t = StampingTable();
    for (int row = 1; row <= t.RowCount(); ++row) {
        const std::string_view cell = t.Cell(row, Column(StampingColumn::WindowArea));
        std::size_t used = 0;
        const double read = Strtod(cell, &used);
        // strtod stops at the space before "Sq. mm" or "Sq.mm".
        EXPECT_EQ(cell[used], ' ') << row << ": " << cell;
        EXPECT_EQ(StampingWindowArea(row), read) << row << ": " << cell;
    }
    EXPECT_EQ(StampingWindowArea(1), 120.9675);
    EXPECT_EQ(StampingWindowArea(9), 725.805);
    EXPECT_EQ(StampingWindowArea(28), 4979.829);
}

TEST(CellNumber, ReadsADecimalBeforeTheEndOrASpaceAndNothingElse) {
    struct Case {
        std::string_view Text;
        std::optional<double> Number;
    };
    const Case cases[] = {
        {.Text = "0.050", .Number = 0.05},
        {.Text = "4.000", .Number = 4},
        {.Text = "150 Sq. mm", .Number = 150},
        {.Text = "120.9675 Sq.mm ", .Number = 120.9675},
        {.Text = "1935.48 Sq. mm", .Number = 1935.48},
        {.Text = "-", .Number = std::nullopt},
        {.Text = "", .Number = std::nullopt},
        {.Text = " 1/2 Inch", .Number = std::nullopt},
        {.Text = "1/2 Inch", .Number = std::nullopt},
        {.Text = "2.1/8 Inch", .Number = std::nullopt},
        {.Text = "12 A", .Number = 12},
        {.Text = ".5", .Number = std::nullopt},
        {.Text = "5.", .Number = std::nullopt},
        {.Text = "1.2.3", .Number = std::nullopt},
        {.Text = "1234567890.12345", .Number = 1234567890.12345},
        {.Text = "1234567890.123456",
         .Number = std::nullopt}, // more digits than the division keeps exact
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellNumber(c.Text), c.Number) << '"' << c.Text << '"';
    }
}

} // namespace
} // namespace halvory
