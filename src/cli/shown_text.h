// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace halvory::cli {

// What the user wrote, safe to show in one line of a terminal: printable
// ASCII as it is, any other byte as '?', at most 40 of them (then "..."),
// between the given quotes: "\"23O\"" or "'--frobnicate'".
std::string Shown(std::string_view text, char quote = '"');

} // namespace halvory::cli
