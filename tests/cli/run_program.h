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
//
// What the program itself writes to standard error is read apart from what
// Qt adds there: Qt 6.8 writes a notice of several lines when the locale
// asked for is not installed (or not UTF-8) and it falls back to C.UTF-8, and
// a test of the program's messages must hold on either Qt.

namespace halvory::test {

struct ProgramRun {
    int ExitStatus = -1;   // -1 when the program did not end by itself
    std::string Out;       // standard output
    std::string Err;       // standard error, less Qt's notices
    std::string QtNotices; // what Qt wrote there of its own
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

// Splits standard error into the program's own lines and Qt's notices.
struct SplitErr {
    std::string Own;
    std::string QtNotices;
};
SplitErr SplitStandardError(const std::string& err);

// Whether the C library has the locale (as `locale -a` lists it).
bool LocaleInstalled(const std::string& name);

// The environment of a user of LANGUAGE_TERRITORY.UTF-8 (e.g. "de_DE"): the
// locale where the C library has it, or else made by localedef (Debian:
// package locales) into FOLDER, which LOCPATH then names, as build machines
// generate no locale but C.UTF-8. Empty where neither is possible.
std::vector<std::pair<std::string, std::string>> LocaleEnvironment(const std::string& language,
                                                                   const std::string& folder);

inline ProgramRun RunHalvory(std::vector<std::string> arguments, std::string stdinBytes = {}) {
    return RunHalvory(ProgramInput{std::move(arguments), std::move(stdinBytes), {}, {}, false});
}

} // namespace halvory::test
