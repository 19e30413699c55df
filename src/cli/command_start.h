// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/fields.h"
#include "cli/option_parser.h"

#include <optional>
#include <span>
#include <string>

// What every command does first: read its options, tell a mistake in them,
// and answer --help and --version.

namespace halvory::cli {

struct CommandStart {
    // The options, when the command goes on with them.
    std::optional<GivenOptions> Options;
    // Otherwise its exit status, with everything said.
    int Status = 0;
};

CommandStart StartCommand(std::span<const std::string> arguments, Command command);

} // namespace halvory::cli
