// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/build_sheet.h"

#include <QString>

// The quantities of a build sheet one by one, as a table of figures shows
// them: what each is, its value in the user's locale and its unit, in the
// words and units the sheet's text uses.

namespace halvory {

// "Stack height": the quantity's words, begun with a capital.
QString BuildQuantityCaption(BuildQuantity quantity);

// "mm", "Sq. mm", "Ohms", "°C"; empty for a ratio or a count of its own.
QString BuildQuantityUnit(BuildQuantity quantity);

// The value: its number as number_text.h writes it, "yes" or "no" for
// whether the winding fits, and "none" for a figure the winding's runaway
// leaves without one.
QString BuildQuantityText(const BuildSheet& sheet, BuildQuantity quantity);

} // namespace halvory
