// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/exchange_number.h"

#include "report/blanks.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace halvory {
namespace {

struct Parsed {
    double Value = 0;
    std::errc Error = std::errc();
    bool Whole = false; // the number took the whole text
};

Parsed Parse(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars takes a minus but no plus; a plus before a minus stays an error.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    Parsed parsed;
    // from_chars ignores the locale, reads no hexadecimal in this format, and
    // reports a number beyond the range of a double (over or under) as such.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed.Value,
                                              std::chars_format::general);
    parsed.Error = error;
    parsed.Whole = !text.empty() && end == text.data() + text.size();
    return parsed;
}

} // namespace

std::optional<double> ReadExchangeNumber(std::string_view text) {
    const Parsed parsed = Parse(text);
    if (parsed.Error != std::errc() || !parsed.Whole || !std::isfinite(parsed.Value)) {
        return std::nullopt;
    }
    return parsed.Value;
}

bool IsOutOfRange(std::string_view text) {
    const Parsed parsed = Parse(text);
    return parsed.Error == std::errc::result_out_of_range && parsed.Whole;
}

void AppendExchangeNumber(std::string& out, double value) {
    char buffer[ExchangeNumberRoom];
    out.append(buffer, WriteExchangeNumber(buffer, value));
}

std::string ExchangeNumberText(double value) {
    std::string text;
    AppendExchangeNumber(text, value);
    return text;
}

} // namespace halvory
