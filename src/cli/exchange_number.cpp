// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/exchange_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace halvory::cli {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::optional<double> ReadExchangeNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus; a plus before a minus stays an error.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    double value = 0;
    // from_chars ignores the locale, reads no hexadecimal in this format, and
    // reports a number beyond the range of a double (over or under) as such.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void AppendExchangeNumber(std::string& out, double value) {
    char buffer[32]; // the longest shortest double, "-2.2250738585072014e-308", is 24
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc() ? end : buffer);
}

} // namespace halvory::cli
