// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/option_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace halvory::cli {
namespace {

struct Case {
    const char* Name;
    Command Of;
    std::vector<std::string> Arguments;
    std::vector<std::pair<Field, std::string>> Values; // what is read, when read
    std::vector<std::string> Rest = {};
    std::string Error = {};
};

TEST(ReadOptions, ReadsAsUnixProgramsDo) {
    const Case cases[] = {
        {.Name = "value after",
         .Of = Command::Design,
         .Arguments = {"--voltage", "230"},
         .Values = {{Field::Voltage, "230"}}},
        {.Name = "value joined",
         .Of = Command::Design,
         .Arguments = {"--voltage=230", "--covering=fine"},
         .Values = {{Field::Voltage, "230"}, {Field::Covering, "fine"}}},
        {.Name = "a value that looks like an option",
         .Of = Command::Design,
         .Arguments = {"--output", "-", "--voltage", "-5", "--batch", "--quiet"},
         .Values = {{Field::Output, "-"}, {Field::Voltage, "-5"}, {Field::Batch, "--quiet"}}},
        {.Name = "an empty joined value",
         .Of = Command::Design,
         .Arguments = {"--current="},
         .Values = {{Field::Current, ""}}},
        {.Name = "one dash, as Qt reads it",
         .Of = Command::Design,
         .Arguments = {"-voltage", "230", "-q", "-h"},
         .Values = {{Field::Voltage, "230"}, {Field::Quiet, ""}, {Field::Help, ""}}},
        {.Name = "arguments that are no options",
         .Of = Command::Tables,
         .Arguments = {"wire", "--format", "csv", "-", "--", "--help"},
         .Values = {{Field::TablesFormat, "csv"}},
         .Rest = {"wire", "-", "--help"}},
        {.Name = "the program stops at its command",
         .Of = Command::Program,
         .Arguments = {"-platform", "offscreen", "design", "--voltage", "1"},
         .Values = {},
         .Rest = {"design", "--voltage", "1"}},
        {.Name = "the program passes over Qt's window options",
         .Of = Command::Program,
         .Arguments = {"-style=Fusion", "-reverse", "--platform", "xcb", "-v"},
         .Values = {{Field::Version, ""}}},
        {.Name = "unknown",
         .Of = Command::Design,
         .Arguments = {"--voltage", "1", "--frobnicate=2"},
         .Values = {},
         .Error = "unknown option '--frobnicate'"},
        {.Name = "unknown short",
         .Of = Command::Program,
         .Arguments = {"-x"},
         .Values = {},
         .Error = "unknown option '-x'"},
        {.Name = "another command's",
         .Of = Command::Tables,
         .Arguments = {"--voltage", "1"},
         .Values = {},
         .Error = "unknown option '--voltage'"},
        {.Name = "a window option is no design option",
         .Of = Command::Design,
         .Arguments = {"-platform", "xcb"},
         .Values = {},
         .Error = "unknown option '-platform'"},
        {.Name = "missing value",
         .Of = Command::Design,
         .Arguments = {"--covering", "fine", "--voltage"},
         .Values = {},
         .Error = "option '--voltage' needs a value"},
        {.Name = "a window option's missing value",
         .Of = Command::Program,
         .Arguments = {"-platform"},
         .Values = {},
         .Error = "option '-platform' needs a value"},
        {.Name = "a flag with a value",
         .Of = Command::Design,
         .Arguments = {"--quiet=yes"},
         .Values = {},
         .Error = "option '--quiet' takes no value"},
        {.Name = "twice",
         .Of = Command::Design,
         .Arguments = {"--voltage", "1", "-voltage=2"},
         .Values = {},
         .Error = "option '-voltage' is given more than once"},
        {.Name = "shown safely",
         .Of = Command::Design,
         .Arguments = {"--\x1b]0;x\x07"},
         .Values = {},
         .Error = "unknown option '--?]0;x?'"},
    };
    for (const Case& c : cases) {
        const OptionReading reading = ReadOptions(c.Arguments, c.Of);
        EXPECT_EQ(reading.Error, c.Error) << c.Name;
        ASSERT_EQ(reading.Options.has_value(), c.Error.empty()) << c.Name;
        if (!reading.Options) {
            continue;
        }
        GivenOptions expected;
        for (const auto& [field, value] : c.Values) {
            expected.Values[static_cast<std::size_t>(field)] = value;
        }
        EXPECT_EQ(reading.Options->Values, expected.Values) << c.Name;
        EXPECT_EQ(reading.Options->Arguments, c.Rest) << c.Name;
    }
}

TEST(WrongChoice, NamesTheOptionAndItsWords) {
    GivenOptions given;
    EXPECT_EQ(WrongChoice(given, Command::Design), "");
    given.Values[static_cast<std::size_t>(Field::DesignFormat)] = "png";
    EXPECT_EQ(WrongChoice(given, Command::Design),
              "--format \"png\" must be text, json, sheet, csv, pdf or svg");
    given.Values[static_cast<std::size_t>(Field::DesignFormat)] = "json";
    EXPECT_EQ(WrongChoice(given, Command::Design), "");
    given.Values[static_cast<std::size_t>(Field::TablesFormat)] = "xml";
    EXPECT_EQ(WrongChoice(given, Command::Tables), "--format \"xml\" must be text, csv or json");
    EXPECT_EQ(given.ValueOr(Field::Output), "");
    EXPECT_EQ(GivenOptions().ValueOr(Field::DesignFormat), "text");
}

} // namespace
} // namespace halvory::cli
