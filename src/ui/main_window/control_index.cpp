// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/control_index.h"

#include "ui/main_window/control_table.h"

#include <QWidget>

#include <algorithm>

namespace halvory {

// Takes a snapshot of the surface's child widgets, in child order, and answers lookups by name
// from it. The constructor walks the children and the control table side by side; Find turns a
// name into a run of neighbouring entries, and Widget narrows that run to one pointer. Widgets
// added to the surface later are not seen until another index is built.
ControlIndex::ControlIndex(const QWidget& surface, const MainControls& controls) {
    const std::span<const ControlEntry> table = ControlTable();
    // The control table's controls were made first, in its order; the others,
    // the table viewer's, are known by their own names.
    auto entry = table.begin();
    for (QObject* child : surface.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // The table position moves on only at a match, so a table control met out of order leaves
        // it stuck and the check after the loop stops the program.
        if (entry != table.end() && ControlOf(controls, *entry) == widget) {
            controls_.push_back({widget, entry->Name, &*entry});
            ++entry;
        } else if (widget != nullptr && !widget->objectName().isEmpty()) {
            controls_.push_back({widget, widget->objectName().toStdString(), nullptr});
            viewerMade_ = true;
        }
    }
    if (entry != table.end()) {
        qFatal("%s is not on the window's surface", entry->Name);
    }
}

ControlIndex::Range ControlIndex::Find(std::string_view name) const {
    const auto standsFor = [name](const Control& control) {
        const std::string_view candidate = control.Name;
        // Label2 matches Label2_0 but not Label20, where a 0 stands in place of the underscore.
        // The size test comes first to keep the subscript in range.
        return candidate == name || (candidate.size() > name.size() &&
                                     candidate[name.size()] == '_' && candidate.starts_with(name));
    };
    const auto first = std::find_if(controls_.begin(), controls_.end(), standsFor);
    if (first == controls_.end()) {
        if (!viewerMade_ && std::find(std::begin(ViewerNames), std::end(ViewerNames), name) !=
                                std::end(ViewerNames)) {
            // First is one past the last entry here, so callers must look at Count before
            // indexing.
            return {controls_.size(), 0};
        }
        qFatal("The window has no control named %.*s", static_cast<int>(name.size()), name.data());
    }
    // The run ends at the first name that does not match; elements standing apart from it would be
    // left out.
    const auto end = std::find_if_not(first, controls_.end(), standsFor);
    return {static_cast<std::size_t>(first - controls_.begin()),
            static_cast<std::size_t>(end - first)};
}

QWidget* ControlIndex::Widget(std::string_view name) const {
    const Range found = Find(name);
    if (found.Count == 0) {
        return nullptr; // a table viewer's control, not made yet
    }
    // With the seven letters made, Label2 gives a Count of 7 and stops here, while Label2_3 gives
    // 1.
    if (found.Count != 1) {
        qFatal("%.*s names %zu controls, not one", static_cast<int>(name.size()), name.data(),
               found.Count);
    }
    return controls_[found.First].Widget;
}

} // namespace halvory
