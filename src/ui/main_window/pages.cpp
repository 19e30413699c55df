// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/pages.h"

#include "report/number_text.h"
#include "ui/looks/accessible.h"
#include "ui/looks/caption.h"
#include "ui/main_window/centre_on_screen.h"
#include "ui/main_window/control_index.h"
#include "ui/main_window/control_table.h"
#include "ui/main_window/status_bar.h"
#include "ui/start_up/draw_ahead.h"
#include "ui/viewer/table_viewer.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <string_view>

namespace halvory {
namespace {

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

Pages::Pages(const WindowParts& parts) : parts_(parts) {
    Resolve();
}

void Pages::Rejoin() {
    for (Look& look : looks_) {
        look.Cells.clear();
    }
    Resolve();
}

void Pages::Resolve() {
    const ControlIndex& index = parts_.Controls;
    for (const OwnLook& own : OwnLooks()) {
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
    for (const Difference& row : Differences()) {
        const std::size_t i = index.Find(row.Control).First;
        if (index.All()[i].Entry == nullptr) {
            qFatal("%s is not a control of the control table", row.Control);
        }
        looks_.at(static_cast<std::size_t>(row.At)).Cells.push_back({i, &row});
    }
}

// Each step of the page flow that changes the page ends here; what a step must
// do after the page is shown (fill the grid, save the report) it does itself.
void Pages::Show(Page page, const DesignRecord& record, Visit visit) {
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

std::vector<bool> Pages::ShownOn(const Look& look, Visit visit) {
    std::vector<bool> shown = look.Shown;
    for (const Cell& cell : look.Cells) {
        if (cell.Row->What.What == Change::Kind::Hidden && Holds(cell.Row->Only, visit)) {
            shown[cell.Control] = false;
        }
    }
    return shown;
}

// Shows the controls marked shown, or hides those not marked, leaving the rest.
void Pages::SetVisible(const std::vector<bool>& shown, bool showing) const {
    const auto& controls = parts_.Controls.All();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i].Widget;
        if (shown[i] == showing && control->isHidden() == showing) {
            control->setVisible(showing);
        }
    }
}

void Pages::Restyle(const Look& look, const DesignRecord& record, Visit visit) const {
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

void Pages::DrawAhead(Page page, halvory::DrawAhead& drawing) const {
    const Look& look = looks_.at(static_cast<std::size_t>(page));
    const auto& controls = parts_.Controls.All();
    // The numbers a page shows, in any label's or box's face.
    const QString digits = QStringLiteral("0123456789") + QLocale().decimalPoint();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (look.Shown[i] && controls[i].Entry != nullptr) {
            drawing.Control(*controls[i].Widget);
            drawing.Text(controls[i].Widget->font(), digits);
        }
    }
    if (look.Status != nullptr) {
        drawing.Text(parts_.Status.Info->font(), look.Status());
    }
    if (look.Tables) {
        parts_.Viewer().DrawAhead(drawing);
    }
}

// Resized and centred when the page needs the other size than the page before.
void Pages::Size(const Look& look) {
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
