// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/fields.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reads one command's arguments against the rows of the field table that the
// command takes, the way Unix programs read theirs: "--name value",
// "--name=value", "-h" for a short name, "-name" as "--name" (as Qt reads its
// own options), and "--" before arguments that are no options. A value is the
// next argument whatever it looks like ("--output -", "--voltage -5").
//
// The program's own level (`halvory --version`, `halvory -platform xcb design
// ...`) stops at its command word, which with everything after it is the
// command's, and passes over Qt's window options with their values.

namespace halvory::cli {

struct GivenOptions {
    // The value given to each field; a flag's is empty.
    std::array<std::optional<std::string>, FieldCount> Values;
    // The arguments that are no options, in order.
    std::vector<std::string> Arguments;

    bool Given(Field field) const { return Values[static_cast<std::size_t>(field)].has_value(); }
    // The value of a field given, or else its row's default (empty when none).
    std::string ValueOr(Field field) const;
};

struct OptionReading {
    std::optional<GivenOptions> Options;
    // Otherwise one line saying what is wrong: "unknown option '--frobnicate'".
    std::string Error;
};

OptionReading ReadOptions(std::span<const std::string> arguments, Command command);

// The first option of how the command runs that was given a word none of its
// choices ("--format \"xml\" must be text or json"), or empty. A design's
// own inputs are checked with the design (design_request.h).
std::string WrongChoice(const GivenOptions& given, Command command);

} // namespace halvory::cli
