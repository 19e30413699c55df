// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/turns_per_volt.h"

#include <span>

namespace halvory {

std::optional<double> SelectTurnsPerVolt(double ratedVA) {
    // The first band is open below, down to minus infinity itself.
    const TurnsPerVoltBand& first = TurnsPerVoltTable.front();
    if (ratedVA <= first.RatingUpTo) {
        return first.TurnsPerVolt;
    }
    for (const TurnsPerVoltBand& band : std::span(TurnsPerVoltTable).subspan(1)) {
        if (ratedVA > band.RatingAbove && ratedVA <= band.RatingUpTo) {
            return band.TurnsPerVolt;
        }
    }
    return std::nullopt;
}

} // namespace halvory
