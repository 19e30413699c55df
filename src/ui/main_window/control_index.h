// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/main_window/main_controls.h"

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace halvory {

struct ControlEntry;

// Every control on the main window's surface, the control table's and the
// table viewer's alike, in the order they were made, under the names they
// carry (Text9, Command4, Label2_0 ...), so that the tables of the pages and
// of the keyboard can name them as the design does.
class ControlIndex {
public:
    struct Control {
        QWidget* Widget;
        std::string Name;
        // As the control table made it; none for the table viewer's controls,
        // whose captions and places the viewer keeps itself.
        const ControlEntry* Entry;
    };

    ControlIndex(const QWidget& surface, const MainControls& controls);

    // The names of the table viewer's controls, which join the window once its
    // first frame is out: until they are made, each stands for no control.
    static constexpr std::string_view ViewerNames[]{"Label1",   "EI",     "Command1",
                                                    "Command2", "Image1", "Label2"};

    const std::vector<Control>& All() const { return controls_; }

    // Where in All() the controls a name stands for lie: the control of that
    // name, or the elements of an array, made one after another (Label2 for
    // Label2_0 to Label2_6). A name that stands for none is a fault of the
    // program's own tables, found the first time the window is built: it stops
    // the program.
    struct Range {
        std::size_t First = 0;
        std::size_t Count = 0;
    };
    Range Find(std::string_view name) const;

    // The one control of that name; none for a table viewer's control that
    // is not made yet.
    QWidget* Widget(std::string_view name) const;

private:
    std::vector<Control> controls_;
    bool viewerMade_ = false;
};

} // namespace halvory
