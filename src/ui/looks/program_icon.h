// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace halvory {

// The program's own icon, a choke on an E-I core (icons/halvory.svg), worn by
// the main window and the disclaimer.
QIcon ProgramIcon();

// Its variant for the help window, the same choke with a question mark
// (icons/halvory-help.svg), so the two windows can be told apart.
QIcon HelpIcon();

} // namespace halvory
