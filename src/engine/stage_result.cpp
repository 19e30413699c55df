// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/stage_result.h"

namespace halvory {

std::string_view QuantityName(Quantity quantity) {
    switch (quantity) {
    case Quantity::RatedVA:
        return "rated VA";
    case Quantity::CoreFlux:
        return "core flux";
    case Quantity::NetCoreArea:
        return "net core area";
    case Quantity::GrossCoreArea:
        return "gross core area";
    case Quantity::CentralLimbWidth:
        return "central limb width";
    case Quantity::Turns:
        return "number of turns";
    case Quantity::ConductorArea:
        return "conductor area";
    case Quantity::CalculatedDiameter:
        return "conductor diameter";
    case Quantity::SpaceFactor:
        return "space factor";
    case Quantity::RequiredWindowArea:
        return "required window area";
    case Quantity::IronMmf:
        return "mmf for the iron parts";
    case Quantity::Impedance:
        return "impedance";
    case Quantity::AirGapLength:
        return "air-gap length";
    case Quantity::Inductance:
        return "inductance";
    }
    return "design";
}

// The reason first, then what it keeps from being worked out, in as few
// words as the narrow first pages of the window can show whole.
std::string DescribeFailure(const StageFailure& failure) {
    return FailureSentence(failure.Reason, QuantityName(failure.Computed));
}

std::string FailureSentence(std::string_view reason, std::string_view quantityName) {
    std::string text(reason);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    text += ": no ";
    text += quantityName;
    text += '.';
    return text;
}

} // namespace halvory
