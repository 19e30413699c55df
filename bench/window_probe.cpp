// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"
#include "report/report_opener.h"
#include "ui/main_window/main_window.h"
#include "version.h"

#include <QApplication>

// Halvory's side of the start-up benchmark: the program's own start (the same
// steps as src/main.cpp, with the same window classes and the desktop opener),
// watched by the probe that reports its first frame. Kept out of the program
// itself, which has no hooks for measuring.

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvory"));
    QApplication::setApplicationVersion(QLatin1String(halvory::Version));

    halvory::DesktopReportOpener opener;
    halvory::MainWindow window(opener);
    halvory::bench::ReportFirstFrame(window);
    window.show();
    return QApplication::exec();
}
