// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Asks the desktop to show a finished report. The window is given one of these
// at construction; the tests give it one that only records the requests, so no
// test ever starts a viewer.

namespace halvory {

class ReportOpener {
public:
    virtual ~ReportOpener() = default;
    // Returns at once; whether a viewer really came up is not known or needed.
    virtual void Open(const QString& path) = 0;
};

// Opens the file with the program the desktop associates with it
// (xdg-open on Linux desktops).
class DesktopReportOpener final : public ReportOpener {
public:
    void Open(const QString& path) override;
};

} // namespace halvory
