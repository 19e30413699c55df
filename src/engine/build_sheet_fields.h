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

// The quantities of a build sheet, one row each that says all there is to say
// about one: its name for machines (JSON, CSV), its words and unit for people
// (the window's table of figures), how many significant digits people see, and
// which line of the sheet's text shows it. In the order of BuildQuantity. A
// quantity is a number, a number that may be absent (the temperatures and what
// follows from them, when the winding runs away), or whether the winding fits.

namespace halvory {

// The lines of the sheet's text by what each tells, in the order the text
// gives them. A line may have more than one wording (the winding fits or not,
// its temperature settles or runs away); build_sheet_text.cpp holds them.
enum class SheetLine {
    Choke,
    Stamping,
    Window,
    Laminations,
    Stack,
    Iron,
    Former,
    Winding,
    Layers,
    Build,
    MeanTurn,
    Wire,
    Resistance,
    Losses,
    Temperature,
    Spacer,     // the spacer to cut, from the gap model
    MethodsGap, // the method's own gap and what it gives
    Q,
};

// Where the sheet's text shows a quantity: on one of its lines, or, said in
// so many words, on none. There is no default, so that a row which says
// neither does not compile.
struct NotShownOnSheet {};
inline constexpr NotShownOnSheet NotShown{};

class ShownOn {
public:
    // Not explicit, so that a row says L::Stamping or NotShown and nothing more.
    constexpr ShownOn(SheetLine line) : line_(line), shown_(true) {}
    constexpr ShownOn(NotShownOnSheet) : line_(SheetLine::Choke), shown_(false) {}
    constexpr bool Shown() const { return shown_; }
    // The line; only for a quantity that is shown.
    constexpr SheetLine Line() const { return line_; }

private:
    SheetLine line_;
    bool shown_;
};

// The significant digits a figure of the sheet is shown with to people: what
// a winder measures or weighs to (66.11 mm, 1643 g, 8.579 Ohms), and enough to
// show a change of 1 % at any leading digit. A figure's whole part is never
// rounded, so a count of turns stays whole (12345, not 1.235e+04).
inline constexpr int FigureDigits = 4;

using BuildSheetMember =
    std::variant<double BuildSheet::*, std::optional<double> BuildSheet::*, bool BuildSheet::*>;

struct BuildSheetField {
    BuildQuantity Quantity;
    std::string_view Name;  // for machines, as written out: "StackHeight"
    std::string_view Words; // for people, in a sentence: "stack height"
    std::string_view Unit;  // for people, UTF-8: "mm", "Sq. mm", "°C"; empty for a ratio or count
    int Digits;             // significant digits for people (number_text.h)
    ShownOn Sheet;          // the line of the sheet's text that shows it, or NotShown
    BuildSheetMember Member;
};

namespace build_sheet_rows {
using Q = BuildQuantity;
using L = SheetLine;
using S = BuildSheet;
} // namespace build_sheet_rows

// clang-format off
namespace build_sheet_rows {
inline constexpr auto BuildSheetFields = std::to_array<BuildSheetField>({
    {Q::A, "A", "dimension A", "mm", FigureDigits, L::Stamping, &S::A},
    {Q::B, "B", "dimension B", "mm", FigureDigits, L::Stamping, &S::B},
    {Q::C, "C", "dimension C", "mm", FigureDigits, L::Stamping, &S::C},
    {Q::D, "D", "dimension D", "mm", FigureDigits, L::Stamping, &S::D},
    {Q::E, "E", "dimension E", "mm", FigureDigits, L::Stamping, &S::E},
    {Q::WindowWidth, "WindowWidth", "window width", "mm", FigureDigits, L::Window, &S::WindowWidth},
    {Q::WindowHeight, "WindowHeight", "window height", "mm", FigureDigits, L::Window, &S::WindowHeight},
    {Q::WindowArea, "WindowArea", "window area", "Sq. mm", FigureDigits, L::Window, &S::WindowArea},
    {Q::TableWindowArea, "TableWindowArea", "table's window area", "Sq. mm", FigureDigits, L::Window, &S::TableWindowArea},
    {Q::Laminations, "Laminations", "number of laminations", "E and I pieces each", FigureDigits, L::Laminations, &S::Laminations},
    {Q::StackHeight, "StackHeight", "stack height", "mm", FigureDigits, L::Stack, &S::StackHeight},
    {Q::StackRatio, "StackRatio", "stack ratio", "times A", FigureDigits, L::Stack, &S::StackRatio},
    {Q::IronArea, "IronArea", "iron area", "Sq. mm", FigureDigits, L::Iron, &S::IronArea},
    {Q::PeakFluxDensity, "PeakFluxDensity", "peak flux density", "T", FigureDigits, L::Iron, &S::PeakFluxDensity},
    {Q::OuterLimbFluxDensity, "OuterLimbFluxDensity", "outer limbs' flux density", "T", FigureDigits, L::Iron, &S::OuterLimbFluxDensity},
    {Q::YokeFluxDensity, "YokeFluxDensity", "yoke's flux density", "T", FigureDigits, L::Iron, &S::YokeFluxDensity},
    {Q::WholeTurns, "WholeTurns", "whole turns", "turns", FigureDigits, L::Winding, &S::WholeTurns},
    {Q::Traverse, "Traverse", "traverse", "mm", FigureDigits, L::Winding, &S::Traverse},
    {Q::TurnsPerLayer, "TurnsPerLayer", "turns per layer", "turns", FigureDigits, L::Layers, &S::TurnsPerLayer},
    {Q::Layers, "Layers", "layers", "", FigureDigits, L::Layers, &S::Layers},
    {Q::WindingBuild, "WindingBuild", "winding build", "mm", FigureDigits, L::Build, &S::WindingBuild},
    {Q::WindingRoom, "WindingRoom", "winding room", "mm", FigureDigits, L::Build, &S::WindingRoom},
    {Q::Fits, "Fits", "fit", "", FigureDigits, L::Build, &S::Fits},
    {Q::MeanTurnLength, "MeanTurnLength", "mean turn length", "mm", FigureDigits, L::MeanTurn, &S::MeanTurnLength},
    {Q::WireLength, "WireLength", "wire length", "m", FigureDigits, L::Wire, &S::WireLength},
    {Q::ResistanceCold, "ResistanceCold", "cold resistance", "Ohms at 20 °C", FigureDigits, L::Resistance, &S::ResistanceCold},
    {Q::IronMass, "IronMass", "iron mass", "g", FigureDigits, L::Iron, &S::IronMass},
    {Q::CopperMass, "CopperMass", "copper mass", "g", FigureDigits, L::Wire, &S::CopperMass},
    {Q::WireToBuy, "WireToBuy", "wire to buy", "m", FigureDigits, L::Wire, &S::WireToBuy},
    {Q::WireToBuyMass, "WireToBuyMass", "mass of the wire to buy", "g", FigureDigits, L::Wire, &S::WireToBuyMass},
    {Q::CoreLoss, "CoreLoss", "core loss", "W", FigureDigits, L::Losses, &S::CoreLoss},
    {Q::SurfaceArea, "SurfaceArea", "surface area", "Sq. cm", FigureDigits, L::Temperature, &S::SurfaceArea},
    {Q::WindingTemperature, "WindingTemperature", "winding temperature", "°C", FigureDigits, L::Temperature, &S::WindingTemperature},
    {Q::TemperatureRise, "TemperatureRise", "temperature rise", "K", FigureDigits, L::Temperature, &S::TemperatureRise},
    {Q::ResistanceHot, "ResistanceHot", "hot resistance", "Ohms", FigureDigits, L::Resistance, &S::ResistanceHot},
    {Q::CopperLoss, "CopperLoss", "copper loss", "W", FigureDigits, L::Losses, &S::CopperLoss},
    {Q::GapLength, "GapLength", "gap length", "mm, in each gap", FigureDigits, L::MethodsGap, &S::GapLength},
    {Q::FringingFactor, "FringingFactor", "fringing factor", "", FigureDigits, L::MethodsGap, &S::FringingFactor},
    {Q::GapInductance, "GapInductance", "gap inductance", "H", FigureDigits, L::MethodsGap, &S::GapInductance},
    {Q::GapForInductance, "GapForInductance", "gap for the inductance", "mm", FigureDigits, L::Spacer, &S::GapForInductance},
    {Q::Q, "Q", "Q", "", FigureDigits, L::Q, &S::Q},
    {Q::VoltageDrop, "VoltageDrop", "voltage drop", "%", FigureDigits, L::Q, &S::VoltageDrop},
});
} // namespace build_sheet_rows
// clang-format on

using build_sheet_rows::BuildSheetFields;

static_assert(KeyedInEnumOrder(BuildSheetFields, &BuildSheetField::Quantity,
                               BuildQuantity::VoltageDrop));

} // namespace halvory
