// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/number_text.h"

#include <QLocale>

#include <cmath>

namespace halvory {
namespace {

QLocale NumberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

QString NumberToText(double value) {
    return NumberToText(value, AllSignificantDigits);
}

QString NumberToText(double value, int significantDigits) {
    // A zero is written as zero, without the sign that -0 would carry.
    if (value == 0) {
        value = 0;
    }
    return NumberLocale().toString(value, 'g', significantDigits);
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
