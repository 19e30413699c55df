// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/keyboard.h"

#include "ui/controls/controls.h"
#include "ui/main_window/default_button.h"
#include "ui/main_window/pages.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace halvory {
namespace {

using enum ControlId;

// Tab moves the focus through the controls in this order, passing over those
// that are hidden or disabled, and over the Enter buttons, which take no focus.
constexpr ControlId TabOrder[]{
    EI,       Command1, Command2, Text1,    Text2,  Text3,     Command5,  Command6,  Command7,
    Command8, Command9, Text4,    Text5,    Text6,  Command10, Command11, Text7,     Text8,
    Text9,    Text10,   Command3, Command4, Text11, Command12, Command13, Command15, Command14};

// A change of the box's text, typed or set by the program, makes its Enter
// button the window's default button, which Enter in any box then presses.
// The first three move the focus on; the others run a step of the page flow,
// which moves the focus as the step's outcome says (page_flow.cpp).
struct EnterLink {
    ControlId Box;
    ControlId Button;
    std::optional<ControlId> Focus; // where the button sends the focus, or none
};

constexpr EnterLink EnterChains[]{
    {Text1, Command6, Text2},    {Text2, Command7, Text3},
    {Text3, Command8, Command9}, // on to "&Clear", not to ">>>"
    {Text9, Command3, {}},       // the nominal-diameter step
    {Text10, Command4, {}},      // the coated-diameter step
    {Text7, Command12, {}},      // the window-area step
};

// Every control Tab stops on stands once in the tab order.
constexpr bool TabOrderWhole() {
    for (const ControlEntry& entry : control_table::Rows) {
        const auto times = std::count(std::begin(TabOrder), std::end(TabOrder), entry.Id);
        if (times > 1 || (TakesFocus(entry.Style) && times == 0)) {
            return false;
        }
    }
    return true;
}

// A chain links a box to an Enter button, and sends the focus to a control
// that takes it. The chains are bound when the window is built, so their
// controls are built with it.
constexpr bool ChainsLinkBoxesToEnterButtons() {
    for (const EnterLink& link : EnterChains) {
        const ControlEntry& box = EntryOf(link.Box);
        const ControlEntry& button = EntryOf(link.Button);
        if (KindOf(box.Style) != Kind::Box || button.Style != Look::EnterButton ||
            box.When != Built::WithWindow || button.When != Built::WithWindow ||
            (link.Focus && !TakesFocus(EntryOf(*link.Focus).Style))) {
            return false;
        }
    }
    return true;
}

static_assert(TabOrderWhole(), "every control Tab reaches stands once in the tab order");
static_assert(ChainsLinkBoxesToEnterButtons(), "each chain links a box to an Enter button");

bool Chained(ControlId id) {
    return std::any_of(std::begin(EnterChains), std::end(EnterChains),
                       [id](const EnterLink& link) { return link.Box == id; });
}

// A pair whose control is not built yet waits for the next time.
void OrderTabs(const Controls& controls) {
    for (std::size_t i = 1; i < std::size(TabOrder); ++i) {
        QWidget* before = controls[TabOrder[i - 1]];
        QWidget* after = controls[TabOrder[i]];
        if (before != nullptr && after != nullptr) {
            QWidget::setTabOrder(before, after);
        }
    }
}

void BindChains(const Controls& controls, DefaultButton& enter, Built when) {
    for (const EnterLink& link : EnterChains) {
        if (EntryOf(link.Box).When != when) {
            continue;
        }
        auto* box = qobject_cast<QLineEdit*>(controls[link.Box]);
        auto* button = qobject_cast<QPushButton*>(controls[link.Button]);
        enter.Bind(box, button);
        if (link.Focus) {
            QWidget* next = controls[*link.Focus];
            QObject::connect(button, &QPushButton::clicked, &enter, [next] { FocusOn(next); });
        }
    }
}

void WatchControls(const Controls& controls, DefaultButton& enter, Built when) {
    for (const ControlEntry& entry : control_table::Rows) {
        if (entry.When != when) {
            continue;
        }
        QWidget* control = controls[entry.Id];
        auto* box = qobject_cast<QLineEdit*>(control);
        if (box != nullptr && !Chained(entry.Id)) {
            enter.WatchBox(box);
        }
        auto* button = qobject_cast<QPushButton*>(control);
        if (button != nullptr && button->focusPolicy() != Qt::NoFocus) {
            enter.WatchButton(button);
        }
    }
}

} // namespace

void ConnectKeyboard(const Controls& controls, DefaultButton& enter, Built when) {
    OrderTabs(controls);
    BindChains(controls, enter, when);
    WatchControls(controls, enter, when);
}

} // namespace halvory
