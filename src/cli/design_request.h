// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/table_numbers.h"
#include "engine/assumptions.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What one design on the command line is asked for, read from the texts of
// its options or of a batch row's cells. Everything the window asks the
// designer for, page by page, comes at once: the rating, the assumptions
// (the window's own proposals unless given), and the wire and the lamination,
// either given or left to the adviser.

namespace halvory::cli {

// What a design may be given, in the order in which it is checked.
enum class Field {
    Voltage,
    Current,
    Frequency,
    TurnsPerVolt,
    MaxFluxDensity,
    CurrentDensity,
    StackingFactor,
    AirGapCount,
    NominalDiameter,
    CoatedDiameter,
    Covering,
    WindowArea,
};
inline constexpr std::size_t FieldCount = 12;

// A field is named as an option ("--turns-per-volt") or as a batch column
// ("turns_per_volt"), and every message names it the way it was given.
enum class Naming { Options, Columns };

std::string NameOf(Field field, Naming naming);

// The batch column of that name, if it is one.
std::optional<Field> FieldOfColumn(std::string_view column);

// The text given for each field; nothing for a field that was not given.
using FieldTexts = std::array<std::optional<std::string_view>, FieldCount>;

struct DesignRequest {
    double Voltage = 0;
    double Current = 0;
    double Frequency = 0;
    std::optional<double> TurnsPerVolt; // none: the proposal for the rating
    // The window's fixed proposals for the assumptions.
    double MaxFluxDensity = AssumedMaxFluxDensity.Value;
    double CurrentDensity = AssumedCurrentDensity.Value;
    double StackingFactor = AssumedStackingFactor.Value;
    double AirGapCount = AssumedAirGapCount.Value;
    // The wire: either both diameters, or the covering the adviser chooses in.
    std::optional<double> NominalDiameter;
    std::optional<double> CoatedDiameter;
    std::optional<Covering> AdvisedCovering;
    std::optional<double> WindowArea; // none: the adviser chooses the lamination
};

// The request, or else the one-line message that names what is wrong with
// the texts: a number that is none, a field that is missing, a covering that
// is not one, a wire half given.
struct RequestReading {
    std::optional<DesignRequest> Request;
    std::string Error;
};

RequestReading ReadRequest(const FieldTexts& texts, Naming naming);

} // namespace halvory::cli
