// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

// Where the design report is written to. Each step says whether it succeeded;
// after a failed step ErrorString() gives the system's reason. Nothing that
// was written becomes visible at the path before Commit() succeeds, and a file
// dropped without a commit leaves whatever stood at the path before untouched.

namespace halvory {

class ReportFile {
public:
    virtual ~ReportFile() = default;
    // Starts a new file that will replace the one at the path, if any.
    virtual bool Open(const QString& path) = 0;
    virtual bool Write(const QByteArray& bytes) = 0;
    // Puts the whole new file in place of the old one at once.
    virtual bool Commit() = 0;
    virtual QString ErrorString() const = 0;
};

// The real file: QSaveFile writes beside the old report and renames over it,
// so a write that fails or is cut short leaves the earlier report whole.
//
// A path that is, or links to, something other than a regular file or a
// folder (a device such as /dev/null, a named pipe) is written straight to
// instead: renaming over it would put a regular file in its place, and such a
// target is never half written in the sense a file is. The window's report
// and the command line's --output both write through here.
class SavedReportFile final : public ReportFile {
public:
    bool Open(const QString& path) override;
    bool Write(const QByteArray& bytes) override;
    bool Commit() override;
    QString ErrorString() const override;

    // What is written so far, out to the device or the temporary file.
    bool Flush();
    // Whether it is written straight to the path (a pipe, a device), where a
    // reader sees each write at once, rather than replacing a file.
    bool Direct() const { return direct_; }

private:
    QFileDevice& Device();

    bool direct_ = false;
    QSaveFile file_;
    QFile device_;
    QString error_; // when the system gave no reason of its own
};

} // namespace halvory
