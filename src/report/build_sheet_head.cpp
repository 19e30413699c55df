// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/build_sheet_head.h"

#include "engine/adviser.h"
#include "engine/build_sheet_fields.h"
#include "report/number_text.h"

namespace halvory {
namespace {

QString CoveringWords(Covering covering) {
    switch (covering) {
    case Covering::Fine:
        return QStringLiteral("fine");
    case Covering::Medium:
        return QStringLiteral("medium");
    case Covering::Thick:
        return QStringLiteral("thick");
    case Covering::ExtraThick:
        return QStringLiteral("extra-thick");
    }
    return {};
}

} // namespace

QString BuildSheetChoke(const DesignRecord& record) {
    return QStringLiteral("Choke: %1 H asked at %2 V, %3 A, %4 Hz")
        .arg(NumberToText(record.Inductance, FigureDigits),
             NumberToText(record.RatedVoltage, FigureDigits),
             NumberToText(record.RatedCurrent, FigureDigits),
             NumberToText(record.RatedFrequency, FigureDigits));
}

// The covering is the one of the wire table whose coated diameter the record
// holds; a wire the table does not hold is named by its diameters alone.
QString BuildSheetWire(const DesignRecord& record) {
    QString text = QStringLiteral("Wire: %1 mm nominal, %2 mm coated")
                       .arg(NumberToText(record.NominalDiameter, FigureDigits),
                            NumberToText(record.CoatedDiameter, FigureDigits));
    if (const std::optional<WireChoice> wire =
            MatchWire(record.NominalDiameter, record.CoatedDiameter)) {
        text += QStringLiteral(", %1 covering").arg(CoveringWords(wire->Grade));
    }
    return text;
}

QString BuildSheetStamping(const Stamping& stamping) {
    return QStringLiteral("Stamping: ") + QString::fromLatin1(stamping.No).trimmed();
}

} // namespace halvory
