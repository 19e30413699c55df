// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/shown_text.h"

namespace halvory::cli {

std::string Shown(std::string_view text, char quote) {
    constexpr std::size_t Longest = 40;
    std::string shown(1, quote);
    for (const char c : text.substr(0, Longest)) {
        shown += c >= ' ' && c <= '~' ? c : '?';
    }
    if (text.size() > Longest) {
        shown += "...";
    }
    return shown + quote;
}

} // namespace halvory::cli
