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
    ::testing::Values(BandCase{.Name = "MinusInfinity",
                               .RatedVA = -std::numeric_limits<double>::infinity(),
                               .Proposal = 23.3},
                      BandCase{.Name = "Negative", .RatedVA = -5, .Proposal = 23.3},
                      BandCase{.Name = "Zero", .RatedVA = 0, .Proposal = 23.3},
                      BandCase{.Name = "SixVA", .RatedVA = 6, .Proposal = 23.3},
                      BandCase{.Name = "At10", .RatedVA = 10, .Proposal = 23.3},
                      BandCase{.Name = "JustAbove10", .RatedVA = JustAbove10, .Proposal = 17.5},
                      BandCase{.Name = "TenAndAHalf", .RatedVA = 10.5, .Proposal = 17.5},
                      BandCase{.Name = "At15", .RatedVA = 15, .Proposal = 17.5},
                      BandCase{.Name = "At20", .RatedVA = 20, .Proposal = 14},
                      BandCase{.Name = "At25", .RatedVA = 25, .Proposal = 11.7},
                      BandCase{.Name = "At50", .RatedVA = 50, .Proposal = 7},
                      BandCase{.Name = "At75", .RatedVA = 75, .Proposal = 5.6},
                      BandCase{.Name = "At100", .RatedVA = 100, .Proposal = 4.6},
                      BandCase{.Name = "At115", .RatedVA = 115, .Proposal = 4},
                      BandCase{.Name = "At150", .RatedVA = 150, .Proposal = 4},
                      BandCase{.Name = "At200", .RatedVA = 200, .Proposal = 3.5},
                      BandCase{.Name = "At250", .RatedVA = 250, .Proposal = 2.8},
                      BandCase{.Name = "At275", .RatedVA = 275, .Proposal = 2.8},
                      BandCase{.Name = "At300", .RatedVA = 300, .Proposal = 2.8},
                      BandCase{.Name = "At400", .RatedVA = 400, .Proposal = 2.3},
                      BandCase{.Name = "At500", .RatedVA = 500, .Proposal = 2},
                      BandCase{.Name = "At750", .RatedVA = 750, .Proposal = 1.7},
                      BandCase{.Name = "At1000", .RatedVA = 1000, .Proposal = 1.6},
                      BandCase{.Name = "JustAbove1000", .RatedVA = JustAbove1000, .Proposal = None},
                      BandCase{.Name = "ThousandAndAHalf", .RatedVA = 1000.5, .Proposal = None},
                      BandCase{.Name = "At1150", .RatedVA = 1150, .Proposal = None},
                      BandCase{.Name = "Infinity",
                               .RatedVA = std::numeric_limits<double>::infinity(),
                               .Proposal = None}),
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
    for (const Case& c :
         {Case{.Voltage = 230, .Current = 1, .RatedVA = 115, .TurnsPerVolt = 4},
          Case{.Voltage = 12, .Current = 1, .RatedVA = 6, .TurnsPerVolt = 23.3},
          Case{.Voltage = 230, .Current = 10, .RatedVA = 1150, .TurnsPerVolt = 0},
          Case{.Voltage = 20, .Current = 1, .RatedVA = 10, .TurnsPerVolt = 23.3},
          Case{.Voltage = 2000, .Current = 1, .RatedVA = 1000, .TurnsPerVolt = 1.6}}) {
        SCOPED_TRACE(testing::Message() << c.Voltage << " V x " << c.Current << " A");
        DesignRecord r;
        ASSERT_FALSE(ProposeTurnsPerVolt(r, c.Voltage, c.Current, 50).Failed());
        EXPECT_EQ(r.RatedVA, c.RatedVA);
        EXPECT_EQ(r.TurnsPerVolt, c.TurnsPerVolt);
    }
}

} // namespace
} // namespace halvory
