// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace halvory {

class ControlIndex;
class DefaultButton;

// The main window's keyboard, from its two tables (keyboard.cpp): the order in
// which Tab moves the focus, and the Enter chains, which box's change makes
// which Enter button the default and where that button sends the focus. Every
// other box takes Enter for the default button, and every button Tab reaches
// takes Enter itself.
void ConnectKeyboard(const ControlIndex& controls, DefaultButton& enter);

// Joins the controls from position first of the index on, made after the
// others (the table viewer's), to the keyboard as if they had been made with
// them: the whole tab order is set again, and their buttons take Enter.
void JoinKeyboard(const ControlIndex& controls, DefaultButton& enter, std::size_t first);

} // namespace halvory
