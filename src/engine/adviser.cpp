// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/adviser.h"

#include "data/reference_table.h"

namespace halvory {
namespace {

constexpr Covering Coverings[] = {Covering::Fine, Covering::Medium, Covering::Thick,
                                  Covering::ExtraThick};

} // namespace

std::optional<WireChoice> AdviseWire(double calculatedDiameter, Covering covering) {
    std::optional<WireChoice> best;
    for (int row = 1; row <= WireTable().RowCount(); ++row) {
        const double nominal = WireNominalDiameter(row);
        const std::optional<double> coated = WireCoatedDiameter(row, covering);
        // Written as acceptance conditions, and a strictly smaller nominal
        // diameter replaces the best so far, so the first of equals stays.
        if (coated && nominal >= calculatedDiameter && *coated >= calculatedDiameter &&
            (!best || nominal < best->NominalDiameter)) {
            best = WireChoice{row, covering, nominal, *coated};
        }
    }
    return best;
}

std::optional<int> AdviseStamping(double requiredWindowArea) {
    std::optional<int> best;
    for (int row = 1; row <= StampingTable().RowCount(); ++row) {
        const double area = StampingWindowArea(row);
        if (area >= requiredWindowArea && (!best || area < StampingWindowArea(*best))) {
            best = row;
        }
    }
    return best;
}

std::optional<WireChoice> MatchWire(double nominalDiameter, double coatedDiameter) {
    for (int row = 1; row <= WireTable().RowCount(); ++row) {
        if (WireNominalDiameter(row) != nominalDiameter) {
            continue;
        }
        for (Covering covering : Coverings) {
            if (WireCoatedDiameter(row, covering) == coatedDiameter) {
                return WireChoice{row, covering, nominalDiameter, coatedDiameter};
            }
        }
    }
    return std::nullopt;
}

std::optional<int> MatchStamping(double windowArea) {
    for (int row = 1; row <= StampingTable().RowCount(); ++row) {
        if (StampingWindowArea(row) == windowArea) {
            return row;
        }
    }
    return std::nullopt;
}

} // namespace halvory
