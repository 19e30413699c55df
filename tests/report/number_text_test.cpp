// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/number_text.h"
#include "support/test_support.h"

#include <QString>

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace halvory::test {
namespace {

using halvory::testing::CLocale;
using halvory::testing::German;
using halvory::testing::LocaleScope;

// Checks the number text the user sees, which follows the default locale: NumberToText writes a
// double and TextToNumber reads one or gives nullopt. Tables hold the expected results for the C
// locale and for German, and a LocaleScope sets the locale before either function is called. The
// last test feeds the writer's text to the reader under one and the same locale, as a text such as
// "0,75" is a number in German only.
struct ToTextCase {
    double Value;
    const char* InC;
    const char* InGerman;
};

// Up to 15 significant digits, no fixed decimals, no trailing zeros, never a
// group separator, and an exponent only for very small or very large values.
TEST(NumberToText, WritesFifteenSignificantDigitsWithoutGroupingInTheUsersLocale) {
    // 123456789012345 has 15 digits and stays whole; 1234567890123456 has 16, so it is rounded to
    // 15 and takes an exponent. 0.1 + 0.2 is a little above 0.3 and loses the excess in the same
    // rounding. Minus zero prints without its sign, and German writes the exponent with a capital
    // E.
    const ToTextCase cases[] = {
        {.Value = 0, .InC = "0", .InGerman = "0"},
        {.Value = -0.0, .InC = "0", .InGerman = "0"},
        {.Value = 920, .InC = "920", .InGerman = "920"},
        {.Value = 1150, .InC = "1150", .InGerman = "1150"},
        {.Value = 1234567.5, .InC = "1234567.5", .InGerman = "1234567,5"},
        {.Value = 0.75, .InC = "0.75", .InGerman = "0,75"},
        {.Value = -0.5, .InC = "-0.5", .InGerman = "-0,5"},
        {.Value = 279.6, .InC = "279.6", .InGerman = "279,6"},
        {.Value = 0.1 + 0.2, .InC = "0.3", .InGerman = "0,3"},
        {.Value = 2.0 / 3.0, .InC = "0.666666666666667", .InGerman = "0,666666666666667"},
        {.Value = 0.0008131727983645298,
         .InC = "0.00081317279836453",
         .InGerman = "0,00081317279836453"},
        {.Value = 123456789012345, .InC = "123456789012345", .InGerman = "123456789012345"},
        {.Value = 1234567890123456,
         .InC = "1.23456789012346e+15",
         .InGerman = "1,23456789012346E+15"},
        {.Value = 0.00001, .InC = "1e-05", .InGerman = "1E-05"},
    };
    for (const char* name : {"C", "de_DE"}) {
        const bool german = name[0] == 'd';
        // Lives for one turn of the outer loop, so all the rows are written in this locale and the
        // earlier default is back before the next turn.
        const LocaleScope locale(german ? German() : CLocale());
        for (const ToTextCase& c : cases) {
            EXPECT_EQ(NumberToText(c.Value), QString::fromLatin1(german ? c.InGerman : c.InC))
                << name << ": " << c.InC;
        }
    }
}

// A figure for people at four significant digits, as the build sheet shows
// it: never an exponent, trailing zeros dropped, the whole part never rounded.
TEST(NumberToText, WritesAFigureToItsSignificantDigitsNeverInExponentForm) {
    const ToTextCase cases[] = {
        {.Value = 66.1111111111111, .InC = "66.11", .InGerman = "66,11"},
        {.Value = 0.923533883496, .InC = "0.9235", .InGerman = "0,9235"},
        {.Value = 1642.587440625, .InC = "1643", .InGerman = "1643"},
        {.Value = 8.5791, .InC = "8.579", .InGerman = "8,579"},
        {.Value = 19.05, .InC = "19.05", .InGerman = "19,05"},
        {.Value = 19.5, .InC = "19.5", .InGerman = "19,5"},
        {.Value = 3.47039953339166, .InC = "3.47", .InGerman = "3,47"},
        {.Value = 920, .InC = "920", .InGerman = "920"},
        {.Value = 0, .InC = "0", .InGerman = "0"},
        {.Value = -0.0, .InC = "0", .InGerman = "0"},
        {.Value = -60, .InC = "-60", .InGerman = "-60"},
        // Rounding that carries into the next power of ten.
        {.Value = 9.99996, .InC = "10", .InGerman = "10"},
        {.Value = 0.099996, .InC = "0.1", .InGerman = "0,1"},
        // Large: the whole part stands whole, a count of turns above all.
        {.Value = 12345, .InC = "12345", .InGerman = "12345"},
        {.Value = 12345.67, .InC = "12346", .InGerman = "12346"},
        {.Value = 1e7, .InC = "10000000", .InGerman = "10000000"},
        // Small: still no exponent.
        {.Value = 0.000123456, .InC = "0.0001235", .InGerman = "0,0001235"},
        {.Value = 0.00001, .InC = "0.00001", .InGerman = "0,00001"},
    };
    for (const char* name : {"C", "de_DE"}) {
        const bool german = name[0] == 'd';
        const LocaleScope locale(german ? German() : CLocale());
        for (const ToTextCase& c : cases) {
            EXPECT_EQ(NumberToText(c.Value, 4), QString::fromLatin1(german ? c.InGerman : c.InC))
                << name << ": " << c.InC;
        }
    }
}

// At four digits a change of 1 % always shows, whatever the leading digit:
// the worst case, a figure just below the next power of ten, moves its last
// digit.
TEST(NumberToText, ShowsEveryChangeOfOnePercentAtFourDigits) {
    const LocaleScope locale(CLocale());
    for (double value = 0.001; value < 1e6; value *= 1.0137) {
        EXPECT_NE(NumberToText(value, 4), NumberToText(value * 1.01, 4)) << value;
    }
    EXPECT_NE(NumberToText(9.99, 4), NumberToText(9.99 * 1.01, 4));
    EXPECT_NE(NumberToText(1.0, 4), NumberToText(1.01, 4));
}

struct ToNumberCase {
    const char* Text;
    // Is nullopt where the text must be refused, which keeps a refusal apart from a number that is
    // 0.
    std::optional<double> Number;
};

void ExpectReads(const ToNumberCase& c) {
    // A failure is reported at this line whichever row caused it, so the message carries the text,
    // in quotes that make spaces at its ends visible.
    EXPECT_EQ(TextToNumber(QString::fromLatin1(c.Text)), c.Number) << "'" << c.Text << "'";
}

// Refused in both locales, so both tests below run through it. A text belongs here only if neither
// a point nor a comma as decimal mark makes it a number; "0,75" would not do, as German reads it.
const ToNumberCase NeverNumbers[] = {
    {.Text = "", .Number = std::nullopt},       {.Text = "   ", .Number = std::nullopt},
    {.Text = "abc", .Number = std::nullopt},    {.Text = "1.5x", .Number = std::nullopt},
    {.Text = "x1", .Number = std::nullopt},     {.Text = "1 5", .Number = std::nullopt},
    {.Text = "inf", .Number = std::nullopt},    {.Text = "-inf", .Number = std::nullopt},
    {.Text = "nan", .Number = std::nullopt},    {.Text = "1e400", .Number = std::nullopt},
    {.Text = "-1e400", .Number = std::nullopt}, {.Text = "--1", .Number = std::nullopt},
};

TEST(TextToNumber, ReadsTheCLocalesNumbersAndRefusesTheRest) {
    const LocaleScope locale(CLocale());
    // Spaces and tabs around the number are dropped. The comma is the group separator here, so
    // "1,150" is refused rather than read as 1150, and "0,75" rather than as 75.
    for (const ToNumberCase& c :
         {ToNumberCase{.Text = "0.75", .Number = 0.75},
          ToNumberCase{.Text = "  0.75 ", .Number = 0.75},
          ToNumberCase{.Text = "\t230\t", .Number = 230},
          ToNumberCase{.Text = "1150", .Number = 1150}, ToNumberCase{.Text = "-2", .Number = -2},
          ToNumberCase{.Text = "+1.5", .Number = 1.5}, ToNumberCase{.Text = "1e-5", .Number = 1e-5},
          ToNumberCase{.Text = "725.805", .Number = 725.805},
          ToNumberCase{.Text = "1,150", .Number = std::nullopt},
          ToNumberCase{.Text = "0,75", .Number = std::nullopt}}) {
        ExpectReads(c);
    }
    for (const ToNumberCase& c : NeverNumbers) {
        ExpectReads(c);
    }
}

// Under a decimal comma a point is a group separator, and group separators
// are refused: "0.75" must not become 75.
TEST(TextToNumber, UnderGermanReadsTheCommaAndRefusesThePoint) {
    const LocaleScope locale(German());
    // The point is refused even where it stands as German grouping would put it: "1.150" becomes
    // neither 1150 nor 1.15.
    for (const ToNumberCase& c : {ToNumberCase{.Text = "0,75", .Number = 0.75},
                                  ToNumberCase{.Text = " 2,3 ", .Number = 2.3},
                                  ToNumberCase{.Text = "1150", .Number = 1150},
                                  ToNumberCase{.Text = "-0,5", .Number = -0.5},
                                  ToNumberCase{.Text = "0.75", .Number = std::nullopt},
                                  ToNumberCase{.Text = "1.150", .Number = std::nullopt},
                                  ToNumberCase{.Text = "1.150,5", .Number = std::nullopt}}) {
        ExpectReads(c);
    }
    for (const ToNumberCase& c : NeverNumbers) {
        ExpectReads(c);
    }
}

// What the window puts into a box reads back as the same number.
TEST(TextToNumber, ReadsBackTheTextsTheWindowWrites) {
    for (const QLocale& l : {CLocale(), German()}) {
        const LocaleScope locale(l);
        // Each value has at most 15 significant digits, so the text loses nothing and the
        // comparison can be exact. 0.1 + 0.2 would fail here: it is written as 0.3, which reads
        // back as a different double.
        for (double value : {0.0, 23.3, 4.0, 0.75, 0.808, 725.805, 1150.0, -12.5, 1e-5}) {
            EXPECT_EQ(TextToNumber(NumberToText(value)), value)
                << l.name().toStdString() << ": " << value;
        }
    }
}

} // namespace
} // namespace halvory::test
