// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/range_words.h"

namespace halvory {

std::string RangeInWords(const ConstructionField& field, std::string_view above,
                         const std::function<std::string(double)>& number) {
    const std::string most = number(field.Most) + " " + std::string(field.Unit);
    if (field.Above != nullptr) {
        // The least is the other's own, which that one is held to.
        return "above " + std::string(above) + " and at most " + most;
    }
    return "from " + number(field.Least) + " to " + most;
}

} // namespace halvory
