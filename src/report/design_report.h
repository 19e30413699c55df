// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"

#include <QByteArray>
#include <QString>

// The design report: a plain-text file of 31 lines that holds every input,
// assumption and result of one finished design, for people to read. Nothing
// goes into it but fixed texts and the record's numbers (no date, no user), and
// nothing reads it back. Every line, the last included, ends in CR LF.

namespace halvory {

// The report's fixed location: Halvory.txt in the user's home folder, or
// c:\Halvory.txt on Windows. Shown to the user in native separators. The
// home folder is HOME, or the account's own where HOME is unset or empty;
// where neither names one the path is empty and no report can be saved.
QString ReportPath();

// The user's home folder as ReportPath finds it: HOME, or the account's own
// where HOME is unset or empty; empty where neither names one.
QString HomeFolder();

// The whole report for a record, byte for byte as it is written.
QByteArray DesignReportText(const DesignRecord& record);

} // namespace halvory
