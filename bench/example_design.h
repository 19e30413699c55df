// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"
#include "engine/stage_result.h"

#include <array>

// The design every benchmark walks: 230 V, 1 A, 50 Hz with the proposed
// assumptions (4 turns per volt, 1.0 Wb/m^2, stacking factor 0.9, 2.3 A/mm^2,
// two air gaps), a 0.75 mm conductor 0.808 mm over its covering, and a
// lamination whose window is 725.805 mm^2. Every check of it is accepted.

namespace halvory::bench {

using ExampleStage = StageResult (*)(DesignRecord&);

struct ExampleStep {
    const char* Stage; // the engine's name of the stage
    ExampleStage Run;
};

// The five stages with the example's inputs, in page order.
extern const std::array<ExampleStep, 5> ExampleSteps;

// Runs the first `count` stages of the example on the record; false when one
// of them was not accepted.
bool RunExampleStages(DesignRecord& record, std::size_t count);

} // namespace halvory::bench
