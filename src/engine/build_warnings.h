// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/enum_table.h"

#include <array>
#include <string_view>

// What a build sheet warns of: a choke that can be designed but not built as
// it stands, or only badly. Each warning has a code for machines; the words
// for people, which name the figures, are the report's (build_sheet_text.h).

namespace halvory {

// Where the warnings begin.
inline constexpr double MostStackRatio = 2;          // stack height over A
inline constexpr double MostAreaDisagreement = 0.01; // of the table's window area
inline constexpr double RunawayTemperature = 1000;   // °C
inline constexpr double LeastStackRatio = 0.5;       // stack height over A
// The gap model's permeance over the gross faces' (gap_model.h): above 1.5 a
// third of the gap's flux is fringe, where the fringing estimate, good to
// some 10 % of the fringe against the field, moves the spacer by some 5 %.
inline constexpr double MostFringingFactor = 1.5;
// An outer limb or the yoke narrower than half the centre limb runs at a higher
// flux density than the centre and nears saturation first.
inline constexpr double MostOuterFluxRatio = 1.1; // of the centre limb's peak

enum class BuildWarning {
    WindingDoesNotFit,   // the layers build higher than the window leaves room
    WindowAreaDisagrees, // the table's window area is not what its dimensions give
    StackOverTwiceLimb,  // the stack is more than twice the centre limb's width
    TooHot,              // the winding runs above what its insulation stands
    ThermalRunaway,      // the winding's temperature finds no balance
    LargeFringing,       // the fringing factor is above 1.5
    ThinStack,           // the stack is thinner than half the centre limb
    GapEstimate,         // a count of gaps other than 1 or 2: the gap is an estimate
    OuterFluxHigh,       // the outer limbs or the yoke run above 1.1 times the centre's
};

struct BuildWarningCode {
    BuildWarning Warning;
    std::string_view Code;
};

// Every warning in the order of the enum, which is the order a sheet lists them in.
inline constexpr auto BuildWarningCodes = std::to_array<BuildWarningCode>({
    {BuildWarning::WindingDoesNotFit, "winding-does-not-fit"},
    {BuildWarning::WindowAreaDisagrees, "window-area-disagrees"},
    {BuildWarning::StackOverTwiceLimb, "stack-over-twice-limb"},
    {BuildWarning::TooHot, "too-hot"},
    {BuildWarning::ThermalRunaway, "thermal-runaway"},
    {BuildWarning::LargeFringing, "large-fringing"},
    {BuildWarning::ThinStack, "thin-stack"},
    {BuildWarning::GapEstimate, "gap-estimate"},
    {BuildWarning::OuterFluxHigh, "outer-flux-high"},
});

static_assert(KeyedInEnumOrder(BuildWarningCodes, &BuildWarningCode::Warning,
                               BuildWarning::OuterFluxHigh));

constexpr std::string_view CodeOf(BuildWarning warning) {
    return BuildWarningCodes[static_cast<std::size_t>(warning)].Code;
}

// The warnings of one sheet, listed in the enum's order whatever order they
// were found in.
class BuildWarnings {
public:
    constexpr void Add(BuildWarning warning) { bits_ |= Bit(warning); }
    constexpr bool Has(BuildWarning warning) const { return (bits_ & Bit(warning)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }

    friend bool operator==(const BuildWarnings&, const BuildWarnings&) = default;

private:
    static constexpr unsigned Bit(BuildWarning warning) {
        return 1u << static_cast<unsigned>(warning);
    }

    unsigned bits_ = 0;
};

// Calls `each` with the code of each warning of the set, in the enum's order.
template <typename Each>
constexpr void ForEachWarningCode(const BuildWarnings& warnings, Each each) {
    for (const BuildWarningCode& warning : BuildWarningCodes) {
        if (warnings.Has(warning.Warning)) {
            each(warning.Code);
        }
    }
}

} // namespace halvory
