// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"

#include <array>

// Three designs worked out by hand, outside this program, one IEEE double
// operation at a time in the method's own grouping and order, for example
// CoreFlux = 1 / ((f * 4.44) * Te) and Inductance = Z / ((2 * (22 / 7)) * f).
// Each result is written with 17 significant digits, which name one double
// exactly, so that a record can be compared with them bit for bit: another
// grouping of the same product, such as f * (4.44 * Te), differs in the last
// bits (it does at 20 V, 1 A, 50 Hz), and six figures cannot see it.
//
// Their turns per volt are the proposals 23.3, 11.7 and 1.6, none of which a
// double holds exactly, each at the top of its band; the second design
// changes every other assumption too.

namespace halvory::test {

// What the designer gives, page by page; the turns per volt is the proposal.
struct DesignerGives {
    double Voltage = 0, Current = 0, Frequency = 0;
    double MaxFluxDensity = 1.0, StackingFactor = 0.9, CurrentDensity = 2.3, AirGapCount = 2;
    double NominalDiameter = 0, CoatedDiameter = 0, SelectedWindowArea = 0;
};

struct WorkedDesign {
    const char* Name;
    DesignerGives Given;
    DesignRecord Record; // the record once the window area is accepted
};

inline const std::array<WorkedDesign, 3> WorkedDesigns{{
    {.Name = "10 VA, Te 23.3",
     .Given = {.Voltage = 20,
               .Current = 1,
               .Frequency = 50,
               .NominalDiameter = 0.75,
               .CoatedDiameter = 0.808,
               .SelectedWindowArea = 370.463},
     .Record = {.RatedVoltage = 20,
                .RatedCurrent = 1,
                .RatedFrequency = 50,
                .RatedVA = 10,
                .TurnsPerVolt = 23.300000000000001,
                .CoreFlux = 0.00019332637358388427,
                .StackingFactor = 0.90000000000000002,
                .MaxFluxDensity = 1,
                .CurrentDensity = 2.2999999999999998,
                .NetCoreArea = 0.00019332637358388427,
                .GrossCoreArea = 0.00021480708175987141,
                .CentralLimbWidth = 0.014656298364862508,
                .Turns = 466,
                .CalculatedDiameter = 0.74403132238881731,
                .ConductorArea = 0.4417875,
                .SpaceFactor = 0.68927065973924118,
                .NominalDiameter = 0.75,
                .CoatedDiameter = 0.80800000000000005,
                .RequiredWindowArea = 358.4188105344,
                .SelectedWindowArea = 370.46300000000002,
                .IronMmf = 565685.42494923796,
                .Impedance = 20,
                .AirGapLength = 0.00041188970004116395,
                .AirGapCount = 2,
                .Inductance = 0.063636363636363644}},
    {.Name = "25 VA at 60 Hz, Te 11.7, other assumptions",
     .Given = {.Voltage = 50,
               .Current = 1,
               .Frequency = 60,
               .MaxFluxDensity = 1.1,
               .StackingFactor = 0.92,
               .CurrentDensity = 2.5,
               .AirGapCount = 3,
               .NominalDiameter = 0.73,
               .CoatedDiameter = 0.788,
               .SelectedWindowArea = 443.5475},
     .Record = {.RatedVoltage = 50,
                .RatedCurrent = 1,
                .RatedFrequency = 60,
                .RatedVA = 25,
                .TurnsPerVolt = 11.699999999999999,
                .CoreFlux = 0.00032083365416698748,
                .StackingFactor = 0.92000000000000004,
                .MaxFluxDensity = 1.1000000000000001,
                .CurrentDensity = 2.5,
                .NetCoreArea = 0.00035291701958368624,
                .GrossCoreArea = 0.00038360545606922419,
                .CentralLimbWidth = 0.01958584836225442,
                .Turns = 585,
                .CalculatedDiameter = 0.71364977404886776,
                .ConductorArea = 0.41853965999999992,
                .SpaceFactor = 0.6865675487644618,
                .NominalDiameter = 0.72999999999999998,
                .CoatedDiameter = 0.78800000000000003,
                .RequiredWindowArea = 427.94746394399994,
                .SelectedWindowArea = 443.54750000000001,
                .IronMmf = 622253.96744416188,
                .Impedance = 50,
                .AirGapLength = 0.00031337686893494719,
                .AirGapCount = 3,
                .Inductance = 0.1325757575757576}},
    {.Name = "1000 VA, Te 1.6",
     .Given = {.Voltage = 250,
               .Current = 8,
               .Frequency = 50,
               .NominalDiameter = 2.12,
               .CoatedDiameter = 2.211,
               .SelectedWindowArea = 4979.829},
     .Record = {.RatedVoltage = 250,
                .RatedCurrent = 8,
                .RatedFrequency = 50,
                .RatedVA = 1000,
                .TurnsPerVolt = 1.6000000000000001,
                .CoreFlux = 0.0028153153153153147,
                .StackingFactor = 0.90000000000000002,
                .MaxFluxDensity = 1,
                .CurrentDensity = 2.2999999999999998,
                .NetCoreArea = 0.0028153153153153147,
                .GrossCoreArea = 0.0031281281281281275,
                .CentralLimbWidth = 0.055929671267835351,
                .Turns = 400,
                .CalculatedDiameter = 2.1044383739053081,
                .ConductorArea = 3.5299017600000004,
                .SpaceFactor = 0.73550261929937522,
                .NominalDiameter = 2.1200000000000001,
                .CoatedDiameter = 2.2109999999999999,
                .RequiredWindowArea = 2303.6666360399995,
                .SelectedWindowArea = 4979.8289999999997,
                .IronMmf = 565685.42494923796,
                .Impedance = 31.25,
                .AirGapLength = 0.0028284271247461901,
                .AirGapCount = 2,
                .Inductance = 0.099431818181818191}},
}};

} // namespace halvory::test
