// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Every status text of the page flow, word for word as the designers know
// them, misspellings included: they are part of the program's face. The
// command line says the same words, so they live here, below both.

namespace halvory::status {

inline QString EnterParameters() {
    return QStringLiteral("Enter Parameters in Field");
}
inline QString VoltagePrompt() {
    return QStringLiteral("Enter Chock Operating voltage");
}
inline QString CurrentPrompt() {
    return QStringLiteral("Enter Chock Operating Current");
}
inline QString FrequencyPrompt() {
    return QStringLiteral("Enter Chock Operating Frequancy");
}
inline QString DataInEmptyFields() {
    return QStringLiteral("Enter Data in Empty Fileds");
}
inline QString ChangeAssumptions() {
    return QStringLiteral("To change parameter enter the value , else click Next");
}
inline QString SelectConductor() {
    return QStringLiteral("Select the conductor and enter both nominal and coated diameter.");
}
inline QString SelectCoatedDiameter() {
    return QStringLiteral("Select Coated diameter of conductor from Tabel.1");
}
inline QString NominalDiameterRejected() {
    return QStringLiteral("Error: Nominal diammeter of selected conductor is not valid.");
}
inline QString CoatedDiameterRejected() {
    return QStringLiteral("Error: Coated diammeter of selected conductor is not valid");
}
inline QString SelectLamination() {
    return QStringLiteral("Select proper lamination from Tabel.2, as per Req. Window Area.");
}
inline QString WindowAreaRejected() {
    return QStringLiteral("Error : Selected window area is invalid.");
}
inline QString DesignComplete(const QString& reportPath) {
    return QStringLiteral("Completer Design is avilabel in ") + reportPath +
           QStringLiteral(" file");
}

// Beyond the page flow's own texts: what the designer is told when a box holds
// no number, a stage cannot work its result out, or the report is not written.
inline QString NotANumber(const QString& field) {
    return QStringLiteral("Error: ") + field + QStringLiteral(" must be a number.");
}
// A construction assumption of the build sheet out of its range, `range` as
// RangeInWords (range_words.h) gives it.
inline QString OutOfRange(const QString& field, const QString& range) {
    return QStringLiteral("Error: ") + field + QStringLiteral(" must be ") + range +
           QStringLiteral(".");
}
// The assumption another must stand above, edited to reach it.
inline QString NotBelow(const QString& field, const QString& other) {
    return QStringLiteral("Error: ") + field + QStringLiteral(" must be below the ") + other +
           QStringLiteral(".");
}
inline QString StageFailed(const QString& description) {
    return QStringLiteral("Error: ") + description;
}
// `why` as ReportNotSaved or NoHomeForReport (save_design_report.h) words it.
inline QString ReportNotWritten(const QString& why) {
    return QStringLiteral("Error: ") + why;
}

} // namespace halvory::status
