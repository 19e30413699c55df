// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Hand-written reports, as their exact bytes, and a report cut into its lines.

namespace halvory::test {

// The exact bytes of fixtures/NAME.
inline QByteArray ReportFixture(const char* name) {
    QFile file(QStringLiteral(HALVORY_REPORT_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

// The report of the example design.
inline QByteArray ExampleReportFixture() {
    return ReportFixture("example_design_report.txt");
}

// The lines of a report without their CR LF; nothing follows the last one.
inline QList<QByteArray> ReportLines(const QByteArray& report) {
    QList<QByteArray> lines = report.split('\n');
    EXPECT_TRUE(lines.back().isEmpty()) << "text after the last line end";
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        line.chop(1);
    }
    return lines;
}

} // namespace halvory::test
