// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "data/table_numbers.h"

#include <optional>
#include <string_view>

// The covering grades by the names the command line gives them.

namespace halvory::cli {

// "fine", "medium", "thick", "extra-thick".
std::string_view CoveringName(Covering covering);

// The grade of one of those names, written exactly so; nothing for any other text.
std::optional<Covering> CoveringNamed(std::string_view name);

} // namespace halvory::cli
