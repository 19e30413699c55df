// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/table_numbers.h"
#include "engine/build_sheet.h"
#include "engine/example_design.h"
#include "engine/stamping_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

// Which stampings the winding of a design fits was worked out apart from the
// program, with the independent script of example_build_sheet.h.

namespace halvory::test {
namespace {

std::vector<std::string_view> NumbersOf(const std::vector<BuildSheetResult>& sheets) {
    std::vector<std::string_view> numbers;
    for (const BuildSheetResult& sheet : sheets) {
        numbers.push_back(sheet.Lamination.No);
    }
    return numbers;
}

TEST(CompareStampings, GivesTheSheetOfEveryStampingThatPassesTheMethodInTableOrder) {
    const DesignRecord r = ExampleFinished();
    const Construction c{.Ambient = 25};
    const std::vector<BuildSheetResult> sheets = CompareStampings(r, c);
    // The twelve whose stored window area reaches the required 707.608 mm^2.
    EXPECT_EQ(NumbersOf(sheets), (std::vector<std::string_view>{"11", "2", "4", "3", "13", "4 A",
                                                                "16", "5", "6", "7", "43", "8"}));
    for (const BuildSheetResult& sheet : sheets) {
        const BuildSheetResult alone = WorkOutBuildSheet(r, sheet.Lamination, c);
        ASSERT_TRUE(sheet.Sheet) << sheet.Lamination.No;
        EXPECT_EQ(sheet.Sheet, alone.Sheet) << sheet.Lamination.No;
        EXPECT_EQ(sheet.Assumptions, c);
        EXPECT_EQ(sheet.Lamination, StampingOfRow(sheet.Lamination.Row));
    }
}

TEST(CompareStampings, ListsTheStampingsWithoutASheetToo) {
    // No winding room anywhere: every sheet is missing, with its reason.
    const std::vector<BuildSheetResult> sheets =
        CompareStampings(ExampleFinished(), {.TopClearance = 30});
    ASSERT_EQ(sheets.size(), 12u);
    for (const BuildSheetResult& sheet : sheets) {
        EXPECT_FALSE(sheet.Sheet) << sheet.Lamination.No;
        ASSERT_TRUE(sheet.Failure) << sheet.Lamination.No;
        EXPECT_EQ(sheet.Failure->Computed, BuildQuantity::WindingRoom);
    }
    // A design whose required window no stamping reaches compares none.
    DesignRecord huge = ExampleFinished();
    huge.RequiredWindowArea = 5000;
    EXPECT_TRUE(CompareStampings(huge).empty());
}

std::vector<std::string_view> NumbersOf(const std::vector<StampingOption>& options) {
    std::vector<std::string_view> numbers;
    for (const StampingOption& option : options) {
        numbers.push_back(StampingOfRow(option.Row).No);
    }
    return numbers;
}

TEST(StampingOptions, OffersTheStampingsThatPassTheMethodWithWhetherTheWindingFits) {
    const DesignRecord r = ExampleFinished();
    const std::vector<StampingOption> options = StampingOptions(r);
    ASSERT_EQ(NumbersOf(options), (std::vector<std::string_view>{"11", "2", "4", "3", "13", "4 A",
                                                                 "16", "5", "6", "7", "43", "8"}));
    for (const StampingOption& option : options) {
        const std::string_view no = StampingOfRow(option.Row).No;
        // Of these the winding fits all but "11" and "3".
        EXPECT_EQ(option.Fits, std::optional<bool>(no != "11" && no != "3")) << no;
    }
    // Where no winding room is left it cannot be worked out on any of them.
    for (const StampingOption& option : StampingOptions(r, {.TopClearance = 30})) {
        EXPECT_EQ(option.Fits, std::nullopt) << StampingOfRow(option.Row).No;
    }
    // Before the last stage, as after it.
    EXPECT_EQ(StampingOptions(ExampleWound()), options);
}

TEST(FirstStampingOption, IsTheFirstWhoseStoredAreaIsTheSelectedOneElseTheFirst) {
    struct Case {
        const char* Name;
        double Selected;
        std::string_view First;
    };
    const Case cases[] = {
        {.Name = "one row holds it", .Selected = 725.805, .First = "11"},
        // Rows 11 and 23 both store 1088.708 mm^2; row 25 and 27 1935.48.
        {.Name = "two rows hold it", .Selected = 1088.708, .First = "2"},
        {.Name = "two rows hold it, further down", .Selected = 1935.48, .First = "6"},
        {.Name = "no row holds it", .Selected = 710, .First = "11"},
        {.Name = "a row that fails the method holds it", .Selected = 443.5475, .First = "11"},
    };
    for (const Case& c : cases) {
        DesignRecord r = ExampleWound();
        r.SelectedWindowArea = c.Selected;
        const std::vector<StampingOption> options = StampingOptions(r);
        const std::optional<std::size_t> first = FirstStampingOption(options, r);
        ASSERT_TRUE(first) << c.Name;
        EXPECT_EQ(StampingOfRow(options[*first].Row).No, c.First) << c.Name;
    }
    DesignRecord huge = ExampleFinished();
    huge.RequiredWindowArea = 5000;
    EXPECT_EQ(FirstStampingOption(StampingOptions(huge), huge), std::nullopt);
}

TEST(AdviseFittingStamping, TakesTheSmallestWindowTheWindingFits) {
    struct Case {
        const char* Name;
        DesignRecord Record;
        Construction Assumed;
        std::optional<std::string_view> Stamping;
    };
    const Case cases[] = {
        // "11" and "3" pass the method but the winding fits neither; "4 A"
        // (1028.22 mm^2) is the smallest of the others. "11 A" would fit in
        // 907.26 mm^2, but its stored area, 211.693, fails the method.
        {.Name = "the example", .Record = ExampleFinished(), .Assumed = {}, .Stamping = "4 A"},
        {.Name = "the example before its last stage",
         .Record = ExampleWound(),
         .Assumed = {},
         .Stamping = "4 A"},
        // With 2 mm end clearances and 14 mm of top clearance only "6" and "43"
        // fit, both 25.4 x 76.2 mm: the first in table order is taken. "7",
        // 1.6 mm lower, would need a layer more.
        {.Name = "a tie",
         .Record = ExampleFinished(),
         .Assumed = {.EndClearance = 2, .TopClearance = 14},
         .Stamping = "6"},
        // 12 V, 2 A, 50 Hz with the 1.06 mm wire coated to 1.13 mm and a 0.5 mm
        // top clearance (at 1 mm neither fits once a turn a layer is lost where
        // the wire climbs): "10" and "10 A" are the same lamination, and the
        // first is taken.
        {.Name = "twins",
         .Record = Finished(Wound(Sized(12, 2, 50), 1.06, 1.13), 443.5475),
         .Assumed = {.TopClearance = 0.5},
         .Stamping = "10"},
        {.Name = "no stamping fits",
         .Record = ExampleFinished(),
         .Assumed = {.TopClearance = 20},
         .Stamping = std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<int> row = AdviseFittingStamping(c.Record, c.Assumed);
        ASSERT_EQ(row.has_value(), c.Stamping.has_value()) << c.Name;
        if (row) {
            EXPECT_EQ(StampingOfRow(*row).No, *c.Stamping) << c.Name;
            const std::optional<BuildSheet> winding =
                WorkOutWinding(c.Record, StampingOfRow(*row), c.Assumed);
            ASSERT_TRUE(winding) << c.Name;
            EXPECT_TRUE(winding->Fits) << c.Name;
        }
    }
}

// The windows of "6" and "43" are both 1935.48 mm^2 by their dimensions, but
// their doubles differ in the last bits: they are still a tie.
TEST(AdviseFittingStamping, OfATieTakesTheFirstOfTwoEqualWindows) {
    const Construction c{.EndClearance = 2, .TopClearance = 14};
    const DesignRecord r = ExampleFinished();
    const std::optional<BuildSheet> six = WorkOutWinding(r, StampingOfRow(25), c);
    const std::optional<BuildSheet> seven = WorkOutWinding(r, StampingOfRow(26), c);
    const std::optional<BuildSheet> fortyThree = WorkOutWinding(r, StampingOfRow(27), c);
    ASSERT_TRUE(six && seven && fortyThree);
    EXPECT_NE(six->WindowArea, fortyThree->WindowArea);
    EXPECT_NEAR(six->WindowArea, fortyThree->WindowArea, 1e-12 * six->WindowArea);
    EXPECT_TRUE(six->Fits);
    EXPECT_TRUE(fortyThree->Fits);
    EXPECT_FALSE(seven->Fits);
    EXPECT_LT(seven->WindowArea, six->WindowArea);
}

} // namespace
} // namespace halvory::test
