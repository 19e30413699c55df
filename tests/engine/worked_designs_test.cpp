// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/example_design.h"
#include "engine/record_expectations.h"
#include "engine/worked_designs.h"

#include <gtest/gtest.h>

namespace halvory::test {
namespace {

// The stages as the window walks them, against the records worked out by hand.
TEST(WorkedDesigns, TheStagesGiveTheHandWorkedRecordsBitForBit) {
    for (const WorkedDesign& d : WorkedDesigns) {
        SCOPED_TRACE(d.Name);
        const DesignerGives& g = d.Given;
        const DesignRecord sized = Sized(g.Voltage, g.Current, g.Frequency,
                                         {.MaxFluxDensity = g.MaxFluxDensity,
                                          .StackingFactor = g.StackingFactor,
                                          .CurrentDensity = g.CurrentDensity,
                                          .AirGapCount = g.AirGapCount});
        const DesignRecord finished =
            Finished(Wound(sized, g.NominalDiameter, g.CoatedDiameter), g.SelectedWindowArea);
        ExpectSameBits(finished, d.Record);
    }
}

} // namespace
} // namespace halvory::test
