// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/option_parser.h"

#include "cli/shown_text.h"
#include "cli/window_options.h"

#include <string_view>

namespace halvory::cli {
namespace {

const FieldRow* RowNamed(std::string_view name, bool isShort, Command command) {
    for (const FieldRow& row : Fields) {
        if (!TakenBy(row, command)) {
            continue;
        }
        if (isShort ? (row.Short != 0 && name.size() == 1 && name[0] == row.Short)
                    : row.Option == name) {
            return &row;
        }
    }
    return nullptr;
}

const WindowOption* WindowOptionNamed(std::string_view name) {
    for (const WindowOption& option : WindowOptions()) {
        if (option.Name == name) {
            return &option;
        }
    }
    return nullptr;
}

class Reader {
public:
    Reader(std::span<const std::string> arguments, Command command)
        : arguments_(arguments), command_(command) {}

    OptionReading Read() {
        bool optionsEnded = false;
        for (at_ = 0; at_ < arguments_.size(); ++at_) {
            const std::string& argument = arguments_[at_];
            if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
                if (command_ == Command::Program) {
                    // The command word: it and the rest are the command's.
                    given_.Arguments.assign(arguments_.begin() + static_cast<long>(at_),
                                            arguments_.end());
                    break;
                }
                given_.Arguments.push_back(argument);
                continue;
            }
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            if (!Option(argument)) {
                return {std::nullopt, error_};
            }
        }
        return {std::move(given_), {}};
    }

private:
    bool Fail(std::string error) {
        error_ = std::move(error);
        return false;
    }

    // The value after the option, joined with '=' or the next argument.
    std::optional<std::string> Value(std::string_view shown,
                                     std::optional<std::string_view> joined) {
        if (joined) {
            return std::string(*joined);
        }
        if (at_ + 1 >= arguments_.size()) {
            Fail("option " + Shown(shown, '\'') + " needs a value");
            return std::nullopt;
        }
        return arguments_[++at_];
    }

    bool Option(std::string_view argument) {
        const bool doubleDash = argument.starts_with("--");
        std::string_view name = argument.substr(doubleDash ? 2 : 1);
        std::optional<std::string_view> joined;
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            joined = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const std::string_view shown =
            argument.substr(0, argument.size() - (joined ? joined->size() + 1 : 0));
        const FieldRow* row = RowNamed(name, !doubleDash && name.size() == 1, command_);
        if (row == nullptr && !doubleDash && name.size() == 1) {
            row = RowNamed(name, false, command_);
        }
        if (row == nullptr) {
            return command_ == Command::Program ? WindowOptionOf(name, shown, joined)
                                                : Fail("unknown option " + Shown(shown, '\''));
        }
        std::optional<std::string>& value = given_.Values[static_cast<std::size_t>(row->Of)];
        if (value) {
            return Fail("option " + Shown(shown, '\'') + " is given more than once");
        }
        if (row->Value == Kind::Flag) {
            if (joined) {
                return Fail("option " + Shown(shown, '\'') + " takes no value");
            }
            value.emplace();
            return true;
        }
        value = Value(shown, joined);
        return value.has_value();
    }

    // Qt's window options are passed over here, with their values, so that
    // "-platform offscreen --version" still prints the version.
    bool WindowOptionOf(std::string_view name, std::string_view shown,
                        std::optional<std::string_view> joined) {
        const WindowOption* window = WindowOptionNamed(name);
        if (window == nullptr) {
            return Fail("unknown option " + Shown(shown, '\''));
        }
        if (joined && !window->TakesJoinedValue) {
            return Fail("option " + Shown(shown, '\'') + " takes no value");
        }
        if (!joined && window->TakesValue) {
            return Value(shown, joined).has_value();
        }
        return true;
    }

    std::span<const std::string> arguments_;
    Command command_;
    std::size_t at_ = 0;
    GivenOptions given_;
    std::string error_;
};

} // namespace

std::string GivenOptions::ValueOr(Field field) const {
    const std::optional<std::string>& value = Values[static_cast<std::size_t>(field)];
    return value ? *value : std::string(RowOf(field).Default);
}

OptionReading ReadOptions(std::span<const std::string> arguments, Command command) {
    return Reader(arguments, command).Read();
}

std::string WrongChoice(const GivenOptions& given, Command command) {
    for (const FieldRow& row : Fields) {
        if (TakenBy(row, command) && !IsInput(row) && row.Value == Kind::Choice &&
            given.Given(row.Of) && !ChoiceNamed(row, given.ValueOr(row.Of))) {
            return "--" + std::string(row.Option) + " " + Shown(given.ValueOr(row.Of)) +
                   " must be " + ChoicesInWords(row);
        }
    }
    return {};
}

} // namespace halvory::cli
