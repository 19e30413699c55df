// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace halvory {

// The five pages of the main window, in the order a design walks them.
enum class Page { Rating, Assumptions, Conductor, Window, Result };

} // namespace halvory
