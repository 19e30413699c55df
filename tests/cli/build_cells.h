// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/table_numbers.h"
#include "engine/build_sheet.h"
#include "engine/build_sheet_fields.h"
#include "engine/construction.h"
#include "engine/example_design.h"

#include <charconv>
#include <string>
#include <variant>

// The build sheet's columns of a CSV row as the tests expect them: the
// header by the names written out here, and the cells of a sheet written from
// its figures in the shortest texts. The figures themselves are checked
// against those worked out apart (engine/example_build_sheet.h) where the
// engine is tested and, through the program, in program_build_test.cpp.

namespace halvory::test {

// ",A,B,...,BuildMessage": the sheet's columns, each after a comma.
inline std::string BuildHeader() {
    return ",A,B,C,D,E,WindowWidth,WindowHeight,WindowArea,TableWindowArea,Laminations,"
           "StackHeight,StackRatio,IronArea,PeakFluxDensity,OuterLimbFluxDensity,"
           "YokeFluxDensity,WholeTurns,Traverse,TurnsPerLayer,"
           "Layers,WindingBuild,WindingRoom,Fits,MeanTurnLength,WireLength,ResistanceCold,"
           "IronMass,CopperMass,WireToBuy,WireToBuyMass,CoreLoss,SurfaceArea,WindingTemperature,"
           "TemperatureRise,"
           "ResistanceHot,CopperLoss,GapLength,FringingFactor,GapInductance,GapForInductance,Q,"
           "VoltageDrop,Warnings,LaminationThickness,FormerWall,EndClearance,TopClearance,"
           "LayerInsulation,SteelLoss,Ambient,TemperatureLimit,IronPermeability,LeadLength,"
           "BuildMessage";
}

// The sheet's quantities, the warnings, the assumptions and the message.
inline constexpr std::size_t BuildColumnCount =
    BuildSheetFields.size() + 1 + ConstructionFields.size() + 1;

inline std::string ShortestText(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// The cells of a sheet, each after a comma, its message empty.
inline std::string BuildCells(const BuildSheetResult& result) {
    const BuildSheet& sheet = result.Sheet.value();
    std::string cells;
    for (const BuildSheetField& field : BuildSheetFields) {
        cells += ',';
        std::visit(
            [&](auto member) {
                const auto& value = sheet.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    cells += value ? "true" : "false";
                } else if constexpr (std::is_same_v<Value, double>) {
                    cells += ShortestText(value);
                } else if (value) {
                    cells += ShortestText(*value);
                }
            },
            field.Member);
    }
    cells += ',';
    bool first = true;
    for (const BuildWarningCode& warning : BuildWarningCodes) {
        if (sheet.Warnings.Has(warning.Warning)) {
            cells += (first ? "" : ";") + std::string(warning.Code);
            first = false;
        }
    }
    for (const ConstructionField& field : ConstructionFields) {
        cells += ',' + ShortestText(result.Assumptions.*field.Member);
    }
    return cells + ',';
}

// The cells of a row with no sheet: all empty but the message, which holds
// no comma or quote.
inline std::string NoBuildCells(const std::string& message) {
    return std::string(BuildColumnCount, ',') + message;
}

// The example design's sheet on stamping "11" at the default construction.
inline std::string ExampleBuildCells() {
    return BuildCells(WorkOutBuildSheet(ExampleFinished(), StampingOfRow(9)));
}

} // namespace halvory::test
