// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_support.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace halvory::testing {
namespace {

// Runs one of poppler's tools on the PDF, given as a file: its standard output.
QByteArray RunPoppler(const QString& tool, const QByteArray& pdf, QStringList arguments) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open() && file.write(pdf) == pdf.size() && file.flush());
    arguments << file.fileName();
    if (tool == QStringLiteral("pdftotext")) {
        arguments << QStringLiteral("-");
    }
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000))
        << tool.toStdString() << " did not run (poppler-utils, which tools/dev installs)";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace

TemporarySettings::TemporarySettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
}

QString TemporarySettings::File() const {
    return QSettings().fileName();
}

QString PdfText(const QByteArray& pdf) {
    return QString::fromUtf8(RunPoppler(QStringLiteral("pdftotext"), pdf,
                                        {QStringLiteral("-enc"), QStringLiteral("UTF-8")}));
}

QString PdfLayoutText(const QByteArray& pdf) {
    return QString::fromUtf8(
        RunPoppler(QStringLiteral("pdftotext"), pdf,
                   {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")}));
}

QString PdfInfo(const QByteArray& pdf, const QString& name) {
    const QString info = QString::fromUtf8(RunPoppler(QStringLiteral("pdfinfo"), pdf, {}));
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(name) +
                                      QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

QImage PdfPage(const QByteArray& pdf, int dpi) {
    QImage page;
    page.loadFromData(RunPoppler(QStringLiteral("pdftoppm"), pdf,
                                 {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                  QStringLiteral("-r"), QString::number(dpi)}),
                      "PNG");
    EXPECT_FALSE(page.isNull()) << "pdftoppm gave no page";
    return page;
}

TemporaryHome::TemporaryHome()
    : oldHome_(qgetenv("HOME")), hadHome_(qEnvironmentVariableIsSet("HOME")) {
    qputenv("HOME", dir_.path().toLocal8Bit());
}

TemporaryHome::~TemporaryHome() {
    if (hadHome_) {
        qputenv("HOME", oldHome_);
    } else {
        qunsetenv("HOME");
    }
}

} // namespace halvory::testing
