// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace halvory {

// The five pages of the main window, in the order a design walks them.
enum class Page { Rating, Assumptions, Conductor, Window, Result };

// One past the last page.
inline constexpr std::size_t PageCount = static_cast<std::size_t>(Page::Result) + 1;

constexpr std::size_t IndexOf(Page page) {
    return static_cast<std::size_t>(page);
}

} // namespace halvory
