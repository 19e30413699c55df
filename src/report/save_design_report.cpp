// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/save_design_report.h"

#include "report/design_report.h"

namespace halvory {

// Formats a design record, writes the text through a ReportFile and passes the path to the opener
// once the commit has succeeded; the overload without a file supplies a fresh SavedReportFile for
// each call.
ReportSaveResult SaveDesignReport(const DesignRecord& record, const QString& path,
                                  ReportOpener& opener) {
    SavedReportFile file;
    return SaveDesignReport(record, path, opener, file);
}

QString ReportNotSaved(const QString& reason, const QString& path) {
    // One arg call fills both places in a single pass, so a "%2" inside the reason stays as it is.
    return QStringLiteral("%1: report not saved as %2").arg(reason, path);
}

QString NoHomeForReport() {
    return QStringLiteral("No home folder (HOME not set, the account has none): report not saved");
}

ReportSaveResult SaveDesignReport(const DesignRecord& record, const QString& path,
                                  ReportOpener& opener, ReportFile& file) {
    if (path.isEmpty()) {
        return {false, NoHomeForReport()};
    }
    const QByteArray text = DesignReportText(record);
    // The first step to fail skips the rest, so a failed write is never committed.
    if (!file.Open(path) || !file.Write(text) || !file.Commit()) {
        return {false, ReportNotSaved(file.ErrorString(), path)};
    }
    // Only a complete file, already in place, is shown.
    opener.Open(path);
    return {true, {}};
}

} // namespace halvory
