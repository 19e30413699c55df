// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"

#include <array>
#include <string_view>

// The fields of a design record, in the record's order, with their names, so
// that a test can go over every field of a record and say which one differs.

namespace halvory::test {

struct RecordField {
    std::string_view Name;
    double DesignRecord::*Member;
};

inline constexpr std::array<RecordField, 25> RecordFields{{
    {"RatedVoltage", &DesignRecord::RatedVoltage},
    {"RatedCurrent", &DesignRecord::RatedCurrent},
    {"RatedFrequency", &DesignRecord::RatedFrequency},
    {"RatedVA", &DesignRecord::RatedVA},
    {"TurnsPerVolt", &DesignRecord::TurnsPerVolt},
    {"CoreFlux", &DesignRecord::CoreFlux},
    {"StackingFactor", &DesignRecord::StackingFactor},
    {"MaxFluxDensity", &DesignRecord::MaxFluxDensity},
    {"CurrentDensity", &DesignRecord::CurrentDensity},
    {"NetCoreArea", &DesignRecord::NetCoreArea},
    {"GrossCoreArea", &DesignRecord::GrossCoreArea},
    {"CentralLimbWidth", &DesignRecord::CentralLimbWidth},
    {"Turns", &DesignRecord::Turns},
    {"CalculatedDiameter", &DesignRecord::CalculatedDiameter},
    {"ConductorArea", &DesignRecord::ConductorArea},
    {"SpaceFactor", &DesignRecord::SpaceFactor},
    {"NominalDiameter", &DesignRecord::NominalDiameter},
    {"CoatedDiameter", &DesignRecord::CoatedDiameter},
    {"RequiredWindowArea", &DesignRecord::RequiredWindowArea},
    {"SelectedWindowArea", &DesignRecord::SelectedWindowArea},
    {"IronMmf", &DesignRecord::IronMmf},
    {"Impedance", &DesignRecord::Impedance},
    {"AirGapLength", &DesignRecord::AirGapLength},
    {"AirGapCount", &DesignRecord::AirGapCount},
    {"Inductance", &DesignRecord::Inductance},
}};

} // namespace halvory::test
