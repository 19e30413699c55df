// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"
#include "report/report_file.h"
#include "report/report_opener.h"

#include <QString>

namespace halvory {

struct ReportSaveResult {
    bool Written = false;
    QString Error; // when not written: why, as ReportNotSaved or NoHomeForReport words it
};

// Why a report was not saved, in few words: the system's reason first, then
// the path, once, e.g. "Permission denied: report not saved as /home/ann/Halvory.txt".
QString ReportNotSaved(const QString& reason, const QString& path);

// Why a report was not saved when there is no home folder to save it in.
QString NoHomeForReport();

// Writes the report of the record to the path, replacing the whole file, and
// then asks the opener to show it. The file is replaced atomically: a write
// that fails or is interrupted leaves the earlier report whole. When the file
// cannot be written, or the path is empty (no home folder), nothing is opened
// and the result says why. The record is only read.
ReportSaveResult SaveDesignReport(const DesignRecord& record, const QString& path,
                                  ReportOpener& opener);

// The same through a given file, which must not have been opened yet.
ReportSaveResult SaveDesignReport(const DesignRecord& record, const QString& path,
                                  ReportOpener& opener, ReportFile& file);

} // namespace halvory
