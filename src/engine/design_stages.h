// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"
#include "engine/stage_result.h"

// The five calculation stages of a choke design and the two resets.
//
// One stage runs for each "next" step of the main window, in page order:
//   1 ProposeTurnsPerVolt    rating -> rated VA and the proposed turns per volt
//   2 SizeCoreAndWinding     assumptions -> core flux, core areas, turns, conductor
//   3 AcceptNominalDiameter  checks the chosen bare diameter
//   4 AcceptCoatedDiameter   checks the covered diameter -> required window area
//   5 AcceptWindowArea       checks the chosen lamination -> air gap, inductance
// The window converts the boxes' texts to numbers before it calls a stage; the
// stages never see text and never touch a window. Any stage may run again and
// overwrites only what it writes. A check stage stores the entered value
// whatever the outcome; a rejection changes nothing else. A failed stage
// changes nothing at all.

namespace halvory {

StageResult ProposeTurnsPerVolt(DesignRecord& record, double voltage, double current,
                                double frequency);

StageResult SizeCoreAndWinding(DesignRecord& record, double turnsPerVolt, double maxFluxDensity,
                               double stackingFactor, double currentDensity, double airGapCount);

StageResult AcceptNominalDiameter(DesignRecord& record, double nominalDiameter);

StageResult AcceptCoatedDiameter(DesignRecord& record, double coatedDiameter);

StageResult AcceptWindowArea(DesignRecord& record, double selectedWindowArea);

// Every field back to 0, for a new design.
void ResetDesign(DesignRecord& record);

// Voltage, current and frequency back to 0; the rest of the design stays.
void ClearRating(DesignRecord& record);

} // namespace halvory
