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
// them, the shortest that read back as the same double where fewer do. The gap's figures were
// worked out by hand from the model of engine/gap_model.h, and to the last digit by a short script
// of its own.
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
//   outer, yoke  0.0011261261 / (2 x 9.525 x 119 x 0.5 x 1e-6) = 0.99352 T each, as the
//                centre's: 2 D = 2 E = A
//   traverse     38.1 - 3 - 1 = 34.1 mm; 34.1 / 0.808 = 42.2: 42, less the one lost
//                where the wire climbs: 41 turns a layer
//   layers       ceil(920 / 41) = 23: 22 of 41 and one of 18
//   build        23 x 0.808 + 22 x 0.05 = 19.684 mm against 19.05 - 1.5 - 1 = 16.55: no fit
//   mean turn    2 x 22.05 + 2 x 69.111 + 4 x 19.684 = 261.058 mm
//   wire         920 x 261.058 / 1000 = 240.174 m; / (58 x 0.4417875) = 9.3731 ohms
//   iron mass    (76.2 x 57.15 - 2 x 725.805) x 119 x 0.5 x 0.00765 = 1321.47 g
//   copper mass  8.89 x 0.4417875 x 240.174 = 943.279 g
//   to buy       1.05 x 240.174 + 2 x 250 / 1000 = 252.682 m; 8.89 x 0.4417875 x 252.682
//                = 992.407 g
//   core loss    4 x 1 x 119 x 0.5 x 7.65e-6 x (19.05 x 38.1 + 2 x 9.525 x 38.1 + 2 x 76.2
//                x 9.525) x (0.99352 / 1.5)^2 = 4 x 4.55175e-4 x 2903.22 x 0.438698 = 2.3189 W,
//                as before: every part runs at the centre's flux density
//   surface      2 x (4354.83 + 133.35 x (66.111 + 2 x 21.184)) / 100 = 376.410 cm^2
//   temperature  from 40 °C: 66.898, 68.657, 68.7711, 68.77850, 68.778981: settled in 5 rounds
//   gap          the method's 0.81317 mm, the model of engine/gap_model.h at it, with
//                f(l, s) = (2/pi)(1 + ln(pi s / (4 l))):
//     window edge   0.81317 x f(0.81317, 38.1) = 0.81317 x 2.93193 = 2.38416 mm
//     open edge     0.81317 x (f(0.40659, 47.625) + f(0.40659, 9.525)) / 4
//                   = 0.81317 x (3.51526 + 2.49066) / 4 = 1.22096 mm
//     stack         66.1111 + 2 x 1.22096 = 68.5530 mm deep at the gap
//     centre        mu0 (19.05 + 2 x 2.38416) x 68.5530 / 0.81317 x 1e-3 = 2.52328e-6 H
//     outers        mu0 x 2 (9.525 + 2.38416 + 1.22096) x 68.5530 / 0.81317 x 1e-3 = 2.78197e-6 H
//     in series     1.32316e-6 H; without fringing the centre's mu0 x 19.05 x 66.1111 /
//                   0.81317 x 1e-3 = 1.94624e-6 H and the outers' the same (2 x 9.525 =
//                   19.05), in series 0.973120e-6 H
//   F            1.32316 / 0.973120 = 1.35971
//   iron path    2 (38.1 + 9.525) + 2 (19.05 / 4 + 19.05 + 9.525 / 2) = 152.4 mm;
//                0.1524 / (mu0 x 5000 x 1133.475e-6) = 21399.0 / H
//   window       mu0 x 920^2 x 2 x 66.1111 x 34.1 / (3 x 19.05) x 1e-3 = 0.0839128 H
//   inductance   920^2 / (1 / 1.32316e-6 + 21399.0) + 0.0839128 = 1.08908 + 0.0839128 = 1.17300 H
//   the spacer that gives 0.73182 H: 1.66075 mm (bisected on ln g, L falling as the
//                gap grows): its gap's share 0.647905 H, the window's 0.0839128 H
//   Q            2 pi x 50 x 0.73182 / 11.1699 = 20.583; drop 100 x 11.1699 / 230 = 4.856 %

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
    {BuildQuantity::OuterLimbFluxDensity, 0.99351650995930729},
    {BuildQuantity::YokeFluxDensity, 0.99351650995930729},
    {BuildQuantity::WholeTurns, 920},
    {BuildQuantity::Traverse, 34.099999999999994},
    {BuildQuantity::TurnsPerLayer, 41},
    {BuildQuantity::Layers, 23},
    {BuildQuantity::WindingBuild, 19.684},
    {BuildQuantity::WindingRoom, 16.550000000000004},
    {BuildQuantity::Fits, 0},
    {BuildQuantity::MeanTurnLength, 261.05822222222224},
    {BuildQuantity::WireLength, 240.17356444444445},
    {BuildQuantity::ResistanceCold, 9.373111563600634},
    {BuildQuantity::IronMass, 1321.4731634999998},
    {BuildQuantity::CopperMass, 943.2794827717801},
    {BuildQuantity::WireToBuy, 252.6822426666667},
    {BuildQuantity::WireToBuyMass, 992.4072023478692},
    {BuildQuantity::CoreLoss, 2.318921237840156},
    {BuildQuantity::SurfaceArea, 376.4103893333333},
    {BuildQuantity::WindingTemperature, 68.77898120341833},
    {BuildQuantity::TemperatureRise, 28.778981203418322},
    {BuildQuantity::ResistanceHot, 11.169932398969323},
    {BuildQuantity::CopperLoss, 11.169932398969323},
    {BuildQuantity::GapLength, 0.81317279836452983},
    {BuildQuantity::FringingFactor, 1.3597071492506887},
    {BuildQuantity::GapInductance, 1.1729974526365008},
    {BuildQuantity::GapForInductance, 1.6607480506897963},
    {BuildQuantity::Q, 20.582708486002844},
    {BuildQuantity::VoltageDrop, 4.856492347377966},
};

// The example's warnings: the winding does not fit, and the stack is 3.5
// times the centre limb.
inline const std::vector<std::string_view> ExampleBuildWarnings{"winding-does-not-fit",
                                                                "stack-over-twice-limb"};

} // namespace halvory::test
