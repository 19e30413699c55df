// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace halvory {

class ControlIndex;
class DefaultButton;

// The main window's keyboard, from its two tables (keyboard.cpp): the order in
// which Tab moves the focus, and the Enter chains, which box's change makes
// which Enter button the default and where that button sends the focus. Every
// other box takes Enter for the default button, and every button Tab reaches
// takes Enter itself.
void ConnectKeyboard(const ControlIndex& controls, DefaultButton& enter);

} // namespace halvory
