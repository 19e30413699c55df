// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The window's start where it cannot be had. Qt ends a program whose
// QApplication finds no platform to show windows on (no display, or a
// -platform that does not exist) with an abort and a page of advice about
// reinstalling it. While a WindowStart lives, such an end is one line
// instead, which says that the window needs a display and that `halvory
// design` works without one, and exit status 1. What Qt says meanwhile, and
// what the libraries under it write to standard error themselves (Wayland's
// client library does), is held back, and said once the application has
// been made.

namespace halvory::cli {

class WindowStart {
public:
    WindowStart();
    ~WindowStart();
    WindowStart(const WindowStart&) = delete;
    WindowStart& operator=(const WindowStart&) = delete;

private:
    QtMessageHandler earlier_;
};

// The line said when no platform can be had.
const char* NoDisplayLine();

} // namespace halvory::cli
