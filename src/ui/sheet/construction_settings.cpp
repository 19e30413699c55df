// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sheet/construction_settings.h"

#include <QSettings>
#include <QString>

#include <cmath>

namespace halvory {
namespace {

QString KeyOf(const ConstructionField& field) {
    return QStringLiteral("BuildSheet/") +
           QString::fromLatin1(field.Name.data(), static_cast<qsizetype>(field.Name.size()));
}

} // namespace

Construction LoadConstruction() {
    const QSettings settings;
    Construction construction;
    for (const ConstructionField& field : ConstructionFields) {
        bool ok = false;
        const double value = settings.value(KeyOf(field)).toDouble(&ok);
        if (ok && std::isfinite(value)) {
            construction.*field.Member = value;
        }
    }
    return construction;
}

void SaveConstruction(const Construction& construction) {
    QSettings settings;
    for (const ConstructionField& field : ConstructionFields) {
        settings.setValue(KeyOf(field), construction.*field.Member);
    }
}

} // namespace halvory
