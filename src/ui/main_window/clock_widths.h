// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFontMetrics;
class QLocale;

namespace halvory {

// The widths, in pixels of the font measured, of the widest time of day and
// the widest date of the year that the locale's short formats can give, so
// that a clock panel that fits them keeps one width all year.
int WidestTimeWidth(const QFontMetrics& metrics, const QLocale& locale);
int WidestDateWidth(const QFontMetrics& metrics, const QLocale& locale, int year);

} // namespace halvory
