// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/fields.h"
#include "cli/output_sink.h"

#include <string_view>

// What the command line tells the user on standard error, in the form Unix
// programs use: one line, the program's name first ("halvory: ..."), and
// after a mistake in the command line's shape a line that points to the help.

namespace halvory::cli {

// "halvory: " and the message, as one line.
void Tell(std::string_view message);

// The same, then "Try 'halvory design --help'." for the command.
void TellUsage(std::string_view message, Command command);

// Writes everything to the sink and finishes it; when that fails, tells why
// and gives the exit status of an output that cannot be written.
int WriteWhole(OutputSink& sink, std::string_view bytes);

} // namespace halvory::cli
