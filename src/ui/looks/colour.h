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

// The contrast ratio of two colours as the web's accessibility guidelines
// work it out, from their relative luminances: from 1 (the same luminance)
// to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast those guidelines ask of body text.
inline constexpr double LeastTextContrast = 4.5;

// The colour to draw a text in on a ground that does not follow the user's
// palette: the one wanted where it reads there, at LeastTextContrast at least,
// and otherwise white or black, whichever stands further from the ground. A
// theme's colour that suits its own grounds may not suit a fixed one: a dark
// theme's menu colour is a dark grey.
QColor ReadableOn(const QColor& ground, const QColor& wanted);

} // namespace halvory
