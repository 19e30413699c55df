// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keyboard.h"

#include "ui/control_index.h"
#include "ui/default_button.h"
#include "ui/pages.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string_view>

namespace halvory {
namespace {

// Tab moves the focus through the controls in this order, passing over those
// that are hidden or disabled, and over the Enter buttons, which take no focus.
const char* const TabOrder[]{
    "EI",        "Command1",  "Command2",  "Text1",     "Text2",     "Text3",    "Command5",
    "Command6",  "Command7",  "Command8",  "Command9",  "Text4",     "Text5",    "Text6",
    "Command10", "Command11", "Text7",     "Text8",     "Text9",     "Text10",   "Command3",
    "Command4",  "Text11",    "Command12", "Command13", "Command15", "Command14"};

// A change of the box's text, typed or set by the program, makes its Enter
// button the window's default button, which Enter in any box then presses.
// The first three move the focus on; the others run a step of the page flow,
// which moves the focus as the step's outcome says (page_flow.cpp).
struct EnterLink {
    const char* Box;
    const char* Button;
    const char* Focus; // where the button sends the focus, or none
};

const EnterLink EnterChains[]{
    {"Text1", "Command6", "Text2"},    {"Text2", "Command7", "Text3"},
    {"Text3", "Command8", "Command9"}, // on to "&Clear", not to ">>>"
    {"Text9", "Command3", nullptr},    // the nominal-diameter step
    {"Text10", "Command4", nullptr},   // the coated-diameter step
    {"Text7", "Command12", nullptr},   // the window-area step
};

// A pair whose control is not made yet is left for JoinKeyboard.
void OrderTabs(const ControlIndex& controls) {
    for (std::size_t i = 1; i < std::size(TabOrder); ++i) {
        QWidget* before = controls.Widget(TabOrder[i - 1]);
        QWidget* after = controls.Widget(TabOrder[i]);
        if (before != nullptr && after != nullptr) {
            QWidget::setTabOrder(before, after);
        }
    }
}

void WatchControls(const ControlIndex& controls, DefaultButton& enter, std::size_t first) {
    const auto chained = [](const ControlIndex::Control& control) {
        return std::any_of(std::begin(EnterChains), std::end(EnterChains),
                           [&](const EnterLink& link) { return control.Name == link.Box; });
    };
    for (std::size_t i = first; i < controls.All().size(); ++i) {
        const ControlIndex::Control& control = controls.All()[i];
        auto* box = qobject_cast<QLineEdit*>(control.Widget);
        if (box != nullptr && !chained(control)) {
            enter.WatchBox(box);
        }
        auto* button = qobject_cast<QPushButton*>(control.Widget);
        if (button != nullptr && button->focusPolicy() != Qt::NoFocus) {
            enter.WatchButton(button);
        }
    }
}

} // namespace

void ConnectKeyboard(const ControlIndex& controls, DefaultButton& enter) {
    OrderTabs(controls);
    for (const EnterLink& link : EnterChains) {
        auto* box = qobject_cast<QLineEdit*>(controls.Widget(link.Box));
        auto* button = qobject_cast<QPushButton*>(controls.Widget(link.Button));
        enter.Bind(box, button);
        if (link.Focus != nullptr) {
            QWidget* next = controls.Widget(link.Focus);
            QObject::connect(button, &QPushButton::clicked, &enter, [next] { FocusOn(next); });
        }
    }
    WatchControls(controls, enter, 0);
}

void JoinKeyboard(const ControlIndex& controls, DefaultButton& enter, std::size_t first) {
    OrderTabs(controls);
    WatchControls(controls, enter, first);
}

} // namespace halvory
