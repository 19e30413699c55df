// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line: --help, --version and `design`, decided from the
// arguments before any application object exists. Everything here runs under
// a QCoreApplication, never a QGuiApplication, so no platform plugin and no
// font is loaded and it works where there is no display at all.

namespace halvory::cli {

// Whether the arguments ask for the window: none at all, or only Qt's own
// window options (window_options.h).
bool OpensWindow(int argc, const char* const* argv);

// Everything else; returns the exit status (exit_status.h).
int RunCommandLine(int argc, char* argv[]);

} // namespace halvory::cli
