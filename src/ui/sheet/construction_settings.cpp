// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sheet/construction_settings.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace halvory {
namespace {

QString KeyOf(const ConstructionField& field) {
    return QStringLiteral("BuildSheet/") +
           QString::fromLatin1(field.Name.data(), static_cast<qsizetype>(field.Name.size()));
}

} // namespace

LoadedConstruction LoadConstruction() {
    const QSettings settings;
    LoadedConstruction loaded;
    Construction& construction = loaded.Assumptions;
    for (std::size_t i = 0; i < ConstructionFields.size(); ++i) {
        const ConstructionField& field = ConstructionFields[i];
        const QVariant kept = settings.value(KeyOf(field));
        if (!kept.isValid()) {
            continue;
        }
        bool ok = false;
        const double value = kept.toDouble(&ok);
        // In the order of the fields, so that the temperature limit is held
        // above the ambient as it stands once the ambient is taken.
        if (ok && !FaultOf(field, value, construction)) {
            construction.*field.Member = value;
        } else {
            loaded.Defaulted.push_back(i);
        }
    }
    return loaded;
}

void SaveConstruction(const Construction& construction) {
    QSettings settings;
    for (const ConstructionField& field : ConstructionFields) {
        settings.setValue(KeyOf(field), construction.*field.Member);
    }
}

} // namespace halvory
