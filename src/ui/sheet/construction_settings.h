// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/construction.h"

#include <cstddef>
#include <vector>

// The construction assumptions the build sheet last worked with, kept for the
// next start in the user's settings (QSettings, under the application's
// organisation and name), one number a key under "BuildSheet" by the names of
// ConstructionFields.

namespace halvory {

// The assumptions kept; the default where one is missing, no number, or out
// of its range (kept by an older version, or edited by hand), and then the
// assumptions put back to their defaults.
struct LoadedConstruction {
    Construction Assumptions;
    std::vector<std::size_t> Defaulted; // indices in ConstructionFields
};
LoadedConstruction LoadConstruction();

void SaveConstruction(const Construction& construction);

} // namespace halvory
