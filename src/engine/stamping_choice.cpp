// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/stamping_choice.h"

#include "data/reference_table.h"
#include "data/table_numbers.h"

namespace halvory {
namespace {

constexpr double SameWindow = 1e-9; // relative

// Written as the acceptance condition of the method's check, so that a NaN
// passes none.
bool PassesTheMethod(const Stamping& stamping, const DesignRecord& record) {
    return stamping.WindowArea >= record.RequiredWindowArea;
}

} // namespace

std::vector<BuildSheetResult> CompareStampings(const DesignRecord& record,
                                               const Construction& construction) {
    std::vector<BuildSheetResult> sheets;
    for (int row = 1; row <= StampingTable().RowCount(); ++row) {
        const Stamping& stamping = StampingOfRow(row);
        if (PassesTheMethod(stamping, record)) {
            sheets.push_back(WorkOutBuildSheet(record, stamping, construction));
        }
    }
    return sheets;
}

std::optional<int> AdviseFittingStamping(const DesignRecord& record,
                                         const Construction& construction) {
    std::optional<int> best;
    double bestArea = 0;
    for (int row = 1; row <= StampingTable().RowCount(); ++row) {
        const Stamping& stamping = StampingOfRow(row);
        if (!PassesTheMethod(stamping, record)) {
            continue;
        }
        const std::optional<BuildSheet> winding = WorkOutWinding(record, stamping, construction);
        // Only a smaller window replaces the best, so the first of equals
        // stays; windows that differ by less than a billionth are equal, as
        // those of "6" and "43" are but for the rounding of their dimensions.
        if (winding && winding->Fits &&
            (!best || winding->WindowArea < bestArea * (1 - SameWindow))) {
            best = row;
            bestArea = winding->WindowArea;
        }
    }
    return best;
}

} // namespace halvory
