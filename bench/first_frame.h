// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// The measuring end of the start-up benchmark (startup.sh), linked into the
// probes it compares: Halvory's main window, its first page built of plain
// widgets and a bare main window.
//
// Call before the window is shown. Once the window's first frame has been
// painted and handed to the platform, this prints one line on stdout,
//   first-frame <wall clock, microseconds since 1970> <resident KiB> <CPU microseconds>
// and then, once the work that the pass of the event loop which painted the
// frame queued for later has run too, one more of the same form,
//   settled <wall clock> <resident KiB> <CPU microseconds>
// and ends the event loop with status 0. The script takes the time of exec
// just before it starts the probe, so the difference is the whole start:
// loading the libraries, the platform plugin and fonts, building the window
// and painting it. The CPU time (user and system) is the part of it spent
// working, less disturbed by other load on the machine than the wall clock.
// Without a frame in 10 seconds the loop ends with status 1.

namespace halvory::bench {

void ReportFirstFrame(QWidget& window);

} // namespace halvory::bench
