// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include "cli/command_start.h"
#include "cli/design_command.h"
#include "cli/exit_status.h"
#include "cli/messages.h"
#include "cli/option_parser.h"
#include "cli/shown_text.h"
#include "cli/tables_command.h"
#include "cli/window_options.h"
#include "version.h"

#include <QCoreApplication>

#include <span>
#include <string>
#include <vector>

namespace halvory::cli {
namespace {

int Run(std::span<const std::string> arguments) {
    const CommandStart start = StartCommand(arguments, Command::Program);
    if (!start.Options) {
        return start.Status;
    }
    const GivenOptions& given = *start.Options;
    if (given.Arguments.empty()) {
        TellUsage("a command is missing: design or tables", Command::Program);
        return UsageError;
    }
    const std::string& word = given.Arguments.front();
    const std::span<const std::string> rest = std::span(given.Arguments).subspan(1);
    if (word == RowOf(Command::Design).Name) {
        return RunDesignCommand(rest);
    }
    if (word == RowOf(Command::Tables).Name) {
        return RunTablesCommand(rest);
    }
    TellUsage("unknown command " + Shown(word, '\''), Command::Program);
    return UsageError;
}

} // namespace

bool OpensWindow(int argc, const char* const* argv) {
    return OnlyWindowOptions(argc, argv);
}

int RunCommandLine(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Named "halvory" wherever it was started from.
    static char name[] = "halvory";
    std::vector<char*> appArguments{name};
    int count = 1;
    QCoreApplication app(count, appArguments.data());
    QCoreApplication::setApplicationName(QStringLiteral("Halvory"));
    QCoreApplication::setApplicationVersion(QLatin1String(halvory::Version));
    return Run(arguments);
}

} // namespace halvory::cli
