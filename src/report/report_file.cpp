// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_file.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace halvory {

QFileDevice& SavedReportFile::Device() {
    return direct_ ? static_cast<QFileDevice&>(device_) : file_;
}

bool SavedReportFile::Open(const QString& path) {
    // QFileInfo follows links: a link to /dev/null is a device.
    const QFileInfo target(path);
    direct_ = target.exists() && !target.isFile() && !target.isDir();
    if (direct_) {
        device_.setFileName(path);
        return device_.open(QIODevice::WriteOnly);
    }
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly);
}

bool SavedReportFile::Write(const QByteArray& bytes) {
    QFileDevice& device = Device();
    // A write the system takes only part of (a disk that fills on the way)
    // sets no error; the rest is written again, which then fails with the
    // system's reason.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 wrote = device.write(bytes.constData() + done, bytes.size() - done);
        if (wrote < 0) {
            return false;
        }
        if (wrote == 0) {
            error_ = QString::fromLocal8Bit(std::strerror(ENOSPC));
            return false;
        }
        done += wrote;
    }
    // QSaveFile keeps small writes in a buffer, and a failure when commit()
    // flushes it (a full disk) is not seen by commit(), which then puts the
    // cut-short file in place of the old report: flushed here, such a failure
    // ends the save before anything is committed.
    return Flush();
}

bool SavedReportFile::Flush() {
    return Device().flush();
}

bool SavedReportFile::Commit() {
    if (direct_) {
        device_.close();
        return device_.error() == QFileDevice::NoError;
    }
    return file_.commit();
}

QString SavedReportFile::ErrorString() const {
    if (!error_.isEmpty()) {
        return error_;
    }
    return direct_ ? device_.errorString() : file_.errorString();
}

} // namespace halvory
