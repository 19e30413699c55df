// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/number_text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace halvory {
namespace {

QLocale NumberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// A zero is written as zero, without the sign that -0 would carry.
double WithoutNegativeZero(double value) {
    return value == 0 ? 0 : value;
}

} // namespace

QString NumberToText(double value) {
    return NumberLocale().toString(WithoutNegativeZero(value), 'g', AllSignificantDigits);
}

QString NumberToText(double value, int significantDigits) {
    value = WithoutNegativeZero(value);
    const QLocale locale = NumberLocale();
    if (!std::isfinite(value) || value == 0) {
        return locale.toString(value, 'g', significantDigits);
    }
    // The decimals that give the digits asked after the leading one; none
    // where the whole part has as many or more.
    const int leading = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, significantDigits - 1 - leading);
    QString text = locale.toString(value, 'f', decimals);
    // Rounding may carry into the next power of ten (9.99996 to "10.000"), and
    // a figure may end in zeros: both go, and a point left last goes too.
    const QString point = locale.decimalPoint();
    if (decimals > 0 && text.contains(point)) {
        const QString zero = locale.zeroDigit();
        while (text.endsWith(zero)) {
            text.chop(zero.size());
        }
        if (text.endsWith(point)) {
            text.chop(point.size());
        }
    }
    return text;
}

std::optional<double> TextToNumber(const QString& text) {
    bool ok = false;
    const double value = NumberLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace halvory
