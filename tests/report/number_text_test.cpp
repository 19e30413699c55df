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

struct ToTextCase {
    double Value;
    const char* InC;
    const char* InGerman;
};

// Up to 15 significant digits, no fixed decimals, no trailing zeros, never a
// group separator, and an exponent only for very small or very large values.
TEST(NumberToText, WritesFifteenSignificantDigitsWithoutGroupingInTheUsersLocale) {
    const ToTextCase cases[] = {
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {920, "920", "920"},
        {1150, "1150", "1150"},
        {1234567.5, "1234567.5", "1234567,5"},
        {0.75, "0.75", "0,75"},
        {-0.5, "-0.5", "-0,5"},
        {279.6, "279.6", "279,6"},
        {0.1 + 0.2, "0.3", "0,3"},
        {2.0 / 3.0, "0.666666666666667", "0,666666666666667"},
        {0.0008131727983645298, "0.00081317279836453", "0,00081317279836453"},
        {123456789012345, "123456789012345", "123456789012345"},
        {1234567890123456, "1.23456789012346e+15", "1,23456789012346E+15"},
        {0.00001, "1e-05", "1E-05"},
    };
    for (const char* name : {"C", "de_DE"}) {
        const bool german = name[0] == 'd';
        const LocaleScope locale(german ? German() : CLocale());
        for (const ToTextCase& c : cases) {
            EXPECT_EQ(NumberToText(c.Value), QString::fromLatin1(german ? c.InGerman : c.InC))
                << name << ": " << c.InC;
        }
    }
}

struct ToNumberCase {
    const char* Text;
    std::optional<double> Number;
};

void ExpectReads(const ToNumberCase& c) {
    EXPECT_EQ(TextToNumber(QString::fromLatin1(c.Text)), c.Number) << "'" << c.Text << "'";
}

const ToNumberCase NeverNumbers[] = {
    {"", std::nullopt},      {"   ", std::nullopt},    {"abc", std::nullopt},
    {"1.5x", std::nullopt},  {"x1", std::nullopt},     {"1 5", std::nullopt},
    {"inf", std::nullopt},   {"-inf", std::nullopt},   {"nan", std::nullopt},
    {"1e400", std::nullopt}, {"-1e400", std::nullopt}, {"--1", std::nullopt},
};

TEST(TextToNumber, ReadsTheCLocalesNumbersAndRefusesTheRest) {
    const LocaleScope locale(CLocale());
    for (const ToNumberCase& c :
         {ToNumberCase{"0.75", 0.75}, ToNumberCase{"  0.75 ", 0.75}, ToNumberCase{"\t230\t", 230},
          ToNumberCase{"1150", 1150}, ToNumberCase{"-2", -2}, ToNumberCase{"+1.5", 1.5},
          ToNumberCase{"1e-5", 1e-5}, ToNumberCase{"725.805", 725.805},
          ToNumberCase{"1,150", std::nullopt}, ToNumberCase{"0,75", std::nullopt}}) {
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
    for (const ToNumberCase& c :
         {ToNumberCase{"0,75", 0.75}, ToNumberCase{" 2,3 ", 2.3}, ToNumberCase{"1150", 1150},
          ToNumberCase{"-0,5", -0.5}, ToNumberCase{"0.75", std::nullopt},
          ToNumberCase{"1.150", std::nullopt}, ToNumberCase{"1.150,5", std::nullopt}}) {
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
        for (double value : {0.0, 23.3, 4.0, 0.75, 0.808, 725.805, 1150.0, -12.5, 1e-5}) {
            EXPECT_EQ(TextToNumber(NumberToText(value)), value)
                << l.name().toStdString() << ": " << value;
        }
    }
}

} // namespace
} // namespace halvory::test
