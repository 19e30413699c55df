#include "report/save_design_report.h"

#include "report/design_report.h"

#include <QSaveFile>

namespace halvory {

ReportSaveResult SaveDesignReport(const DesignRecord& record, const QString& path,
                                  ReportOpener& opener) {
    QSaveFile file(path);
    const QByteArray text = DesignReportText(record);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        return {false, QStringLiteral("%1: %2").arg(path, file.errorString())};
    }
    opener.Open(path);
    return {true, {}};
}

} // namespace halvory
