// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// Numbers as text, for the whole program: the window's boxes and captions and
// the design report use these two functions and no others.
//
// Both follow the user's locale (QLocale's default, which is the system's
// unless a test sets another), so a designer who writes "0,75" sees "0,75".
// Numbers are written with up to 15 significant digits and no fixed number of
// decimals, never grouped: 1150 is "1150", never "1,150".

namespace halvory {

// All the significant digits a double holds reliably, what NumberToText
// writes without a count.
inline constexpr int AllSignificantDigits = 15;

QString NumberToText(double value);

// The same to fewer significant digits, for the labels of a drawing, which
// must fit beside their lines: 18.826 stays 18.826 at five digits, and
// 66.1111111111111 becomes 66.111; never a fixed number of decimals.
QString NumberToText(double value, int significantDigits);

// The number a box holds, or nothing when the text is not one finite number.
// Surrounding white space is ignored. Digit-group separators are refused, so
// that under a locale with a decimal comma "0.75" is an error, not 75.
std::optional<double> TextToNumber(const QString& text);

} // namespace halvory
