// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example_design.h"

#include "engine/design_stages.h"

namespace halvory::bench {

// Holds one worked design as five stage calls with fixed inputs and replays a leading part of them
// on a record. Array order matters, because later stages build on values that earlier ones left in
// that record.
const std::array<ExampleStep, 5> ExampleSteps{{
    {"ProposeTurnsPerVolt",
     [](DesignRecord& r) {
         return ProposeTurnsPerVolt(r, 230, 1, 50);
     }},
    {"SizeCoreAndWinding",
     [](DesignRecord& r) {
         return SizeCoreAndWinding(r, 4, 1.0, 0.9, 2.3, 2);
     }},
    {"AcceptNominalDiameter",
     [](DesignRecord& r) {
         return AcceptNominalDiameter(r, 0.75);
     }},
    {"AcceptCoatedDiameter",
     [](DesignRecord& r) {
         return AcceptCoatedDiameter(r, 0.808);
     }},
    {"AcceptWindowArea",
     [](DesignRecord& r) {
         return AcceptWindowArea(r, 725.805);
     }},
}};

bool RunExampleStages(DesignRecord& record, std::size_t count) {
    // A count of 2 runs entries 0 and 1; zero runs nothing and succeeds, and a count past the end
    // runs all five.
    for (std::size_t i = 0; i < count && i < ExampleSteps.size(); ++i) {
        if (!ExampleSteps[i].Run(record).Accepted()) {
            return false;
        }
    }
    return true;
}

} // namespace halvory::bench
