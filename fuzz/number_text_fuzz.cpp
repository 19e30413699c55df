// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/number_text.h"

#include <QLocale>
#include <QString>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

// Feeds any text to the one reader of numbers, under each locale a designer
// may use, and checks what the window relies on:
//  - reading never crashes and gives either nothing or a finite number;
//  - spaces around the text change nothing (the boxes are read trimmed);
//  - a number read is shown as a text without group separators that reads
//    back to the same number, to the 15 digits shown, and shows the same again.
//
// Input: the first byte picks the locale (its low bits) and the encoding of
// the rest (the high bit: UTF-16 instead of UTF-8, so that any code unit,
// unpaired surrogates included, reaches the reader).

namespace {

using namespace halvory;

struct Locale {
    QLocale Numbers;
    // Qt 6.4 cannot read back its own exponents and signs in the locales that
    // write them with several characters or with direction marks (Arabic
    // "\u061C-", Swedish "\u00D710^"); those the program never reads back, as
    // it reads no number it has shown but the proposed turns per volt.
    bool ReadsBackWhatItShows;
};

const std::array<Locale, 6>& Locales() {
    static const std::array<Locale, 6> locales{{
        {QLocale::c(), true},
        {QLocale(QLocale::English, QLocale::UnitedStates), true},
        {QLocale(QLocale::German, QLocale::Germany), true},
        // A narrow no-break space between digit groups.
        {QLocale(QLocale::French, QLocale::France), true},
        // An apostrophe between digit groups.
        {QLocale(QLocale::German, QLocale::Switzerland), true},
        // Digits, separators and signs of their own.
        {QLocale(QLocale::Arabic, QLocale::Egypt), false},
    }};
    return locales;
}

[[noreturn]] void Broken(const char* what, const QString& text) {
    std::fprintf(stderr, "number text broke a promise: %s (text \"%s\", locale %s)\n", what,
                 text.toUtf8().constData(), QLocale().name().toUtf8().constData());
    std::abort();
}

bool SameReading(const std::optional<double>& a, const std::optional<double>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

QString Decode(const std::uint8_t* data, std::size_t size, bool utf16) {
    if (!utf16) {
        return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    return QString::fromStdU16String(units);
}

void CheckShownNumber(double value, const QString& text, bool readsBack) {
    const QString shown = NumberToText(value);
    if (shown.isEmpty()) {
        Broken("a number is shown as some text", text);
    }
    const QLocale locale;
    if (!locale.groupSeparator().isEmpty() && shown.contains(locale.groupSeparator())) {
        Broken("a number is shown without group separators", text);
    }
    // Fifteen digits may round the largest doubles up past the largest one;
    // such a number cannot be shown as a number that is read back.
    if (!readsBack || std::abs(value) > 1.79769313486231e308) {
        return;
    }
    const std::optional<double> again = TextToNumber(shown);
    if (!again) {
        Broken("a number shown reads back as a number", text);
    }
    const double tolerance = std::abs(value) * 1e-14;
    if (!(std::abs(*again - value) <= tolerance)) {
        Broken("a number shown reads back as the same number", text);
    }
    if (NumberToText(*again) != shown) {
        Broken("a number read back is shown the same", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Locale& locale = Locales()[(data[0] & 0x7f) % Locales().size()];
    QLocale::setDefault(locale.Numbers);
    const QString text = Decode(data + 1, size - 1, (data[0] & 0x80) != 0);

    const std::optional<double> value = TextToNumber(text);
    if (value && !std::isfinite(*value)) {
        Broken("a number read is finite", text);
    }
    const QString padded = QStringLiteral(" \t") + text + QStringLiteral("  ");
    if (!SameReading(TextToNumber(padded), value)) {
        Broken("spaces around a number change nothing", text);
    }
    if (value) {
        CheckShownNumber(*value, text, locale.ReadsBackWhatItShows);
    }
    return 0;
}
