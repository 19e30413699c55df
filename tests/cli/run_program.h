// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

// Runs the real halvory program as a process, the way a script would: with
// arguments, bytes on standard input, and an environment that has no
// display of any kind (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are
// removed) and a pinned locale unless the case sets another.

namespace halvory::test {

struct ProgramRun {
    int ExitStatus = -1; // -1 when the program did not end by itself
    std::string Out;     // standard output
    std::string Err;     // standard error
    long MaxResidentKiB = 0;
};

struct ProgramInput {
    std::vector<std::string> Arguments;
    std::string Stdin;
    // Set in the environment besides, e.g. {"LC_ALL", "de_DE.UTF-8"}.
    std::vector<std::pair<std::string, std::string>> Environment;
    // Standard input from this file instead of Stdin; standard output thrown away.
    std::string StdinFile;
    bool DiscardOut = false;
};

ProgramRun RunHalvory(const ProgramInput& input);

inline ProgramRun RunHalvory(std::vector<std::string> arguments, std::string stdinBytes = {}) {
    return RunHalvory(ProgramInput{std::move(arguments), std::move(stdinBytes), {}, {}, false});
}

} // namespace halvory::test
