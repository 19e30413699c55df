// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

// Qt's own options for a program with windows (-platform offscreen, -style
// Fusion, -reverse, ...), which QApplication takes out of the arguments
// itself. Halvory opens its window when it is given nothing else, as any Qt
// program would; anything else is for the command line.

namespace halvory::cli {

struct WindowOption {
    std::string_view Name; // without its dash
    bool TakesValue;       // the next argument
    bool TakesJoinedValue; // "-style=Fusion"
};

std::span<const WindowOption> WindowOptions();

// Whether every argument after the program's name is one of those options,
// each with its value: then the window is what was asked for. Also true for
// no arguments at all.
bool OnlyWindowOptions(int argc, const char* const* argv);

} // namespace halvory::cli
