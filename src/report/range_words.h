// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/construction.h"

#include <functional>
#include <string>
#include <string_view>

// The range of a construction assumption in words, as the window and the
// command line both tell a value out of it: "from 0.05 to 5 mm", or for the
// temperature limit, "above the ambient and at most 250 °C". Each side writes
// the numbers its own way (the user's locale in the window, the point on the
// command line) and names the other assumption as it names it.

namespace halvory {

std::string RangeInWords(const ConstructionField& field, std::string_view above,
                         const std::function<std::string(double)>& number);

} // namespace halvory
