// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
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
class SavedReportFile final : public ReportFile {
public:
    bool Open(const QString& path) override;
    bool Write(const QByteArray& bytes) override;
    bool Commit() override;
    QString ErrorString() const override;

private:
    QSaveFile file_;
};

} // namespace halvory
