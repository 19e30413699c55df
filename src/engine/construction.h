// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// How a choke is built, beyond what its design says: the assumptions the build
// sheet works with. The defaults are those of a small workshop choke: 0.5 mm
// laminations on a 1.5 mm former, enamelled wire with thin paper between the
// layers, ordinary silicon steel, and class B insulation in a 40 °C room.

namespace halvory {

struct Construction {
    double LaminationThickness = 0.5; // t, mm
    double FormerWall = 1.5;          // tw, mm, around the centre limb
    double EndClearance = 0.5;        // ce, mm, at each end of the traverse
    double TopClearance = 1.0;        // ct, mm, between the last layer and the outer limb
    double LayerInsulation = 0.05;    // ti, mm, between two layers
    double SteelLoss = 4.0;           // p15, W/kg at 1.5 T and 50 Hz
    double Ambient = 40;              // °C
    double TemperatureLimit = 130;    // °C, that the insulation stands (class B)

    friend bool operator==(const Construction&, const Construction&) = default;
};

// The steel loss is given at this flux density (T) and frequency (Hz).
inline constexpr double SteelLossFluxDensity = 1.5;
inline constexpr double SteelLossFrequency = 50;

// The assumptions by the names under which they are written out, in order.
struct ConstructionField {
    std::string_view Name;
    double Construction::*Member;
};

inline constexpr auto ConstructionFields = std::to_array<ConstructionField>({
    {"LaminationThickness", &Construction::LaminationThickness},
    {"FormerWall", &Construction::FormerWall},
    {"EndClearance", &Construction::EndClearance},
    {"TopClearance", &Construction::TopClearance},
    {"LayerInsulation", &Construction::LayerInsulation},
    {"SteelLoss", &Construction::SteelLoss},
    {"Ambient", &Construction::Ambient},
    {"TemperatureLimit", &Construction::TemperatureLimit},
});

// No member twice, so that with as many rows as members each has its row.
constexpr bool AssumptionsDistinct() {
    for (std::size_t i = 0; i < ConstructionFields.size(); ++i) {
        for (std::size_t j = i + 1; j < ConstructionFields.size(); ++j) {
            if (ConstructionFields[i].Member == ConstructionFields[j].Member) {
                return false;
            }
        }
    }
    return true;
}

static_assert(sizeof(Construction) == ConstructionFields.size() * sizeof(double),
              "every assumption has its name here");
static_assert(AssumptionsDistinct(), "no assumption has two rows");

} // namespace halvory
