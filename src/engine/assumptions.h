// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The assumptions a design starts from until the designer changes them: the
// window proposes them on its assumptions page, and the command line takes
// them for an option that is not given. Each is the method's decimal, with
// the text the window writes it as (in the user's decimal mark).

namespace halvory {

struct Assumption {
    double Value;
    const char* Text; // digits and at most one point
};

inline constexpr Assumption AssumedMaxFluxDensity{1.0, "1.0"}; // Wb/m²
inline constexpr Assumption AssumedCurrentDensity{2.3, "2.3"}; // A/mm²
inline constexpr Assumption AssumedStackingFactor{0.9, "0.9"};
inline constexpr Assumption AssumedAirGapCount{2, "2"};

// Whether the text names the value: its digits, read as a whole number and
// divided by the power of ten of its decimals, give the same double, as one
// correctly rounded division of two exact numbers does.
constexpr bool TextNamesValue(const Assumption& assumption) {
    double digits = 0;
    double scale = 1;
    bool point = false;
    for (const char* c = assumption.Text; *c != '\0'; ++c) {
        if (*c == '.' && !point) {
            point = true;
        } else if (*c >= '0' && *c <= '9') {
            digits = digits * 10 + (*c - '0');
            scale *= point ? 10 : 1;
        } else {
            return false;
        }
    }
    return digits / scale == assumption.Value;
}

static_assert(TextNamesValue(AssumedMaxFluxDensity) && TextNamesValue(AssumedCurrentDensity) &&
                  TextNamesValue(AssumedStackingFactor) && TextNamesValue(AssumedAirGapCount),
              "each assumption's text is its value");

} // namespace halvory
