// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/messages.h"

#include "cli/exit_status.h"
#include "cli/help_text.h"

#include <cstdio>
#include <string>

namespace halvory::cli {
namespace {

void Line(const std::string& line) {
    // One write for the whole line, so that lines of programs sharing the
    // stream do not mix.
    const std::string whole = line + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

} // namespace

void Tell(std::string_view message) {
    Line("halvory: " + std::string(message));
}

void TellUsage(std::string_view message, Command command) {
    Line("halvory: " + std::string(message) + '\n' + TryHelpLine(command));
}

int WriteWhole(OutputSink& sink, std::string_view bytes) {
    if (!sink.Write(bytes) || !sink.Finish()) {
        Tell("the output could not be written to " + sink.ErrorText());
        return UsageError;
    }
    return Done;
}

} // namespace halvory::cli
