// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace halvory {

void DesktopReportOpener::Open(const QString& path) {
    // The result is ignored on purpose: with no viewer associated the report
    // is still written, and the status bar has already named its place.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace halvory
