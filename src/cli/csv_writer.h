// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace halvory::cli {

// Appends one cell as RFC 4180 writes it: as it is, or in quotes with its
// quotes doubled when it holds a comma, a quote or a line break.
void AppendCsvCell(std::string& out, std::string_view text);

} // namespace halvory::cli
