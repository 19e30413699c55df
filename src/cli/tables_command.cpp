// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/tables_command.h"

#include "cli/exit_status.h"
#include "cli/help_text.h"
#include "cli/messages.h"
#include "cli/option_parser.h"
#include "cli/output_sink.h"
#include "cli/shown_text.h"
#include "cli/table_output.h"

namespace halvory::cli {

int RunTablesCommand(std::span<const std::string> arguments) {
    const OptionReading reading = ReadOptions(arguments, Command::Tables);
    if (!reading.Options) {
        TellUsage(reading.Error, Command::Tables);
        return UsageError;
    }
    const GivenOptions& given = *reading.Options;
    StandardOutput out;
    if (given.Given(Field::Help)) {
        return WriteWhole(out, HelpText(Command::Tables));
    }
    if (given.Given(Field::Version)) {
        return WriteWhole(out, VersionText());
    }
    const std::vector<std::string>& words = given.Arguments;
    if (words.size() != 1 || (words[0] != "wire" && words[0] != "stampings")) {
        TellUsage(words.empty() ? std::string("which table: wire or stampings?")
                  : words.size() > 1
                      ? "unexpected argument " + Shown(words[1], '\'')
                      : "unknown table " + Shown(words[0], '\'') + ": wire or stampings",
                  Command::Tables);
        return UsageError;
    }
    if (const std::string wrong = WrongChoice(given, Command::Tables); !wrong.empty()) {
        Tell(wrong);
        return UsageError;
    }
    const std::string format = given.ValueOr(Field::TablesFormat);
    const TableFormat as = format == "csv"    ? TableFormat::Csv
                           : format == "json" ? TableFormat::Json
                                              : TableFormat::Text;
    return WriteWhole(
        out, TableOutput(words[0] == "wire" ? TableChoice::Wire : TableChoice::Stampings, as));
}

} // namespace halvory::cli
