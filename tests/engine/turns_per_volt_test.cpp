// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/design_record.h"
#include "engine/design_stages.h"
#include "engine/turns_per_volt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace halvory {
namespace {

struct BandCase {
    const char* Name;
    double RatedVA;
    std::optional<double> Proposal;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.Name;
}

class TurnsPerVoltBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(TurnsPerVoltBands, ProposeTheValueOfTheBandTheRatingFallsIn) {
    const BandCase& c = GetParam();
    EXPECT_EQ(SelectTurnsPerVolt(c.RatedVA), c.Proposal);
}

constexpr std::optional<double> None = std::nullopt;
// The smallest double above a bound: comparisons are exact, with no tolerance.
const double JustAbove10 = std::nextafter(10.0, 11.0);
const double JustAbove1000 = std::nextafter(1000.0, 1001.0);

// A rating equal to a bound belongs to the band below it.
INSTANTIATE_TEST_SUITE_P(
    Table, TurnsPerVoltBands,
    ::testing::Values(
        BandCase{"MinusInfinity", -std::numeric_limits<double>::infinity(), 23.3},
        BandCase{"Negative", -5, 23.3}, BandCase{"Zero", 0, 23.3}, BandCase{"SixVA", 6, 23.3},
        BandCase{"At10", 10, 23.3}, BandCase{"JustAbove10", JustAbove10, 17.5},
        BandCase{"TenAndAHalf", 10.5, 17.5}, BandCase{"At15", 15, 17.5}, BandCase{"At20", 20, 14},
        BandCase{"At25", 25, 11.7}, BandCase{"At50", 50, 7}, BandCase{"At75", 75, 5.6},
        BandCase{"At100", 100, 4.6}, BandCase{"At115", 115, 4}, BandCase{"At150", 150, 4},
        BandCase{"At200", 200, 3.5}, BandCase{"At250", 250, 2.8}, BandCase{"At275", 275, 2.8},
        BandCase{"At300", 300, 2.8}, BandCase{"At400", 400, 2.3}, BandCase{"At500", 500, 2},
        BandCase{"At750", 750, 1.7}, BandCase{"At1000", 1000, 1.6},
        BandCase{"JustAbove1000", JustAbove1000, None}, BandCase{"ThousandAndAHalf", 1000.5, None},
        BandCase{"At1150", 1150, None},
        BandCase{"Infinity", std::numeric_limits<double>::infinity(), None}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.Name); });

TEST(TurnsPerVoltTable, HasFifteenBandsThatFollowOneAnother) {
    ASSERT_EQ(TurnsPerVoltTable.size(), 15u);
    for (std::size_t i = 1; i < TurnsPerVoltTable.size(); ++i) {
        EXPECT_EQ(TurnsPerVoltTable[i].RatingAbove, TurnsPerVoltTable[i - 1].RatingUpTo) << i;
    }
    EXPECT_EQ(TurnsPerVoltTable.back().RatingUpTo, 1000);
}

// The rating that the first stage works out from voltage and current is the
// one looked up.
TEST(ProposeTurnsPerVolt, LooksUpHalfOfVoltageTimesCurrent) {
    struct Case {
        double Voltage, Current, RatedVA, TurnsPerVolt;
    };
    for (const Case& c : {Case{230, 1, 115, 4}, Case{12, 1, 6, 23.3}, Case{230, 10, 1150, 0},
                          Case{20, 1, 10, 23.3}, Case{2000, 1, 1000, 1.6}}) {
        SCOPED_TRACE(testing::Message() << c.Voltage << " V x " << c.Current << " A");
        DesignRecord r;
        ASSERT_FALSE(ProposeTurnsPerVolt(r, c.Voltage, c.Current, 50).Failed());
        EXPECT_EQ(r.RatedVA, c.RatedVA);
        EXPECT_EQ(r.TurnsPerVolt, c.TurnsPerVolt);
    }
}

} // namespace
} // namespace halvory
