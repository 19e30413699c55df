// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/main_window/main_controls.h"

#include <span>
#include <variant>

class QWidget;

namespace halvory {

class TableViewer;

// How a control looks: its font, colours, alignment and whether Tab stops on it.
enum class Look {
    HelpArea,    // opaque label in the window's own colour, no caption
    Frame,       // outline only, two pixels wide
    Caption,     // bold 9.75 pt label
    Heading,     // the same, underlined
    Unit,        // bold 8.25 pt label
    RatingBox,   // bold 12 pt red text, centred
    DiameterBox, // bold 9.75 pt red text, left-aligned
    ResultBox,   // bold 9.75 pt text in the menu colour, centred
    Button,      // an ordinary push button
    EnterButton, // pressed by Enter only: Tab never stops on it
};

using Slot = std::variant<QLabel * MainControls::*, QFrame * MainControls::*,
                          QLineEdit * MainControls::*, QPushButton * MainControls::*>;

struct Place {
    int Left, Top, Width, Height; // twips
};

// What assistive technology says of a control: its name, what it is to a
// designer, and a description of what it is for. A label without them is
// known by its caption; Label15 and Text7, whose meaning follows the page,
// are named by the pages' looks (page_looks.cpp).
struct Spoken {
    const char* Name = nullptr;
    const char* Description = nullptr;
};

// One control of the window as it is created. A page shows it so unless its
// look says otherwise.
struct ControlEntry {
    Slot Member;
    const char* Name;
    Place At;
    const char* Caption;
    Look Style;
    Spoken Said = {};
};

// The window's own controls, from back to front: where two shown controls
// share a place, the later one is the one seen. The table viewer's controls
// are created after these and so lie in front of them.
std::span<const ControlEntry> ControlTable();

// The entry's control among the built ones.
QWidget* ControlOf(const MainControls& c, const ControlEntry& entry);

// Creates the main window's controls on its surface, each at its place, with
// its caption, font and colours, from the control table. Every control is
// shown; the first page's look hides what that page does not show.
MainControls BuildControls(QWidget* surface);

// Puts the grid in front of the buttons that lie beneath it, and the sketch's
// letters in front of the sketch.
void ArrangeStacking(const TableViewer& viewer);

} // namespace halvory
