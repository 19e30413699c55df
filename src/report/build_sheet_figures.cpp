// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/build_sheet_figures.h"

#include "engine/build_sheet_fields.h"
#include "engine/enum_table.h"
#include "report/number_text.h"

#include <array>
#include <string_view>

namespace halvory {
namespace {

using Q = BuildQuantity;

struct Unit {
    BuildQuantity Quantity;
    std::string_view Text; // UTF-8
};

constexpr auto Units = std::to_array<Unit>({
    {Q::A, "mm"},
    {Q::B, "mm"},
    {Q::C, "mm"},
    {Q::D, "mm"},
    {Q::E, "mm"},
    {Q::WindowWidth, "mm"},
    {Q::WindowHeight, "mm"},
    {Q::WindowArea, "Sq. mm"},
    {Q::TableWindowArea, "Sq. mm"},
    {Q::Laminations, "E and I pieces each"},
    {Q::StackHeight, "mm"},
    {Q::StackRatio, "times A"},
    {Q::IronArea, "Sq. mm"},
    {Q::PeakFluxDensity, "T"},
    {Q::WholeTurns, "turns"},
    {Q::Traverse, "mm"},
    {Q::TurnsPerLayer, "turns"},
    {Q::Layers, ""},
    {Q::WindingBuild, "mm"},
    {Q::WindingRoom, "mm"},
    {Q::Fits, ""},
    {Q::MeanTurnLength, "mm"},
    {Q::WireLength, "m"},
    {Q::ResistanceCold, "Ohms at 20 °C"},
    {Q::IronMass, "g"},
    {Q::CopperMass, "g"},
    {Q::CoreLoss, "W"},
    {Q::SurfaceArea, "Sq. cm"},
    {Q::WindingTemperature, "°C"},
    {Q::TemperatureRise, "K"},
    {Q::ResistanceHot, "Ohms"},
    {Q::CopperLoss, "W"},
    {Q::GapLength, "mm, in each gap"},
    {Q::FringingFactor, ""},
    {Q::GapInductance, "H"},
    {Q::GapForInductance, "mm"},
    {Q::Q, ""},
    {Q::VoltageDrop, "%"},
});

static_assert(KeyedInEnumOrder(Units, &Unit::Quantity, BuildQuantity::VoltageDrop));

const BuildSheetField& FieldOf(BuildQuantity quantity) {
    return BuildSheetFields[static_cast<std::size_t>(quantity)];
}

} // namespace

QString BuildQuantityCaption(BuildQuantity quantity) {
    QString words = QString::fromUtf8(FieldOf(quantity).Words);
    if (!words.isEmpty()) {
        words[0] = words[0].toUpper();
    }
    return words;
}

QString BuildQuantityUnit(BuildQuantity quantity) {
    return QString::fromUtf8(Units[static_cast<std::size_t>(quantity)].Text);
}

QString BuildQuantityText(const BuildSheet& sheet, BuildQuantity quantity) {
    struct Text {
        const BuildSheet& Sheet;
        QString operator()(double BuildSheet::*member) const { return NumberToText(Sheet.*member); }
        QString operator()(std::optional<double> BuildSheet::*member) const {
            const std::optional<double>& value = Sheet.*member;
            return value ? NumberToText(*value) : QStringLiteral("none");
        }
        QString operator()(bool BuildSheet::*member) const {
            return Sheet.*member ? QStringLiteral("yes") : QStringLiteral("no");
        }
    };
    return std::visit(Text{sheet}, FieldOf(quantity).Member);
}

} // namespace halvory
