// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/table_numbers.h"
#include "engine/design_record.h"

#include <QString>

namespace halvory {

// What a build sheet is for, in the words its head gives: the choke
// ("Choke: 10 H asked at 230 V, 0.1 A, 50 Hz"), the wire ("Wire: 0.5 mm
// nominal, 0.544 mm coated, medium covering") and the stamping ("Stamping:
// 11"), a line each.
QString BuildSheetChoke(const DesignRecord& record);
QString BuildSheetWire(const DesignRecord& record);
QString BuildSheetStamping(const Stamping& stamping);

} // namespace halvory
