// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

class QColor;
class QWidget;

namespace halvory {

// Gives a control a colour of its own for one role of its palette, in every
// colour group (enabled, disabled, inactive), keeping the user's for the rest.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

} // namespace halvory
