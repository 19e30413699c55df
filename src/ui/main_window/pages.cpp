// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/pages.h"

#include "report/number_text.h"
#include "ui/looks/accessible.h"
#include "ui/looks/caption.h"
#include "ui/looks/centre_on_screen.h"
#include "ui/main_window/status_bar.h"
#include "ui/start_up/draw_ahead.h"
#include "ui/viewer/table_viewer.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace halvory {
namespace {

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
        // As Tab does, whatever the reason: the designer's next entry replaces
        // what the box holds instead of running on from its end.
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->selectAll();
        }
    }
}

Pages::Pages(const WindowParts& parts) : parts_(parts) {
    for (const Difference& row : Differences()) {
        differences_[IndexOf(row.At)].push_back(&row);
    }
}

// Each step of the page flow that changes the page ends here; what a step must
// do after the page is shown (fill the grid, save the report) it does itself.
void Pages::Show(Page page, const DesignRecord& record, Visit visit) {
    const OwnLook& look = OwnLookOf(page);
    ControlSet shown = look.Shown;
    for (const Difference* row : differences_[IndexOf(page)]) {
        if (row->What.What == Change::Kind::Hidden && Holds(row->Only, visit)) {
            shown.Remove(row->Control);
        }
    }
    SetVisible(shown, true);
    // Texts before the focus: a text set in the box that has the focus would
    // undo the selection that the focus brings.
    Restyle(page, record, visit);
    // The focus moves before the last page's controls are hidden: hiding the
    // control that has it would send it on through the tab order, through the
    // guard of ">>>" and the prompts of the rating boxes.
    if (look.Focus) {
        FocusOn(parts_.C[*look.Focus], look.FocusBy);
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

// Shows the controls marked shown, or hides those not marked, leaving the
// rest and those not built yet.
void Pages::SetVisible(const ControlSet& shown, bool showing) const {
    for (const ControlEntry& entry : control_table::Rows) {
        QWidget* control = parts_.C[entry.Id];
        if (control != nullptr && shown.Holds(entry.Id) == showing &&
            control->isHidden() == showing) {
            control->setVisible(showing);
        }
    }
}

void Pages::Restyle(Page page, const DesignRecord& record, Visit visit) const {
    for (const ControlEntry& entry : control_table::Rows) {
        if (KeptByViewer(entry.Style)) {
            continue;
        }
        Target target(entry);
        for (const Difference* row : differences_[IndexOf(page)]) {
            if (row->Control == entry.Id && Holds(row->Only, visit)) {
                Apply(row->What, record, target);
            }
        }
        Give(parts_.C[entry.Id], target);
    }
}

void Pages::DrawAhead(Page page, halvory::DrawAhead& drawing) const {
    const OwnLook& look = OwnLookOf(page);
    // The numbers a page shows, in any label's or box's face.
    const QString digits = QStringLiteral("0123456789") + QLocale().decimalPoint();
    for (const ControlEntry& entry : control_table::Rows) {
        if (look.Shown.Holds(entry.Id) && !KeptByViewer(entry.Style)) {
            QWidget* control = parts_.C[entry.Id];
            drawing.Control(*control);
            drawing.Text(control->font(), digits);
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
void Pages::Size(const OwnLook& look) {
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
