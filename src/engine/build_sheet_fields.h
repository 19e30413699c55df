// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/build_sheet.h"
#include "engine/enum_table.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

// The quantities of a build sheet by the names under which they are written
// out (JSON, CSV), with the words a sentence uses for them, in the order of
// BuildQuantity. A quantity is a number, a number that may be absent (the
// temperatures and what follows from them, when the winding runs away), or
// whether the winding fits.

namespace halvory {

using BuildSheetMember =
    std::variant<double BuildSheet::*, std::optional<double> BuildSheet::*, bool BuildSheet::*>;

struct BuildSheetField {
    BuildQuantity Quantity;
    std::string_view Name;  // as written out: "StackHeight"
    std::string_view Words; // in a sentence: "stack height"
    BuildSheetMember Member;
};

inline constexpr auto BuildSheetFields = std::to_array<BuildSheetField>({
    {BuildQuantity::A, "A", "dimension A", &BuildSheet::A},
    {BuildQuantity::B, "B", "dimension B", &BuildSheet::B},
    {BuildQuantity::C, "C", "dimension C", &BuildSheet::C},
    {BuildQuantity::D, "D", "dimension D", &BuildSheet::D},
    {BuildQuantity::E, "E", "dimension E", &BuildSheet::E},
    {BuildQuantity::WindowWidth, "WindowWidth", "window width", &BuildSheet::WindowWidth},
    {BuildQuantity::WindowHeight, "WindowHeight", "window height", &BuildSheet::WindowHeight},
    {BuildQuantity::WindowArea, "WindowArea", "window area", &BuildSheet::WindowArea},
    {BuildQuantity::TableWindowArea, "TableWindowArea", "table's window area",
     &BuildSheet::TableWindowArea},
    {BuildQuantity::Laminations, "Laminations", "number of laminations", &BuildSheet::Laminations},
    {BuildQuantity::StackHeight, "StackHeight", "stack height", &BuildSheet::StackHeight},
    {BuildQuantity::StackRatio, "StackRatio", "stack ratio", &BuildSheet::StackRatio},
    {BuildQuantity::IronArea, "IronArea", "iron area", &BuildSheet::IronArea},
    {BuildQuantity::PeakFluxDensity, "PeakFluxDensity", "peak flux density",
     &BuildSheet::PeakFluxDensity},
    {BuildQuantity::WholeTurns, "WholeTurns", "whole turns", &BuildSheet::WholeTurns},
    {BuildQuantity::Traverse, "Traverse", "traverse", &BuildSheet::Traverse},
    {BuildQuantity::TurnsPerLayer, "TurnsPerLayer", "turns per layer", &BuildSheet::TurnsPerLayer},
    {BuildQuantity::Layers, "Layers", "layers", &BuildSheet::Layers},
    {BuildQuantity::WindingBuild, "WindingBuild", "winding build", &BuildSheet::WindingBuild},
    {BuildQuantity::WindingRoom, "WindingRoom", "winding room", &BuildSheet::WindingRoom},
    {BuildQuantity::Fits, "Fits", "fit", &BuildSheet::Fits},
    {BuildQuantity::MeanTurnLength, "MeanTurnLength", "mean turn length",
     &BuildSheet::MeanTurnLength},
    {BuildQuantity::WireLength, "WireLength", "wire length", &BuildSheet::WireLength},
    {BuildQuantity::ResistanceCold, "ResistanceCold", "cold resistance",
     &BuildSheet::ResistanceCold},
    {BuildQuantity::IronMass, "IronMass", "iron mass", &BuildSheet::IronMass},
    {BuildQuantity::CopperMass, "CopperMass", "copper mass", &BuildSheet::CopperMass},
    {BuildQuantity::CoreLoss, "CoreLoss", "core loss", &BuildSheet::CoreLoss},
    {BuildQuantity::SurfaceArea, "SurfaceArea", "surface area", &BuildSheet::SurfaceArea},
    {BuildQuantity::WindingTemperature, "WindingTemperature", "winding temperature",
     &BuildSheet::WindingTemperature},
    {BuildQuantity::TemperatureRise, "TemperatureRise", "temperature rise",
     &BuildSheet::TemperatureRise},
    {BuildQuantity::ResistanceHot, "ResistanceHot", "hot resistance", &BuildSheet::ResistanceHot},
    {BuildQuantity::CopperLoss, "CopperLoss", "copper loss", &BuildSheet::CopperLoss},
    {BuildQuantity::GapLength, "GapLength", "gap length", &BuildSheet::GapLength},
    {BuildQuantity::FringingFactor, "FringingFactor", "fringing factor",
     &BuildSheet::FringingFactor},
    {BuildQuantity::GapInductance, "GapInductance", "gap inductance", &BuildSheet::GapInductance},
    {BuildQuantity::GapForInductance, "GapForInductance", "gap for the inductance",
     &BuildSheet::GapForInductance},
    {BuildQuantity::Q, "Q", "Q", &BuildSheet::Q},
    {BuildQuantity::VoltageDrop, "VoltageDrop", "voltage drop", &BuildSheet::VoltageDrop},
});

static_assert(KeyedInEnumOrder(BuildSheetFields, &BuildSheetField::Quantity,
                               BuildQuantity::VoltageDrop));

} // namespace halvory
