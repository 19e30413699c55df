// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/stamping_choice.h"

#include "data/reference_table.h"
#include "data/table_numbers.h"

namespace halvory {
namespace {

constexpr double SameWindow = 1e-9; // relative

// Calls take(row, stamping) for every stamping that passes the method's check
// for the design, in table order.
template <typename Take> void ForEachPassing(const DesignRecord& record, Take take) {
    for (int row = 1; row <= StampingTable().RowCount(); ++row) {
        const Stamping& stamping = StampingOfRow(row);
        if (PassesTheMethod(stamping, record)) {
            take(row, stamping);
        }
    }
}

} // namespace

// Written as the acceptance condition of the method's check, so that a NaN
// passes none.
bool PassesTheMethod(const Stamping& stamping, const DesignRecord& record) {
    return stamping.WindowArea >= record.RequiredWindowArea;
}

std::vector<StampingOption> StampingOptions(const DesignRecord& record,
                                            const Construction& construction) {
    std::vector<StampingOption> options;
    ForEachPassing(record, [&](int row, const Stamping& stamping) {
        const std::optional<BuildSheet> winding = WorkOutWinding(record, stamping, construction);
        options.push_back({row, winding ? std::optional<bool>(winding->Fits) : std::nullopt});
    });
    return options;
}

std::optional<std::size_t> FirstStampingOption(const std::vector<StampingOption>& options,
                                               const DesignRecord& record) {
    if (options.empty()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (StampingOfRow(options[i].Row).WindowArea == record.SelectedWindowArea) {
            return i;
        }
    }
    return 0;
}

std::vector<BuildSheetResult> CompareStampings(const DesignRecord& record,
                                               const Construction& construction) {
    std::vector<BuildSheetResult> sheets;
    ForEachPassing(record, [&](int /*row*/, const Stamping& stamping) {
        sheets.push_back(WorkOutBuildSheet(record, stamping, construction));
    });
    return sheets;
}

std::optional<int> AdviseFittingStamping(const DesignRecord& record,
                                         const Construction& construction) {
    std::optional<int> best;
    double bestArea = 0;
    ForEachPassing(record, [&](int row, const Stamping& stamping) {
        const std::optional<BuildSheet> winding = WorkOutWinding(record, stamping, construction);
        // Only a smaller window replaces the best, so the first of equals
        // stays; windows that differ by less than a billionth are equal, as
        // those of "6" and "43" are but for the rounding of their dimensions.
        if (winding && winding->Fits &&
            (!best || winding->WindowArea < bestArea * (1 - SameWindow))) {
            best = row;
            bestArea = winding->WindowArea;
        }
    });
    return best;
}

} // namespace halvory
