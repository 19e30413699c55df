// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/table_numbers.h"
#include "engine/build_warnings.h"
#include "engine/construction.h"
#include "engine/design_record.h"

#include <optional>
#include <string>
#include <string_view>

// The build sheet: what it takes to wind a designed choke on a chosen
// stamping, and whether it can be wound at all.
//
// The method sizes a choke from its rating and checks only that the wire is
// thick enough and that the stamping's stored window area is large enough.
// The sheet goes on from a finished design, the stamping's own dimensions and
// the construction assumptions (construction.h) to what the winder needs: how
// many laminations, how high the stack, how many turns on a layer and how many
// layers, whether they fit the window, how much wire, its resistance, the
// losses, the temperature the winding settles at, and the gap that gives the
// inductance asked for. Each formula is written beside its quantity in
// build_sheet.cpp; the temperature rise and the core loss are estimates.
//
// Where a figure of the design or an assumption makes a formula meaningless (a
// non-positive length or count, no turn left on a layer) there is no
// sheet, only the reason; never a number that means nothing. A winding whose
// temperature finds no balance is a sheet with a warning and no temperature.
//
// Standard C++ only. For the command line: WorkOutBuildSheet for one sheet;
// stamping_choice.h compares all stampings and picks one the winding fits.

namespace halvory {

// The quantities of a sheet, in the order in which a sheet is written out.
enum class BuildQuantity {
    A,
    B,
    C,
    D,
    E,
    WindowWidth,
    WindowHeight,
    WindowArea,
    TableWindowArea,
    Laminations,
    StackHeight,
    StackRatio,
    IronArea,
    PeakFluxDensity,
    OuterLimbFluxDensity,
    YokeFluxDensity,
    WholeTurns,
    Traverse,
    TurnsPerLayer,
    Layers,
    WindingBuild,
    WindingRoom,
    Fits,
    MeanTurnLength,
    WireLength,
    ResistanceCold,
    IronMass,
    CopperMass,
    WireToBuy,
    WireToBuyMass,
    CoreLoss,
    SurfaceArea,
    WindingTemperature,
    TemperatureRise,
    ResistanceHot,
    CopperLoss,
    GapLength,
    FringingFactor,
    GapInductance,
    GapForInductance,
    Q,
    VoltageDrop,
};

// Lengths in mm unless said. Counts are whole numbers held as doubles, so that
// no design, however large, overflows one.
struct BuildSheet {
    // The stamping's dimensions and its window.
    double A = 0;               // width of the centre limb
    double B = 0;               // overall width
    double C = 0;               // overall height
    double D = 0;               // width of an outer limb
    double E = 0;               // depth of the I piece and of the back of the E
    double WindowWidth = 0;     // w
    double WindowHeight = 0;    // h
    double WindowArea = 0;      // w h, mm^2
    double TableWindowArea = 0; // as the table gives it, mm^2

    // The core.
    double Laminations = 0;     // n: as many E pieces and as many I pieces
    double StackHeight = 0;     // S
    double StackRatio = 0;      // S / A
    double IronArea = 0;        // Ai, mm^2
    double PeakFluxDensity = 0; // T, in the centre limb
    // Each outer limb and each half of the yoke carries half the flux.
    double OuterLimbFluxDensity = 0; // T, peak
    double YokeFluxDensity = 0;      // T, peak, in the back of the E and the I

    // The winding.
    double WholeTurns = 0;     // Nw
    double Traverse = 0;       // Lt, the length a layer may take on the former
    double TurnsPerLayer = 0;  // nl
    double Layers = 0;         // m
    double WindingBuild = 0;   // b, the height of all layers
    double WindingRoom = 0;    // Wr, what the window leaves for them
    bool Fits = false;         // b <= Wr
    double MeanTurnLength = 0; // MLT

    // Wire, masses and losses.
    double WireLength = 0;     // m, as wound
    double ResistanceCold = 0; // ohms at 20 °C
    double IronMass = 0;       // g
    double CopperMass = 0;     // g, of the wound wire
    double WireToBuy = 0;      // m, with waste and the two leads
    double WireToBuyMass = 0;  // g
    double CoreLoss = 0;       // W
    double SurfaceArea = 0;    // cm^2, of the box round core and coil

    // Where the winding's temperature settles; none when it runs away.
    std::optional<double> WindingTemperature; // °C
    std::optional<double> TemperatureRise;    // K above the ambient
    std::optional<double> ResistanceHot;      // ohms at that temperature
    std::optional<double> CopperLoss;         // W at that temperature

    // The gap.
    double GapLength = 0;              // g, of each gap
    double FringingFactor = 0;         // F
    double GapInductance = 0;          // H, that the design's gap gives
    double GapForInductance = 0;       // the gap that gives the design's inductance
    std::optional<double> Q;           // none when the winding runs away
    std::optional<double> VoltageDrop; // %, likewise

    BuildWarnings Warnings;

    friend bool operator==(const BuildSheet&, const BuildSheet&) = default;
};

struct BuildFailure {
    BuildQuantity Computed;  // the first quantity that could not be worked out
    std::string_view Reason; // e.g. "no turn fits a layer"

    friend bool operator==(const BuildFailure&, const BuildFailure&) = default;
};

struct BuildSheetResult {
    Stamping Lamination;      // what the sheet was worked out for
    Construction Assumptions; // and with
    std::optional<BuildSheet> Sheet;
    std::optional<BuildFailure> Failure; // set exactly when there is no sheet
};

// The sheet of a finished design (all five stages accepted) on a stamping.
// Only the record's figures are used, never its SelectedWindowArea: the
// stamping's own area stands in the sheet.
BuildSheetResult WorkOutBuildSheet(const DesignRecord& record, const Stamping& stamping,
                                   const Construction& construction = {});

// The window, core and winding parts of the sheet alone, up to Fits and the
// mean turn length; the later quantities stay 0 and no warning is set. They
// need nothing of the design's last stage, so that a stamping can be chosen
// before it runs. None where they cannot be worked out.
std::optional<BuildSheet> WorkOutWinding(const DesignRecord& record, const Stamping& stamping,
                                         const Construction& construction = {});

// The window a stamping's dimensions leave beside the centre limb, mm: its
// width (B - A - 2D) / 2 and its height C - 2E, whatever their sign.
double WindowWidthOf(const Stamping& stamping);
double WindowHeightOf(const Stamping& stamping);

// How far the table's window area is from the one its dimensions give, as a
// fraction of the latter: +0.625 is 62.5 % more than the dimensions give.
double WindowAreaDisagreement(const BuildSheet& sheet);

// How many turns the last layer holds; all others hold TurnsPerLayer.
double TurnsOnLastLayer(const BuildSheet& sheet);

// The room the winding leaves in the window, mm: WindingRoom less
// WindingBuild, below zero by as much as it is short where it does not fit.
double WindingMargin(const BuildSheet& sheet);

// The mean length, mm, of the iron path the gap model puts in series with
// the gap (gap_model.h): round one window along the middle of the iron.
double IronPathLength(const BuildSheet& sheet);

// "stack height", "turns per layer", ...: lower case, for use in a sentence.
std::string_view BuildQuantityName(BuildQuantity quantity);

// One sentence, the reason first: "No turn fits a layer: no turns per layer."
std::string DescribeBuildFailure(const BuildFailure& failure);

} // namespace halvory
