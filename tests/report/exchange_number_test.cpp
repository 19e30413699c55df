// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/exchange_number.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace halvory {
namespace {

// Checks the locale-free number text in both directions. ReadExchangeNumber gives a double or
// nullopt, IsOutOfRange picks out of the refused texts those that are numbers too large or too
// small, and AppendExchangeNumber writes text that the reader must turn back into the very same
// double. The last test joins writer and reader in such a round trip.
TEST(ReadExchangeNumber, ReadsOneFiniteNumberWithAPointAndNothingElse) {
    struct Case {
        std::string_view Text;
        std::optional<double> Number;
    };
    // White space is taken around a number but not inside it. 4.9e-324, the smallest double above
    // zero, is read, while 1e-400 is refused rather than turned into 0. The last text needs its
    // length of 3, as a view made from the bare literal would end at the NUL, and its literal is
    // split so that the 2 does not join the octal escape.
    const Case cases[] = {
        {"230", 230},
        {"0.75", 0.75},
        {".5", 0.5},
        {"5.", 5},
        {"+1.5", 1.5},
        {"-230", -230},
        {"-0", -0.0},
        {"1e-5", 1e-5},
        {"1E3", 1000},
        {"4.9e-324", 4.9e-324},
        {"  725.805\t", 725.805},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"0,75", std::nullopt},
        {"1,150", std::nullopt},
        {"1.150,5", std::nullopt},
        {"1 150", std::nullopt},
        {"1_000", std::nullopt},
        {"725.805mm", std::nullopt},
        {"1e", std::nullopt},
        {"1.2.3", std::nullopt},
        {"+-1", std::nullopt},
        {"++1", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1e-400", std::nullopt},
        {std::string_view("1\0"
                          "2",
                          3),
         std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> read = ReadExchangeNumber(c.Text);
        EXPECT_EQ(read, c.Number) << '"' << c.Text << '"';
        if (read && c.Number) {
            // -0.0 and 0.0 compare equal, so the check above would pass even if "-0" lost its
            // sign.
            EXPECT_EQ(std::signbit(*read), std::signbit(*c.Number)) << c.Text;
        }
    }
}

// A number too large or too small for a double is told apart from a text that
// is no number at all.
TEST(IsOutOfRange, OnlyForANumberBeyondTheRangeOfADouble) {
    // The largest double is about 1.8e308, so 1e308 fits and 1e309 does not. A text such as "inf"
    // or "1e309x" is no number here and so is not out of range either.
    const std::pair<std::string_view, bool> cases[] = {
        {"1e309", true},    {"-1e309", true}, {"+1e400", true},    {" 1e-400 ", true},
        {"-1e-400", true},  {"1e308", false}, {"4.9e-324", false}, {"0", false},
        {"inf", false},     {"nan", false},   {"1e309x", false},   {"x1e309", false},
        {"1,0e309", false}, {"", false},
    };
    for (const auto& [text, outOfRange] : cases) {
        EXPECT_EQ(IsOutOfRange(text), outOfRange) << '"' << text << '"';
        if (outOfRange) {
            // Holds in one direction only: "inf" is refused by the reader too, yet is not out of
            // range.
            EXPECT_EQ(ReadExchangeNumber(text), std::nullopt) << text;
        }
    }
}

// Scripts write a point whatever the user's desktop uses.
TEST(ReadExchangeNumber, IgnoresTheLocale) {
    // A QLocale made without arguments is the current default, kept here for the last line to put
    // back. An ASSERT in between could leave the test early and pass the German default on to
    // later tests.
    const QLocale earlier;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ReadExchangeNumber("0.75"), 0.75);
    EXPECT_EQ(ReadExchangeNumber("0,75"), std::nullopt);
    QLocale::setDefault(earlier);
}

std::string Written(double value) {
    // Starts empty because the number is appended to what the string already holds.
    std::string out;
    AppendExchangeNumber(out, value);
    return out;
}

TEST(AppendExchangeNumber, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(Written(230), "230");
    EXPECT_EQ(Written(0.808), "0.808");
    EXPECT_EQ(Written(1150), "1150");
    // The sum is not the double nearest to 0.3, so the shorter "0.3" would read back as another
    // number.
    EXPECT_EQ(Written(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(Written(1e-7), "1e-07");
    EXPECT_EQ(Written(-0.0), "-0");
    EXPECT_EQ(Written(707.6079521280001), "707.6079521280001");
    for (double value : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                         std::numeric_limits<double>::denorm_min(), -1.0 / 3, 22.0 / 7 * 2,
                         0.0008131727983645298, 565685.424949238}) {
        EXPECT_EQ(ReadExchangeNumber(Written(value)), value) << Written(value);
    }
}

} // namespace
} // namespace halvory
