// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// The length that a dimension cell of the stamping table stands for, in
// millimetres, read when the program is built. The cells write it in one of
// four ways, after any leading spaces (row 1's A cell is " 1/2 Inch"):
//   "5/8 Inch"    a fraction of an inch
//   "3 Inch"      whole inches
//   "2.1/8 Inch"  whole inches and a fraction joined by a point: 2 1/8 inch
//   "60 mm"       whole millimetres
// Any other text holds none.
//
// An inch is 25.4 mm exactly, so w.n/d inch is (w d + n) 254 / (10 d) mm: two
// whole numbers that a double holds exactly and one division, whose single
// rounding gives the double nearest to the exact length, the same that the
// compiler makes of the length written as a decimal ("19.05").

namespace halvory {

namespace cell_length {

// Digits from `at` on, at most nine of them so that they fit any int; none
// when there is no digit or too many.
constexpr std::optional<long long> Digits(std::string_view text, std::size_t& at) {
    constexpr int MostDigits = 9;
    long long value = 0;
    int count = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        if (++count > MostDigits) {
            return std::nullopt;
        }
        value = value * 10 + (text[at] - '0');
    }
    if (count == 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace cell_length

constexpr std::optional<double> CellLength(std::string_view text) {
    constexpr long long TenthsOfMmPerInch = 254;
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<long long> first = cell_length::Digits(text, at);
    if (!first) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(at);
    if (rest == " mm") {
        return static_cast<double>(*first);
    }
    long long whole = *first;
    long long numerator = 0;
    long long denominator = 1;
    if (rest.starts_with('/') || rest.starts_with('.')) {
        // "n/d" or "w.n/d": what the point follows is the whole inches.
        if (rest.starts_with('.')) {
            ++at;
            const std::optional<long long> n = cell_length::Digits(text, at);
            if (!n) {
                return std::nullopt;
            }
            numerator = *n;
        } else {
            numerator = whole;
            whole = 0;
        }
        if (at >= text.size() || text[at] != '/') {
            return std::nullopt;
        }
        ++at;
        const std::optional<long long> d = cell_length::Digits(text, at);
        if (!d || *d == 0) {
            return std::nullopt;
        }
        denominator = *d;
    }
    if (text.substr(at) != " Inch") {
        return std::nullopt;
    }
    return static_cast<double>((whole * denominator + numerator) * TenthsOfMmPerInch) /
           static_cast<double>(denominator * 10);
}

} // namespace halvory
