// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halvory::cli {

// Appends one cell as RFC 4180 writes it: as it is, or in quotes with its
// quotes doubled when it holds a comma, a quote or a line break.
void AppendCsvCell(std::string& out, std::string_view text);

// Room for `room` more characters at the end of `out`, for a run of cells of
// known most length to be written by pointer without a check for each: the
// run starts at the pointer returned, and EndRun cuts `out` at the run's end.
char* StartRun(std::string& out, std::size_t room);
void EndRun(std::string& out, const char* end);

} // namespace halvory::cli
