// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halvory::cli {

// Appends the text as a JSON string, with its quotes, backslashes and
// control characters escaped.
void AppendJsonString(std::string& out, std::string_view text);

// Appends the number in the shortest text that reads back to it, or null.
void AppendJsonNumber(std::string& out, std::optional<double> value);

} // namespace halvory::cli
