// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/report_opener.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

// Small helpers shared by the tests that need Qt but no window: readable
// failure messages for Qt values, a pinned locale, a report opener that only
// records, and a home folder of the test's own.

// GoogleTest finds these printers beside the types, in the global namespace.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name(QColor::HexArgb).toStdString();
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << 'x' << size.height();
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << ',' << point.y();
}

namespace halvory::testing {

// Makes a locale the default while this object lives and puts the earlier
// default back afterwards, so that texts that follow the user's locale can be
// pinned.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(earlier_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    const QLocale earlier_;
};

inline QLocale CLocale() {
    return QLocale::c();
}
inline QLocale German() {
    return QLocale(QLocale::German, QLocale::Germany);
}
inline QLocale AmericanEnglish() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// A report opener that only records what it was asked to open.
class RecordingOpener final : public ReportOpener {
public:
    void Open(const QString& path) override { Opened.push_back(path); }
    QStringList Opened;
};

// HOME points at a fresh, empty folder while this object lives, so the report
// is written there.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    bool IsValid() const { return dir_.isValid(); }
    QString Path() const { return dir_.path(); }
    QString ReportFile() const { return dir_.filePath(QStringLiteral("Halvory.txt")); }

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
    bool hadHome_;
};

// The user's settings (QSettings) go to a fresh, empty folder while this
// object lives, so that what a test keeps is neither the user's nor another
// test's.
class TemporarySettings {
public:
    TemporarySettings();
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    // The file the settings of this application are kept in.
    QString File() const;

private:
    QTemporaryDir dir_;
};

// What pdftotext (poppler-utils) reads out of a PDF, in its reading order; a
// test fails when it cannot run or refuses the file.
QString PdfText(const QByteArray& pdf);
// The same in the page's physical layout: what stands on one line of the page
// is read on one line.
QString PdfLayoutText(const QByteArray& pdf);
// What pdfinfo says of it: "Pages", "Page size" ... by name.
QString PdfInfo(const QByteArray& pdf, const QString& name);
// Its first page as pdftoppm renders it at this many dots per inch.
QImage PdfPage(const QByteArray& pdf, int dpi);

} // namespace halvory::testing
