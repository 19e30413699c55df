// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control_table.h"

#include <array>
#include <initializer_list>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;

namespace halvory {

class ReferenceGrid;
class StampingSketch;

template <Kind> struct WidgetOfKind;
template <> struct WidgetOfKind<Kind::Label> {
    using Type = QLabel;
};
template <> struct WidgetOfKind<Kind::Frame> {
    using Type = QFrame;
};
template <> struct WidgetOfKind<Kind::Box> {
    using Type = QLineEdit;
};
template <> struct WidgetOfKind<Kind::Button> {
    using Type = QPushButton;
};
template <> struct WidgetOfKind<Kind::Grid> {
    using Type = ReferenceGrid;
};
template <> struct WidgetOfKind<Kind::Sketch> {
    using Type = StampingSketch;
};

// The class of widget a control is: QLineEdit for Text1, QPushButton for Command5 ...
template <ControlId Id> using WidgetOf = typename WidgetOfKind<KindOf(EntryOf(Id).Style)>::Type;

// Makes the widget of a row of the viewer's own look at its place (in pixels)
// on the surface.
using MakeViewerControl = QWidget* (*)(QWidget* surface, const ControlEntry& entry,
                                       const QRect& place);

// The main window's controls by id, as the control table builds them. A
// control not built yet, the table viewer's until the first frame is out, is
// none.
class Controls {
public:
    // Builds the rows of the control table built then, in the table's order,
    // on the surface, each at its place with its caption, face, colours and
    // spoken name. The controls built with the window are shown, and the first
    // page's look hides what that page does not show; those built later are
    // hidden until a page shows them.
    // The rows whose look is the viewer's own, the grid and the sketch, are
    // made by viewerControl (TableViewer::CreateControl), which knows their
    // widgets; this folder, below the viewer, only names them.
    void Build(QWidget* surface, Built when, MakeViewerControl viewerControl);

    QWidget* operator[](ControlId id) const { return widgets_[IndexOf(id)]; }

    // The control as the class of widget it is.
    template <ControlId Id> WidgetOf<Id>* Get() const {
        return static_cast<WidgetOf<Id>*>(widgets_[IndexOf(Id)]);
    }

private:
    std::array<QWidget*, ControlCount> widgets_{};
};

// A set of controls, as a page's look names those it shows.
class ControlSet {
public:
    constexpr ControlSet() = default;
    constexpr ControlSet(std::initializer_list<ControlId> ids) {
        for (const ControlId id : ids) {
            in_[IndexOf(id)] = true;
        }
    }
    template <std::size_t N> constexpr ControlSet(const std::array<ControlId, N>& ids) {
        for (const ControlId id : ids) {
            in_[IndexOf(id)] = true;
        }
    }

    constexpr bool Holds(ControlId id) const { return in_[IndexOf(id)]; }
    constexpr void Remove(ControlId id) { in_[IndexOf(id)] = false; }

    constexpr friend ControlSet operator|(ControlSet a, const ControlSet& b) {
        for (std::size_t i = 0; i < ControlCount; ++i) {
            a.in_[i] = a.in_[i] || b.in_[i];
        }
        return a;
    }

private:
    std::array<bool, ControlCount> in_{};
};

} // namespace halvory
