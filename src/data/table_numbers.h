// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// The numbers that the reference tables' diameter and window-area cells stand
// for, for the command line's adviser, which picks a wire and a lamination as
// a designer reads them off the tables. The tables stay texts
// (reference_table.h); each number here is read from its own cell's text
// (cell_number.h) when the program is built, so the two cannot disagree.
// Rows count from 1, as in ReferenceTable::Cell.

namespace halvory {

// The covering grades of the wire table, numbered as its columns.
enum class Covering { Fine = 1, Medium = 2, Thick = 3, ExtraThick = 4 };

// Wire table, rows 1 to 75: the nominal (bare) diameter, mm.
double WireNominalDiameter(int row);

// The overall diameter over the covering, mm; none where the size is not
// made in that grade (a "-" cell).
std::optional<double> WireCoatedDiameter(int row, Covering covering);

// Stamping table, rows 1 to 28: the window area, mm^2.
double StampingWindowArea(int row);

} // namespace halvory
