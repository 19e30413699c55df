// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Makes the system fail the real report writer at one of its steps, beneath
// SaveDesignReport and QSaveFile, for the files of one folder only: creating
// the new file there, writing its bytes, or putting it in place of the old
// report. The test binary provides the C library's open64, write, close and
// rename functions itself and passes every other call on unchanged.

namespace halvory::robustness {

enum class ReportFault {
    Open,   // no file can be created in the folder: permission denied
    Write,  // the disk is full when the report's bytes are written
    Commit, // the new file cannot replace the old report: an I/O error
};

class InjectedReportFault {
public:
    InjectedReportFault(ReportFault fault, const QString& folder);
    ~InjectedReportFault();
    InjectedReportFault(const InjectedReportFault&) = delete;
    InjectedReportFault& operator=(const InjectedReportFault&) = delete;

    // How many calls were made to fail.
    int Hits() const;
};

} // namespace halvory::robustness
