// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// The number that a reference table cell's text starts with, read when the
// program is built: digits, optionally a point and more digits, then the end
// of the text or a space before its unit ("0.750", "725.805 Sq. mm",
// "120.9675 Sq.mm "). A text that starts otherwise, or whose number goes on
// into a fraction ("-", "1/2 Inch", "2.1/8 Inch"), holds none.
//
// The number is worked out as its digits taken as a whole number, divided by
// the power of ten of its decimals. Both are exact in a double as long as
// there are at most 15 digits, so the one rounding of that division gives the
// double nearest to the decimal: the same that strtod gives for the text.

namespace halvory {

constexpr std::optional<double> CellNumber(std::string_view text) {
    constexpr int MostDigits = 15;
    long long digits = 0;
    long long scale = 1;
    int count = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++count > MostDigits) {
                return std::nullopt;
            }
            digits = digits * 10 + (c - '0');
            if (point) {
                scale *= 10;
            }
        } else if (c == '.' && !point && count > 0) {
            point = true;
        } else {
            break;
        }
    }
    const bool ended = i == text.size() || text[i] == ' ';
    const bool pointHasDecimals = !point || scale > 1;
    if (count == 0 || !ended || !pointHasDecimals) {
        return std::nullopt;
    }
    return static_cast<double>(digits) / static_cast<double>(scale);
}

} // namespace halvory
