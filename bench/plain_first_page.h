// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include <memory>

// "First page, plain widgets": the least any program can build to show what
// Halvory's first page shows. The same places, faces, colours and texts,
// built from Qt's own widgets with no class of Halvory's window and no logic:
// the help area, the frame, the heading, the six row captions and units, the
// three rating boxes, "&Clear" and ">>>", and the status bar with its time,
// date and "info" panels. Nothing that the first page hides or places out of
// sight is built, and the window wears no icon.
//
// Shared with Halvory are only the plain lookups that give the same values:
// the face families (ui/looks/faces.h), the desktop colours
// (ui/looks/system_colours.h), the twips (ui/looks/twips.h), the fixed status
// text and the clock panels' widths (ui/main_window/clock_widths.h). A test
// checks that its first frame and Halvory's are the same pixels; the start-up
// benchmark (startup.sh) measures the two against each other.

namespace halvory::bench {

// Builds the window, not yet shown.
std::unique_ptr<QMainWindow> PlainFirstPage();

} // namespace halvory::bench
