// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_stages.h"

// Two finished designs whose reports differ in every value line and in
// length, for telling an old report from a new one and either from a mix.

namespace halvory::robustness {

inline DesignRecord FinishedDesign(double volts, double amps, double hertz, double nominal,
                                   double coated, double window) {
    DesignRecord record;
    ProposeTurnsPerVolt(record, volts, amps, hertz);
    SizeCoreAndWinding(record, record.TurnsPerVolt, 1.0, 0.9, 2.3, 2);
    AcceptNominalDiameter(record, nominal);
    AcceptCoatedDiameter(record, coated);
    AcceptWindowArea(record, window);
    return record;
}

inline DesignRecord FirstDesign() {
    return FinishedDesign(230, 1, 50, 0.75, 0.808, 725.805);
}

inline DesignRecord SecondDesign() {
    return FinishedDesign(12, 3, 400, 1.32, 1.4, 200);
}

} // namespace halvory::robustness
