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

// A figure for people to so many significant digits, as the build sheet and
// its drawing show them: 66.1111111111111 is 66.11 at four, 0.92353388 is
// 0.9235, 1642.587 is 1643. Never in exponent form, never a fixed number of
// decimals (trailing zeros are dropped: 19.05, not 19.050), and the whole part
// is never rounded, so 12345 stays 12345 at four digits.
QString NumberToText(double value, int significantDigits);

// The number a box holds, or nothing when the text is not one finite number.
// Surrounding white space is ignored. Digit-group separators are refused, so
// that under a locale with a decimal comma "0.75" is an error, not 75.
std::optional<double> TextToNumber(const QString& text);

} // namespace halvory
