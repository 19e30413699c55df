#include "report/report_file.h"

namespace halvory {

bool SavedReportFile::Open(const QString& path) {
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly);
}

bool SavedReportFile::Write(const QByteArray& bytes) {
    return file_.write(bytes) == bytes.size();
}

bool SavedReportFile::Commit() {
    return file_.commit();
}

QString SavedReportFile::ErrorString() const {
    return file_.errorString();
}

} // namespace halvory
