// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/adviser.h"
#include "data/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace halvory::cli {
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
        {"the example", 0.7440313223888173, Covering::Fine, 42},
        {"equal is enough", 0.75, Covering::Fine, 42},
        {"just above a size", std::nextafter(0.75, 1.0), Covering::Fine, 43},
        {"the thinnest", 0, Covering::Fine, 1},
        {"a negative diameter", -1, Covering::Medium, 1},
        {"thick starts at row 3", 0.05, Covering::Thick, 3},
        {"extra thick starts at row 20", 0.05, Covering::ExtraThick, 20},
        {"the thickest", 4, Covering::ExtraThick, 75},
        {"beyond the table", std::nextafter(4.0, 5.0), Covering::Fine, std::nullopt},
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
// for diameters on either side of each.
TEST(AdviseWire, AgreesWithTheRuleForEveryCellOfTheTable) {
    const int rows = WireTable().RowCount();
    for (Covering grade : Coverings) {
        for (int row = 1; row <= rows; ++row) {
            for (double diameter :
                 {WireNominalDiameter(row), std::nextafter(WireNominalDiameter(row), 0.0),
                  std::nextafter(WireNominalDiameter(row), 10.0)}) {
                std::optional<int> expected;
                for (int r = 1; r <= rows; ++r) {
                    const auto coated = WireCoatedDiameter(r, grade);
                    if (coated && WireNominalDiameter(r) >= diameter && *coated >= diameter &&
                        (!expected || WireNominalDiameter(r) < WireNominalDiameter(*expected))) {
                        expected = r;
                    }
                }
                const auto choice = AdviseWire(diameter, grade);
                ASSERT_EQ(choice.has_value(), expected.has_value()) << row;
                if (choice) {
                    EXPECT_EQ(choice->Row, *expected) << row << ", " << diameter;
                    EXPECT_GE(choice->CoatedDiameter, diameter);
                    EXPECT_GE(choice->NominalDiameter, diameter);
                }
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
        {"the example", 707.6079521280001, 9, "11"},
        {"equal is enough", 725.805, 9, "11"},
        {"nothing needed", 0, 1, "17"},
        {"the first of 10 and 10 A", 400, 4, "10"},
        {"the first of 31 and 45", 370, 13, "31"},
        {"the first of 15 and 44", 483.87, 15, "15"},
        {"the first of 2 and 16", 1088, 11, "2"},
        {"the first of 6 and 43", 1935, 25, "6"},
        {"up to 3's 756.0469", 756, 20, "3"},
        {"just over 3's 756.0469", 756.2, 22, "4 A"},
        {"the largest", 4979.829, 28, "8"},
        {"beyond the table", 4979.83, std::nullopt, ""},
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
} // namespace halvory::cli
