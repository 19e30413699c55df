// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/reference_table.h"
#include "engine/adviser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace halvory {
namespace {

constexpr Covering Coverings[] = {Covering::Fine, Covering::Medium, Covering::Thick,
                                  Covering::ExtraThick};

struct WireCase {
    const char* Name;
    double CalculatedDiameter;
    Covering Grade;
    std::optional<int> Row;
};

TEST(AdviseWire, TakesTheSmallestNominalDiameterMadeInTheCoveringThatReaches) {
    const WireCase cases[] = {
        {.Name = "the example",
         .CalculatedDiameter = 0.7440313223888173,
         .Grade = Covering::Fine,
         .Row = 42},
        {.Name = "equal is enough", .CalculatedDiameter = 0.75, .Grade = Covering::Fine, .Row = 42},
        {.Name = "just above a size",
         .CalculatedDiameter = std::nextafter(0.75, 1.0),
         .Grade = Covering::Fine,
         .Row = 43},
        {.Name = "the thinnest", .CalculatedDiameter = 0, .Grade = Covering::Fine, .Row = 1},
        {.Name = "a negative diameter",
         .CalculatedDiameter = -1,
         .Grade = Covering::Medium,
         .Row = 1},
        {.Name = "thick starts at row 3",
         .CalculatedDiameter = 0.05,
         .Grade = Covering::Thick,
         .Row = 3},
        {.Name = "extra thick starts at row 20",
         .CalculatedDiameter = 0.05,
         .Grade = Covering::ExtraThick,
         .Row = 20},
        {.Name = "the thickest", .CalculatedDiameter = 4, .Grade = Covering::ExtraThick, .Row = 75},
        {.Name = "beyond the table",
         .CalculatedDiameter = std::nextafter(4.0, 5.0),
         .Grade = Covering::Fine,
         .Row = std::nullopt},
    };
    for (const WireCase& c : cases) {
        const std::optional<WireChoice> choice = AdviseWire(c.CalculatedDiameter, c.Grade);
        ASSERT_EQ(choice.has_value(), c.Row.has_value()) << c.Name;
        if (choice) {
            EXPECT_EQ(choice->Row, *c.Row) << c.Name;
            EXPECT_EQ(choice->Grade, c.Grade) << c.Name;
            EXPECT_EQ(choice->NominalDiameter, WireNominalDiameter(*c.Row)) << c.Name;
            EXPECT_EQ(choice->CoatedDiameter, WireCoatedDiameter(*c.Row, c.Grade)) << c.Name;
        }
    }
}

// Against a plain reading of the rule, for every size in every covering and
// for diameters on either side of each, nominal and coated, and at the ends
// of the number line: the adviser answers from a table made once.
TEST(AdviseWire, AgreesWithTheRuleForEveryCellOfTheTable) {
    const int rows = WireTable().RowCount();
    const double inf = std::numeric_limits<double>::infinity();
    for (Covering grade : Coverings) {
        std::vector<double> diameters{std::nan(""), -inf, inf, 0, -1, 1e300};
        for (int row = 1; row <= rows; ++row) {
            for (double size :
                 {WireNominalDiameter(row),
                  WireCoatedDiameter(row, grade).value_or(WireNominalDiameter(row))}) {
                diameters.insert(diameters.end(),
                                 {size, std::nextafter(size, 0.0), std::nextafter(size, 10.0)});
            }
        }
        for (double diameter : diameters) {
            std::optional<int> expected;
            for (int r = 1; r <= rows; ++r) {
                const auto coated = WireCoatedDiameter(r, grade);
                if (coated && WireNominalDiameter(r) >= diameter && *coated >= diameter &&
                    (!expected || WireNominalDiameter(r) < WireNominalDiameter(*expected))) {
                    expected = r;
                }
            }
            const auto choice = AdviseWire(diameter, grade);
            ASSERT_EQ(choice.has_value(), expected.has_value()) << diameter;
            if (choice) {
                EXPECT_EQ(choice->Row, *expected) << diameter;
                EXPECT_EQ(choice->Grade, grade);
                EXPECT_GE(choice->CoatedDiameter, diameter);
                EXPECT_GE(choice->NominalDiameter, diameter);
            }
        }
    }
}

TEST(AdviseStamping, TakesTheSmallestWindowAreaThatReachesFirstOfEquals) {
    struct Case {
        const char* Name;
        double Required;
        std::optional<int> Row;
        const char* Number;
    };
    const Case cases[] = {
        {.Name = "the example", .Required = 707.6079521280001, .Row = 9, .Number = "11"},
        {.Name = "equal is enough", .Required = 725.805, .Row = 9, .Number = "11"},
        {.Name = "nothing needed", .Required = 0, .Row = 1, .Number = "17"},
        {.Name = "the first of 10 and 10 A", .Required = 400, .Row = 4, .Number = "10"},
        {.Name = "the first of 31 and 45", .Required = 370, .Row = 13, .Number = "31"},
        {.Name = "the first of 15 and 44", .Required = 483.87, .Row = 15, .Number = "15"},
        {.Name = "the first of 2 and 16", .Required = 1088, .Row = 11, .Number = "2"},
        {.Name = "the first of 6 and 43", .Required = 1935, .Row = 25, .Number = "6"},
        {.Name = "up to 3's 756.0469", .Required = 756, .Row = 20, .Number = "3"},
        {.Name = "just over 3's 756.0469", .Required = 756.2, .Row = 22, .Number = "4 A"},
        {.Name = "the largest", .Required = 4979.829, .Row = 28, .Number = "8"},
        {.Name = "beyond the table", .Required = 4979.83, .Row = std::nullopt, .Number = ""},
    };
    for (const Case& c : cases) {
        const std::optional<int> row = AdviseStamping(c.Required);
        EXPECT_EQ(row, c.Row) << c.Name;
        if (row) {
            EXPECT_EQ(StampingTable().Cell(*row, Column(StampingColumn::No)), c.Number) << c.Name;
        }
    }
}

TEST(AdviseStamping, AgreesWithTheRuleForEveryWindowArea) {
    const int rows = StampingTable().RowCount();
    for (int row = 1; row <= rows; ++row) {
        for (double required :
             {StampingWindowArea(row), std::nextafter(StampingWindowArea(row), 0.0),
              std::nextafter(StampingWindowArea(row), 1e9)}) {
            std::optional<int> expected;
            for (int r = 1; r <= rows; ++r) {
                if (StampingWindowArea(r) >= required &&
                    (!expected || StampingWindowArea(r) < StampingWindowArea(*expected))) {
                    expected = r;
                }
            }
            EXPECT_EQ(AdviseStamping(required), expected) << row << ", " << required;
        }
    }
}

TEST(MatchWireAndStamping, FindTheRowsOfChoicesGivenByHand) {
    EXPECT_EQ(MatchWire(0.75, 0.808), (WireChoice{42, Covering::Fine, 0.75, 0.808}));
    EXPECT_EQ(MatchWire(0.75, 0.895), (WireChoice{42, Covering::ExtraThick, 0.75, 0.895}));
    // Rows 3 and 4 are both 0.092 in the medium covering; the nominal tells them apart.
    EXPECT_EQ(MatchWire(0.08, 0.092), (WireChoice{4, Covering::Medium, 0.08, 0.092}));
    EXPECT_EQ(MatchWire(0.75, 0.81), std::nullopt);
    EXPECT_EQ(MatchWire(0.76, 0.808), std::nullopt);
    EXPECT_EQ(MatchStamping(725.805), 9);
    EXPECT_EQ(MatchStamping(443.5475), 4);
    EXPECT_EQ(MatchStamping(725.8), std::nullopt);
}

} // namespace
} // namespace halvory
