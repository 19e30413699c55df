// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>

// `halvory tables wire|stampings [--format text|csv|json]`: the two
// reference tables as stored, so that a script can look up what the adviser
// chooses from.

namespace halvory::cli {

// The arguments after "tables"; returns the exit status.
int RunTablesCommand(std::span<const std::string> arguments);

} // namespace halvory::cli
