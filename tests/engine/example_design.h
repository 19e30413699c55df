// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"
#include "engine/design_stages.h"

#include <gtest/gtest.h>

#include <optional>

// Designs walked through the stages as the window would walk them, for tests
// that need a record at some point of a design. The example is 230 V, 1 A,
// 50 Hz with the window's proposals, the 0.75 mm conductor with 0.808 mm
// covering, and the lamination whose window area is 725.805 mm^2.

namespace halvory::test {

// What the assumptions page holds when ">>>" is pressed: the window's fixed
// proposals, and the proposed turns per volt unless one is given.
struct Assumptions {
    std::optional<double> TurnsPerVolt = std::nullopt;
    double MaxFluxDensity = 1.0;
    double StackingFactor = 0.9;
    double CurrentDensity = 2.3;
    double AirGapCount = 2;
};

// Stage 2 with what the assumptions page holds.
inline StageResult SizeWith(DesignRecord& r, const Assumptions& a) {
    return SizeCoreAndWinding(r, a.TurnsPerVolt.value_or(r.TurnsPerVolt), a.MaxFluxDensity,
                              a.StackingFactor, a.CurrentDensity, a.AirGapCount);
}

// Stages 1 and 2; neither may fail.
inline DesignRecord Sized(double voltage, double current, double frequency,
                          const Assumptions& a = {}) {
    DesignRecord r;
    EXPECT_FALSE(ProposeTurnsPerVolt(r, voltage, current, frequency).Failed());
    EXPECT_FALSE(SizeWith(r, a).Failed());
    return r;
}

// Stages 3 and 4 on a sized record; both must accept.
inline DesignRecord Wound(DesignRecord r, double nominalDiameter, double coatedDiameter) {
    EXPECT_TRUE(AcceptNominalDiameter(r, nominalDiameter).Accepted());
    EXPECT_TRUE(AcceptCoatedDiameter(r, coatedDiameter).Accepted());
    return r;
}

// Stage 5 on a wound record; it must accept.
inline DesignRecord Finished(DesignRecord r, double selectedWindowArea) {
    EXPECT_TRUE(AcceptWindowArea(r, selectedWindowArea).Accepted());
    return r;
}

inline DesignRecord ExampleSized() {
    return Sized(230, 1, 50);
}

inline DesignRecord ExampleWound() {
    return Wound(ExampleSized(), 0.75, 0.808);
}

inline DesignRecord ExampleFinished() {
    return Finished(ExampleWound(), 725.805);
}

} // namespace halvory::test
