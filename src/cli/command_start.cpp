// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_start.h"

#include "cli/exit_status.h"
#include "cli/help_text.h"
#include "cli/messages.h"
#include "cli/output_sink.h"

namespace halvory::cli {

CommandStart StartCommand(std::span<const std::string> arguments, Command command) {
    OptionReading reading = ReadOptions(arguments, command);
    if (!reading.Options) {
        TellUsage(reading.Error, command);
        return {std::nullopt, UsageError};
    }
    const bool help = reading.Options->Given(Field::Help);
    if (help || reading.Options->Given(Field::Version)) {
        StandardOutput out;
        return {std::nullopt, WriteWhole(out, help ? HelpText(command) : VersionText())};
    }
    return {std::move(reading.Options), Done};
}

} // namespace halvory::cli
