// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <limits>
#include <optional>

// Turns per volt proposed for a choke from its rating in VA: small chokes get
// many turns per volt, larger ones few. There is no proposal above 1000 VA.

namespace halvory {

struct TurnsPerVoltBand {
    double RatingAbove;  // VA; not part of the band (none for the first band)
    double RatingUpTo;   // VA; part of the band
    double TurnsPerVolt; // the proposal
};

// Fifteen bands that follow one another without gaps: each starts where the
// one before ends, and a rating equal to a bound belongs to the band below it.
// The first has no lower bound: every rating up to 10 VA, zero and negative
// ones included, falls in it; its RatingAbove is only a placeholder. Bands 10
// and 11 propose the same 2.8 and are kept as two bands, as the method's table
// has them.
inline constexpr auto TurnsPerVoltTable = std::to_array<TurnsPerVoltBand>({
    {-std::numeric_limits<double>::infinity(), 10, 23.3},
    {10, 15, 17.5},
    {15, 20, 14},
    {20, 25, 11.7},
    {25, 50, 7},
    {50, 75, 5.6},
    {75, 100, 4.6},
    {100, 150, 4},
    {150, 200, 3.5},
    {200, 250, 2.8},
    {250, 300, 2.8},
    {300, 400, 2.3},
    {400, 500, 2},
    {500, 750, 1.7},
    {750, 1000, 1.6},
});

// The proposal for a rating, compared exactly; nothing above 1000 VA or for NaN.
std::optional<double> SelectTurnsPerVolt(double ratedVA);

} // namespace halvory
