// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"
#include "version.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

// The second reference of the start-up benchmark, beside the plain first page:
// the least a Qt program with a main window can do. A main window with a
// status bar that holds one text panel, the size of Halvory's first page
// (367 x 442 pixels of client area), built with the same compiler flags as
// Halvory and measured by the same probe.

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvory bare window"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Halvory v") + QLatin1String(halvory::Version));
    auto* info = new QLabel(QStringLiteral("Enter Parameters in Field"));
    window.statusBar()->addWidget(info, 1);
    window.resize(367, 442);

    halvory::bench::ReportFirstFrame(window);
    window.show();
    return QApplication::exec();
}
