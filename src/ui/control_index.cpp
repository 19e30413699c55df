// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_index.h"

#include "ui/control_table.h"

#include <QWidget>

#include <algorithm>

namespace halvory {

// Keeps only the surface's direct children that are widgets and have an object name, so names must
// be set before the index is built.
ControlIndex::ControlIndex(const QWidget& surface, const MainControls& controls) {
    const std::span<const ControlEntry> table = ControlTable();
    for (QObject* child : surface.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->objectName().isEmpty()) {
            continue;
        }
        // Matched by pointer, not by name; a widget made outside the table is still indexed, with
        // a null entry.
        const auto made = std::find_if(table.begin(), table.end(), [&](const ControlEntry& entry) {
            return ControlOf(controls, entry) == widget;
        });
        controls_.push_back(
            {widget, widget->objectName().toLatin1(), made != table.end() ? &*made : nullptr});
    }
}

std::vector<std::size_t> ControlIndex::Find(std::string_view name) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const std::string_view candidate(controls_[i].Name.constData(),
                                         static_cast<std::size_t>(controls_[i].Name.size()));
        // "Label2" finds "Label2_0" but not "Label20", whose next character is not an underscore.
        const bool element = candidate.size() > name.size() && candidate.starts_with(name) &&
                             candidate[name.size()] == '_';
        if (candidate == name || element) {
            found.push_back(i);
        }
    }
    // qFatal ends the program, so callers never get an empty result.
    if (found.empty()) {
        qFatal("The window has no control named %.*s", static_cast<int>(name.size()), name.data());
    }
    return found;
}

QWidget* ControlIndex::Widget(std::string_view name) const {
    const std::vector<std::size_t> found = Find(name);
    // A name that stands for several elements ends the program here; Find already stops on one
    // that matches nothing.
    if (found.size() != 1) {
        qFatal("%.*s names %zu controls, not one", static_cast<int>(name.size()), name.data(),
               found.size());
    }
    return controls_[found.front()].Widget;
}

} // namespace halvory
