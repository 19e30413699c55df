// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/clock_widths.h"

#include <QDate>
#include <QFontMetrics>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QTime>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace halvory {
namespace {

// The widest digit in a font of each script's ten digits, by their zero.
class WidestDigits {
public:
    explicit WidestDigits(const QFontMetrics& metrics) : metrics_(metrics) {}

    // The text with each digit replaced by the widest digit of its script, so
    // that it is as wide as the widest text of its shape.
    QString In(QString text) {
        for (QChar& c : text) {
            const int value = c.digitValue();
            if (c.isDigit() && value >= 0) {
                c = Of(static_cast<char16_t>(c.unicode() - value));
            }
        }
        return text;
    }

private:
    QChar Of(char16_t zero) {
        const auto known = widest_.constFind(zero);
        if (known == widest_.constEnd()) {
            QChar widest(zero);
            int widestAdvance = metrics_.horizontalAdvance(widest);
            for (char16_t digit = zero + 1; digit < zero + 10; ++digit) {
                const int advance = metrics_.horizontalAdvance(QChar(digit));
                if (advance > widestAdvance) {
                    widest = QChar(digit);
                    widestAdvance = advance;
                }
            }
            widest_.insert(zero, widest);
            return widest;
        }
        return *known;
    }

    const QFontMetrics& metrics_;
    QHash<char16_t, QChar> widest_;
};

// Measures texts of one kind with every digit as the widest, each distinct
// text once, and keeps the widest.
class Widest {
public:
    explicit Widest(const QFontMetrics& metrics) : metrics_(metrics), digits_(metrics) {}

    void Measure(const QString& text) {
        const QString shape = digits_.In(text);
        if (!measured_.contains(shape)) {
            measured_.insert(shape);
            width_ = std::max(width_, metrics_.horizontalAdvance(shape));
        }
    }
    int Width() const { return width_; }

private:
    const QFontMetrics& metrics_;
    WidestDigits digits_;
    QSet<QString> measured_;
    int width_ = 0;
};

// Every digit stands for any other, so two times or dates differ in width
// only by the number of digits of a field and by the names in them. One of
// each such shape is measured, rather than every time of the day and every
// date of the year.
//
// Hours, in either clock: 1 to 9 (one digit) and 0, 10 and 11 (two in the
// 12-hour clock) before noon, 13 to 21 and 12, 22 and 23 after it; 0 to 9 and
// 10 to 23 in the 24-hour clock. Each with one-digit and two-digit minutes and
// seconds.
constexpr auto HourShapes = std::to_array<int>({0, 1, 10, 12, 13, 22});

// Months: 1 to 9 (one digit) and 10 to 12 (two), or each by its name.
constexpr auto MonthShapes = std::to_array<int>({1, 10});
constexpr auto EveryMonth = std::to_array<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

} // namespace

int WidestTimeWidth(const QFontMetrics& metrics, const QLocale& locale) {
    Widest widest(metrics);
    for (const int hour : HourShapes) {
        for (const int minute : {0, 10}) {
            widest.Measure(locale.toString(QTime(hour, minute, minute), QLocale::ShortFormat));
        }
    }
    return widest.Width();
}

// A date differs by the number of digits of its day and of its month, by the
// name of its month where the format spells it ("MMM", "MMMM") and by the
// name of its weekday where the format spells that ("ddd", "dddd"). Days 1 to
// 7 and 10 to 16 of a month fall on every weekday with one digit and with two.
// A format that merely quotes such letters is measured in full, which only
// costs more.
int WidestDateWidth(const QFontMetrics& metrics, const QLocale& locale, int year) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const bool monthNames = format.contains(QLatin1String("MMM"));
    const bool weekdayNames = format.contains(QLatin1String("ddd"));
    const std::span<const int> months =
        monthNames ? std::span<const int>(EveryMonth) : std::span<const int>(MonthShapes);
    Widest widest(metrics);
    for (const int month : months) {
        for (const int firstDay : {1, 10}) {
            const int lastDay = weekdayNames ? firstDay + 6 : firstDay;
            for (int day = firstDay; day <= lastDay; ++day) {
                widest.Measure(locale.toString(QDate(year, month, day), QLocale::ShortFormat));
            }
        }
    }
    return widest.Width();
}

} // namespace halvory
