// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// Whether a message names an option ("--coated") or a batch column
// ("coated"): the name stands in it as a word of its own, not as part of a
// longer name such as "--coated-x" or "uncoated".

namespace halvory::test {

inline bool IsNamePart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

inline bool Names(std::string_view message, std::string_view name) {
    for (std::size_t at = message.find(name); at != std::string_view::npos;
         at = message.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        const bool startsWord = at == 0 || !IsNamePart(message[at - 1]);
        const bool endsWord = end == message.size() || !IsNamePart(message[end]);
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

// The message names each of the names and none of the others.
inline ::testing::AssertionResult NamesOnly(std::string_view message,
                                            const std::vector<std::string>& named,
                                            const std::vector<std::string>& others) {
    for (const std::string& name : named) {
        if (!Names(message, name)) {
            return ::testing::AssertionFailure() << "\"" << message << "\" does not name " << name;
        }
    }
    for (const std::string& name : others) {
        if (Names(message, name)) {
            return ::testing::AssertionFailure() << "\"" << message << "\" names " << name;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace halvory::test
