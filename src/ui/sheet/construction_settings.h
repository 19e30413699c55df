// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/construction.h"

// The construction assumptions the build sheet last worked with, kept for the
// next start in the user's settings (QSettings, under the application's
// organisation and name), one number a key under "BuildSheet" by the names of
// ConstructionFields.

namespace halvory {

// The assumptions kept; the default where one is missing or no number.
Construction LoadConstruction();

void SaveConstruction(const Construction& construction);

} // namespace halvory
