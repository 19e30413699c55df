// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace halvory::cli {

// What the user wrote, safe to show in one line of a terminal: printable
// ASCII as it is; where the locale's character set is UTF-8, the UTF-8 of a
// character shown in its place as it is too ("１１"); any other byte as '?';
// at most 40 characters (then "..."), between the given quotes: "\"23O\""
// or "'--frobnicate'".
std::string Shown(std::string_view text, char quote = '"');

} // namespace halvory::cli
