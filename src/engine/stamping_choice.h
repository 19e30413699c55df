// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/build_sheet.h"
#include "engine/construction.h"
#include "engine/design_record.h"

#include <optional>
#include <vector>

// Choosing a stamping by what its build sheet says, over the whole stamping
// table: the method's own check first (the stored window area reaches the
// required one), then the winding.

namespace halvory {

// The sheet of every stamping whose stored window area is at least the
// design's required one, in table order: what --compare lists. The record is
// that of a finished design; its SelectedWindowArea plays no part.
std::vector<BuildSheetResult> CompareStampings(const DesignRecord& record,
                                               const Construction& construction = {});

// Of the stampings whose stored window area is at least the required one, the
// row (from 1) of the one with the smallest window by its own dimensions in
// which the winding fits, the first in table order of equals; none when the
// winding fits none. It needs the design only up to its conductor (stage 4),
// so the command line can choose before the last stage runs.
std::optional<int> AdviseFittingStamping(const DesignRecord& record,
                                         const Construction& construction = {});

} // namespace halvory
