// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"
#include "plain_first_page.h"

#include <QApplication>

// The reference of the start-up benchmark that Halvory's budget is set
// against: the first page built of plain widgets (plain_first_page.h), started
// as Halvory starts and measured by the same probe.

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvory plain first page"));

    const auto window = halvory::bench::PlainFirstPage();
    halvory::bench::ReportFirstFrame(*window);
    window->show();
    return QApplication::exec();
}
