// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/build_sheet.h"

#include <optional>
#include <string_view>
#include <vector>

// The build sheet of the example design (230 V, 1 A, 50 Hz, the proposed
// assumptions, the 0.75 mm wire coated to 0.808 mm, stamping "11") at the
// default construction, worked out apart from the program: by hand from the
// formulas, step by step below, and checked to the last digit with a short
// script of its own that parses the stamping's texts with exact fractions.
// The figures are written with 17 significant digits, as the script printed
// them.
//
// From the design: flux 1/(50 x 4.44 x 4) = 0.0011261261 Wb, the net core area
// the same in m^2, 920 turns, conductor area 0.75^2 x 0.7854 = 0.4417875 mm^2,
// air gap 920^2 / (2 x 565685.42 x 230 x 4) = 0.00081317280 m, inductance
// 230 / (2 x 22/7 x 50) = 0.73181818 H.
//
// Stamping "11": A 3/4 inch = 19.05, B 3 inch = 76.2, C 2 1/4 inch = 57.15,
// D = E = 3/8 inch = 9.525 mm. The window is (76.2 - 19.05 - 19.05)/2 = 19.05
// wide and 57.15 - 19.05 = 38.1 high, 725.805 mm^2, as the table says.
//   laminations  ceil(1126.1261 / (19.05 x 0.5)) = ceil(118.228) = 119
//   stack        119 x 0.5 / 0.9 = 66.111 mm, 3.4704 times A
//   iron         119 x 0.5 x 19.05 = 1133.475 mm^2; 0.0011261261 / 0.001133475 = 0.99352 T
//   traverse     38.1 - 3 - 1 = 34.1 mm; 34.1 / 0.808 = 42.2: 42 turns a layer
//   layers       ceil(920 / 42) = 22: 21 of 42 and one of 38
//   build        22 x 0.808 + 21 x 0.05 = 18.826 mm against 19.05 - 1.5 - 1 = 16.55: no fit
//   mean turn    2 x 22.05 + 2 x 69.111 + pi x 18.826 = 241.466 mm
//   wire         920 x 241.466 / 1000 = 222.149 m; / (58 x 0.4417875) = 8.6697 ohms
//   iron mass    (76.2 x 57.15 - 2 x 725.805) x 119 x 0.5 x 0.00765 = 1321.47 g
//   copper mass  8.89 x 0.4417875 x 222.149 = 872.487 g
//   core loss    4 x (0.99352 / 1.5)^2 x 1 x 1.32147 = 2.3189 W
//   surface      2 x (4354.83 + 133.35 x (66.111 + 2 x 20.326)) / 100 = 371.834 cm^2
//   temperature  from 40 °C: 65.79, 67.387, 67.4853, 67.49129, 67.491659: settled in 5 rounds
//   gap          0.81317 mm; F = 1 + 0.81317 / 33.667 x ln(76.2 / 0.81317) = 1.10966
//   inductance   4 pi 1e-7 x 920^2 x 0.001133475 x 1.10966 / (2 x 0.00081317) = 0.82257 H
//   the gap that gives 0.73182 H: 0.92339 mm (L falls as the gap grows)
//   Q            2 pi x 50 x 0.73182 / 10.2878 = 22.348; drop 100 x 10.2878 / 230 = 4.473 %

namespace halvory::test {

struct ExpectedFigure {
    BuildQuantity Quantity;
    std::optional<double> Value; // a figure; Fits as 1 or 0
};

inline const std::vector<ExpectedFigure> ExampleBuildSheet{
    {BuildQuantity::A, 19.05},
    {BuildQuantity::B, 76.2},
    {BuildQuantity::C, 57.15},
    {BuildQuantity::D, 9.525},
    {BuildQuantity::E, 9.525},
    {BuildQuantity::WindowWidth, 19.050000000000004},
    {BuildQuantity::WindowHeight, 38.099999999999994},
    {BuildQuantity::WindowArea, 725.80500000000006},
    {BuildQuantity::TableWindowArea, 725.805},
    {BuildQuantity::Laminations, 119},
    {BuildQuantity::StackHeight, 66.111111111111114},
    {BuildQuantity::StackRatio, 3.4703995333916593},
    {BuildQuantity::IronArea, 1133.4750000000001},
    {BuildQuantity::PeakFluxDensity, 0.99351650995930729},
    {BuildQuantity::WholeTurns, 920},
    {BuildQuantity::Traverse, 34.099999999999994},
    {BuildQuantity::TurnsPerLayer, 42},
    {BuildQuantity::Layers, 22},
    {BuildQuantity::WindingBuild, 18.826},
    {BuildQuantity::WindingRoom, 16.550000000000004},
    {BuildQuantity::Fits, 0},
    {BuildQuantity::MeanTurnLength, 241.46584551870367},
    {BuildQuantity::WireLength, 222.14857787720737},
    {BuildQuantity::ResistanceCold, 8.6696610801224807},
    {BuildQuantity::IronMass, 1321.4731634999998},
    {BuildQuantity::CopperMass, 872.48651250695889},
    {BuildQuantity::CoreLoss, 2.3189212378401551},
    {BuildQuantity::SurfaceArea, 371.83381733333329},
    {BuildQuantity::WindingTemperature, 67.49165915936274},
    {BuildQuantity::TemperatureRise, 27.491659159362744},
    {BuildQuantity::ResistanceHot, 10.287773313189435},
    {BuildQuantity::CopperLoss, 10.287773313189435},
    {BuildQuantity::GapLength, 0.81317279836452983},
    {BuildQuantity::FringingFactor, 1.1096602626857053},
    {BuildQuantity::GapInductance, 0.82257339803381124},
    {BuildQuantity::GapForInductance, 0.92338814799627700},
    {BuildQuantity::Q, 22.347640774859535},
    {BuildQuantity::VoltageDrop, 4.4729449187780146},
};

// The example's warnings: the winding does not fit, and the stack is 3.5
// times the centre limb.
inline const std::vector<std::string_view> ExampleBuildWarnings{"winding-does-not-fit",
                                                                "stack-over-twice-limb"};

} // namespace halvory::test
