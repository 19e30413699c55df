// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pages.h"

#include "report/number_text.h"
#include "ui/accessible.h"
#include "ui/caption.h"
#include "ui/centre_on_screen.h"
#include "ui/control_index.h"
#include "ui/control_table.h"
#include "ui/status_bar.h"
#include "ui/status_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <string_view>

namespace halvory {
namespace {

// Each page's own look: the controls shown on it, where the focus goes on
// entering it (none: it stays) and how, its status text (none: its step sets
// one) and whether the window is at its large size, with the reference tables.
// A control named on no page is hidden on every page; "Label2" stands for the
// seven letters of the sketch.
struct OwnLook {
    Page Which;
    const char* Shown;
    const char* Focus;
    Qt::FocusReason FocusBy;
    QString (*Status)();
    bool Tables;
};

const OwnLook OwnLooks[]{
    {Page::Rating,
     "Label3 Shape1 Label7 Label4 Label5 Label6 Label8 Label9 Label10 Text1 Text2 Text3 Command9 "
     "Command5 Command6 Command7 Command8",
     "Text1", Qt::OtherFocusReason, status::EnterParameters, false},
    // The rating boxes and "&Clear" lie covered by the assumption boxes and
    // "<<<"; hidden, neither Tab nor Alt+C reaches them behind the user's back.
    // The focus comes to the proposal as Tab brings it, selected, so that
    // typing replaces it.
    {Page::Assumptions,
     "Label3 Shape1 Label7 Label4 Label5 Label6 Label8 Label9 Label10 Label12 Label19 Text4 Text5 "
     "Text6 Text8 Text11 Command10 Command11 Command6 Command7 Command8",
     "Text4", Qt::TabFocusReason, status::ChangeAssumptions, false},
    {Page::Conductor,
     "Label1 EI Command1 Command2 Label14 Label15 Label18 Label16 Text9 Label20 Label17 Text10 "
     "Label21 Command3 Command4",
     "Text9", Qt::OtherFocusReason, status::SelectConductor, true},
    // The window-area step shows "&New" besides when no window area can
    // finish the design.
    {Page::Window,
     "Label1 EI Command1 Command2 Label14 Label15 Label18 Label16 Text7 Label20 Image1 Label2 "
     "Command3 Command4 Command12",
     "Text7", Qt::OtherFocusReason, status::SelectLamination, true},
    // The window-area step is gone with its button: Enter cannot take the
    // inductance for a window area.
    {Page::Result,
     "Label1 EI Command1 Command2 Label14 Label15 Label18 Label16 Text7 Label20 Image1 Label2 "
     "Command3 Command4 Command13 Command14",
     nullptr, Qt::OtherFocusReason, nullptr, true},
};

// When a difference holds, where a page's look depends on how the window came
// to it (Visit).
enum class When {
    Always,
    Start,       // the first page of the first design: the window's start
    NewDesign,   // the first page of a later design, after "&New"
    LaterDesign, // any page from the second design on
};

// What a difference changes, and to what.
struct Change {
    enum class Kind { Caption, Left, Height, Proposal, Quantity, Spoken, ReadOnly, Hidden };
    Kind What;
    const char* Text = nullptr;        // caption, proposal, spoken name, or quantity in its unit
    const char* Description = nullptr; // spoken description
    int Twips = 0;                     // left edge or height
    double DesignRecord::*Field = nullptr;
};

constexpr Change Caption(const char* caption) {
    return {Change::Kind::Caption, caption};
}
constexpr Change Left(int twips) {
    return {Change::Kind::Left, nullptr, nullptr, twips};
}
constexpr Change Height(int twips) {
    return {Change::Kind::Height, nullptr, nullptr, twips};
}
// A fixed proposal in a box, written as a decimal literal.
constexpr Change Proposal(const char* decimal) {
    return {Change::Kind::Proposal, decimal};
}
// A number of the record, in a box, or as a label's caption that assistive
// technology is told is this quantity, in this unit.
constexpr Change Quantity(double DesignRecord::*field, const char* quantityInUnit = nullptr) {
    return {Change::Kind::Quantity, quantityInUnit, nullptr, 0, field};
}
// What assistive technology is told the control is, and what it is for.
constexpr Change Said(const char* name, const char* description) {
    return {Change::Kind::Spoken, name, description};
}
constexpr Change ReadOnly() {
    return {Change::Kind::ReadOnly};
}
constexpr Change Hidden() {
    return {Change::Kind::Hidden};
}

} // namespace

// Where a page shows a control otherwise than the control table makes it: one
// row per control and page. A later row for the same control and kind wins.
struct PageLooks::Difference {
    Page At;
    const char* Control;
    Change What;
    When Only = When::Always;
};

namespace {

using Difference = PageLooks::Difference;

const Difference Differences[]{
    {Page::Rating, "Shape1", Height(2200)}, // around three rows
    {Page::Rating, "Label4", Caption("Voltage :")},
    // The start shows the caption as the control table makes it, with its space.
    {Page::Rating, "Label4", Caption("Voltage : "), When::Start},
    {Page::Rating, "Label7", Caption("Enter Following Parameters:"), When::NewDesign},
    // The help area lies behind the first two pages of the first design only.
    {Page::Rating, "Label3", Hidden(), When::LaterDesign},

    {Page::Assumptions, "Label7", Caption("Following Parameters are Assumed:")},
    {Page::Assumptions, "Label4", Caption("Te :")},
    {Page::Assumptions, "Label5", Caption("Bmax :")},
    {Page::Assumptions, "Label6", Caption("Current Density :")},
    {Page::Assumptions, "Label8", Caption("Turns")},
    {Page::Assumptions, "Label9", Caption("Wb/Sq.meter")},
    {Page::Assumptions, "Label10", Caption("Amp/Sq.mm")},
    // Proposed anew at each entry, so a changed assumption does not survive a
    // trip back to the rating page.
    {Page::Assumptions, "Text4", Quantity(&DesignRecord::TurnsPerVolt)},
    {Page::Assumptions, "Text5", Proposal("1.0")},
    {Page::Assumptions, "Text6", Proposal("2.3")},
    {Page::Assumptions, "Text8", Proposal("0.9")},
    {Page::Assumptions, "Text11", Proposal("2")},
    {Page::Assumptions, "Label3", Hidden(), When::LaterDesign},
    {Page::Assumptions, "Label12", Left(600), When::LaterDesign},

    {Page::Conductor, "Label15",
     Quantity(&DesignRecord::CalculatedDiameter, "Required diameter in mm")},

    {Page::Window, "Label14", Caption("Required window area :")},
    {Page::Window, "Label15",
     Quantity(&DesignRecord::RequiredWindowArea, "Required window area in square millimetres")},
    {Page::Window, "Label18", Caption("Sq. mm")},
    {Page::Window, "Label16", Caption("Enter selected window area :")},
    {Page::Window, "Label20", Caption("Sq. mm")},
    {Page::Window, "Text7",
     Said("Selected window area in square millimetres",
          "Window area of the lamination chosen from table 2, at least the required window "
          "area. Enter checks it and completes the design.")},

    // The row of the required window area is blank, Label15 as the control table
    // makes it.
    {Page::Result, "Label14", Caption("")},
    {Page::Result, "Label18", Caption("")},
    {Page::Result, "Label16", Caption("Choke inductance :")},
    {Page::Result, "Label16", Left(3200)},
    {Page::Result, "Label20", Caption("Henry")},
    {Page::Result, "Text7", Quantity(&DesignRecord::Inductance)},
    {Page::Result, "Text7",
     Said("Choke inductance in henry",
          "The inductance of the finished design; the report holds the whole design.")},
    // Shown, never read back as a window area.
    {Page::Result, "Text7", ReadOnly()},
};

bool Holds(When when, Visit visit) {
    switch (when) {
    case When::Always:
        return true;
    case When::Start:
        return visit.FirstOfDesign && visit.FirstDesign;
    case When::NewDesign:
        return visit.FirstOfDesign && !visit.FirstDesign;
    case When::LaterDesign:
        return !visit.FirstDesign;
    }
    return false;
}

// The names of a list such as "Label1 EI Command1".
std::vector<std::string_view> Names(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(' '), list.size());
        if (end > 0) {
            names.push_back(list.substr(0, end));
        }
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

QString Latin1(const char* text) {
    return QString::fromLatin1(text);
}

// A fixed proposal in the user's own decimal mark, so that the step that reads
// it back finds a number under any locale: "1.0" stays "1.0" where the point
// is the mark and becomes "1,0" where the comma is.
QString InLocale(const char* decimal) {
    return Latin1(decimal).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

void PutInNormalState(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

// A control's look on a page, starting from the control table's.
struct Target {
    explicit Target(const ControlEntry& entry)
        : Place(TwipsRect(entry.At.Left, entry.At.Top, entry.At.Width, entry.At.Height)),
          Caption(Latin1(entry.Caption)), Name(Latin1(entry.Said.Name)),
          Description(Latin1(entry.Said.Description)) {}

    QRect Place;
    QString Caption;
    QString Name;
    QString Description;
    bool ReadOnly = false;
    std::optional<QString> Text; // a box's text, where the page sets one
};

void Apply(const Change& change, const DesignRecord& record, Target& target) {
    switch (change.What) {
    case Change::Kind::Caption:
        target.Caption = Latin1(change.Text);
        break;
    case Change::Kind::Left:
        target.Place.moveLeft(Px(change.Twips));
        break;
    case Change::Kind::Height:
        target.Place.setHeight(Px(change.Twips));
        break;
    case Change::Kind::Proposal:
        target.Text = InLocale(change.Text);
        break;
    case Change::Kind::Quantity: {
        const QString number = NumberToText(record.*change.Field);
        target.Caption = number;
        target.Text = number;
        if (change.Text != nullptr) {
            target.Name = Latin1(change.Text) + QStringLiteral(": ") + number;
            target.Description = QStringLiteral("Worked out by the design.");
        }
        break;
    }
    case Change::Kind::Spoken:
        target.Name = Latin1(change.Text);
        target.Description = Latin1(change.Description);
        break;
    case Change::Kind::ReadOnly:
        target.ReadOnly = true;
        break;
    case Change::Kind::Hidden:
        break;
    }
}

// Gives the control its look on the page, changing only what differs.
void Give(QWidget* control, const Target& target) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (PlaceOf(label) != target.Place) {
            PlaceLabel(label, target.Place);
            SetCaption(label, target.Caption);
        } else if (label->text() != target.Caption) {
            SetCaption(label, target.Caption);
        }
    } else if (control->geometry() != target.Place) {
        control->setGeometry(target.Place);
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setReadOnly(target.ReadOnly);
        if (target.Text) {
            box->setText(*target.Text);
        }
    }
    if (control->accessibleName() != target.Name ||
        control->accessibleDescription() != target.Description) {
        Describe(control, target.Name, target.Description);
    }
}

} // namespace

void FocusOn(QWidget* control, Qt::FocusReason reason) {
    if (control->isVisibleTo(control->window()) && control->isEnabled()) {
        control->setFocus(reason);
    }
}

PageLooks::PageLooks(const WindowParts& parts) : parts_(parts) {
    const ControlIndex& index = parts.Controls;
    for (const OwnLook& own : OwnLooks) {
        Look& look = looks_.at(static_cast<std::size_t>(own.Which));
        look.Shown.assign(index.All().size(), false);
        for (const std::string_view name : Names(own.Shown)) {
            const ControlIndex::Range found = index.Find(name);
            std::fill_n(look.Shown.begin() + static_cast<std::ptrdiff_t>(found.First), found.Count,
                        true);
        }
        look.Focus = own.Focus != nullptr ? index.Widget(own.Focus) : nullptr;
        look.FocusBy = own.FocusBy;
        look.Status = own.Status;
        look.Tables = own.Tables;
    }
    for (const Difference& row : Differences) {
        const std::size_t i = index.Find(row.Control).First;
        if (index.All()[i].Entry == nullptr) {
            qFatal("%s is not a control of the control table", row.Control);
        }
        looks_.at(static_cast<std::size_t>(row.At)).Cells.push_back({i, &row});
    }
}

// Each step of the page flow that changes the page ends here; what a step must
// do after the page is shown (fill the grid, save the report) it does itself.
void PageLooks::Show(Page page, const DesignRecord& record, Visit visit) {
    const Look& look = looks_.at(static_cast<std::size_t>(page));
    const std::vector<bool> shown = ShownOn(look, visit);
    SetVisible(shown, true);
    // Texts before the focus: a text set in the box that has the focus would
    // undo the selection that the focus brings.
    Restyle(look, record, visit);
    // The focus moves before the last page's controls are hidden: hiding the
    // control that has it would send it on through the tab order, through the
    // guard of ">>>" and the prompts of the rating boxes.
    if (look.Focus != nullptr) {
        FocusOn(look.Focus, look.FocusBy);
    }
    SetVisible(shown, false);
    Size(look);
    PutInNormalState(parts_.Window);
    // After the focus has moved: the page's text replaces the prompt of a
    // rating box that took it.
    if (look.Status != nullptr) {
        parts_.Status.SetStatusText(look.Status());
    }
}

std::vector<bool> PageLooks::ShownOn(const Look& look, Visit visit) {
    std::vector<bool> shown = look.Shown;
    for (const Cell& cell : look.Cells) {
        if (cell.Row->What.What == Change::Kind::Hidden && Holds(cell.Row->Only, visit)) {
            shown[cell.Control] = false;
        }
    }
    return shown;
}

// Shows the controls marked shown, or hides those not marked, leaving the rest.
void PageLooks::SetVisible(const std::vector<bool>& shown, bool showing) const {
    const auto& controls = parts_.Controls.All();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i].Widget;
        if (shown[i] == showing && control->isHidden() == showing) {
            control->setVisible(showing);
        }
    }
}

void PageLooks::Restyle(const Look& look, const DesignRecord& record, Visit visit) const {
    const auto& controls = parts_.Controls.All();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].Entry == nullptr) {
            continue; // the table viewer keeps its own
        }
        Target target(*controls[i].Entry);
        for (const Cell& cell : look.Cells) {
            if (cell.Control == i && Holds(cell.Row->Only, visit)) {
                Apply(cell.Row->What, record, target);
            }
        }
        Give(controls[i].Widget, target);
    }
}

// Resized and centred when the page needs the other size than the page before.
void PageLooks::Size(const Look& look) {
    if (tables_ == look.Tables) {
        return;
    }
    tables_ = look.Tables;
    if (look.Tables) {
        SetOuterSize(parts_.Window, TablesOuterSize);
    } else {
        parts_.Window.setFixedSize(StartClientSize);
    }
    CentreOnScreen(parts_.Window);
}

} // namespace halvory
