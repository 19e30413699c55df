#include "engine/turns_per_volt.h"

namespace halvory {

std::optional<double> SelectTurnsPerVolt(double ratedVA) {
    for (const TurnsPerVoltBand& band : TurnsPerVoltTable) {
        if (ratedVA > band.RatingAbove && ratedVA <= band.RatingUpTo) {
            return band.TurnsPerVolt;
        }
    }
    return std::nullopt;
}

} // namespace halvory
