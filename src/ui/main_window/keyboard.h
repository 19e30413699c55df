// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control_table.h"

namespace halvory {

class Controls;
class DefaultButton;

// The main window's keyboard, from its two tables (keyboard.cpp): the order in
// which Tab moves the focus, and the Enter chains, which box's change makes
// which Enter button the default and where that button sends the focus. Every
// other box takes Enter for the default button, and every button Tab reaches
// takes Enter itself.
//
// Connects the controls built then (controls.h): the tab order is set again
// over every control built so far, and the Enter chains and the watch over
// boxes and buttons take in those just built.
void ConnectKeyboard(const Controls& controls, DefaultButton& enter, Built when);

} // namespace halvory
