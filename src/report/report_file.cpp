// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_file.h"

namespace halvory {

bool SavedReportFile::Open(const QString& path) {
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly);
}

bool SavedReportFile::Write(const QByteArray& bytes) {
    // QSaveFile keeps small writes in a buffer, and a failure when commit()
    // flushes it (a full disk) is not seen by commit(), which then puts the
    // cut-short file in place of the old report: flushed here, such a failure
    // ends the save before anything is committed.
    return file_.write(bytes) == bytes.size() && file_.flush();
}

bool SavedReportFile::Commit() {
    return file_.commit();
}

QString SavedReportFile::ErrorString() const {
    return file_.errorString();
}

} // namespace halvory
