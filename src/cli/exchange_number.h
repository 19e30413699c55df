// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as scripts exchange them with the command line: written with a
// point whatever the user's locale, and printed in the shortest text that
// reads back to the very same double. This is the machine's form, for option
// values, batch cells, JSON and CSV; everything that people read, the design
// report above all, keeps the program's own locale-aware number text
// (report/number_text.h).

namespace halvory::cli {

// The one finite number the text holds, or nothing. Spaces and tabs around it
// are ignored, a leading '+' is allowed; anything else besides the number
// (a comma, a group separator, a unit, a second number) makes it no number,
// as do infinities, NaNs and numbers beyond the range of a double.
std::optional<double> ReadExchangeNumber(std::string_view text);

// Whether the text, which ReadExchangeNumber refused, is written as a number
// but is one beyond the range of a double: too large ("1e309") or too small
// to be told from zero ("1e-400").
bool IsOutOfRange(std::string_view text);

// Appends the shortest text that reads back to the value exactly: "230",
// "0.808", "1e-07". The value must be finite.
void AppendExchangeNumber(std::string& out, double value);

// The same as a string of its own, for a message.
std::string ExchangeNumberText(double value);

} // namespace halvory::cli
