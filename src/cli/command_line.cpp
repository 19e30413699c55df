// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include "cli/design_command.h"
#include "cli/exit_status.h"
#include "cli/window_options.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace halvory::cli {
namespace {

// Qt's window options are understood and ignored here, so that
// "-platform offscreen --version" still prints the version.
void IgnoreWindowOptions(QCommandLineParser& parser) {
    for (const WindowOption& window : WindowOptions()) {
        QCommandLineOption option(QString::fromLatin1(window.Name.data(), window.Name.size()));
        if (window.TakesValue || window.TakesJoinedValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

int Run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Everything after the command is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.setApplicationDescription(
        QStringLiteral("Design calculator for iron-cored chokes. Without arguments it opens its "
                       "window (Qt's own window options, such as -platform NAME or -style NAME, "
                       "go to the window); `halvory design` works out designs without one."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    IgnoreWindowOptions(parser);
    parser.addPositionalArgument(
        QStringLiteral("design"),
        QStringLiteral("Work out a whole design, or a batch of designs, without the window "
                       "(halvory design --help)."),
        QStringLiteral("[design [options]]"));

    const bool parsed = parser.parse(arguments);
    if (parsed && (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return Done;
    }
    if (parsed && parser.isSet(version)) {
        std::printf("Halvory %s\n", halvory::Version);
        return Done;
    }
    const QStringList command = parser.positionalArguments();
    if (parsed && !command.isEmpty() && command.first() == QLatin1String("design")) {
        return RunDesignCommand(command.mid(1));
    }
    if (!parsed) {
        std::fprintf(stderr, "Error: %s\n", parser.errorText().toLocal8Bit().constData());
    } else if (!command.isEmpty()) {
        std::fprintf(stderr, "Error: unknown command \"%s\".\n",
                     command.first().toLocal8Bit().constData());
    }
    std::fputs(parser.helpText().toLocal8Bit().constData(), stderr);
    return UsageError;
}

} // namespace

bool OpensWindow(int argc, const char* const* argv) {
    return OnlyWindowOptions(argc, argv);
}

int RunCommandLine(int argc, char* argv[]) {
    // Named "halvory" in its usage line, wherever it was started from.
    static char name[] = "halvory";
    std::vector<char*> arguments(argv, argv + argc);
    arguments[0] = name;
    int count = argc;
    QCoreApplication app(count, arguments.data());
    QCoreApplication::setApplicationName(QStringLiteral("Halvory"));
    QCoreApplication::setApplicationVersion(QLatin1String(halvory::Version));
    return Run(QCoreApplication::arguments());
}

} // namespace halvory::cli
