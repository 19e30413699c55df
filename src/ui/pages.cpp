// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pages.h"

#include "report/number_text.h"
#include "ui/accessible.h"
#include "ui/caption.h"
#include "ui/centre_on_screen.h"
#include "ui/control_table.h"
#include "ui/stamping_sketch.h"
#include "ui/status_bar.h"
#include "ui/status_texts.h"
#include "ui/table_viewer.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include <initializer_list>

namespace halvory {
namespace {

constexpr int RatingFrameHeight = 2200;      // twips, around three rows
constexpr int AssumptionsFrameHeight = 3645; // twips, around five rows

void Show(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        control->show();
    }
}

void Hide(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        control->hide();
    }
}

void ShowLetters(const TableViewer& viewer, bool shown) {
    for (QLabel* letter : viewer.Label2) {
        letter->setVisible(shown);
    }
}

void PutInNormalState(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

// A fixed proposal, written as a decimal literal, in the user's own decimal
// mark, so that the step that reads it back finds a number under any locale:
// "1.0" stays "1.0" where the point is the mark and becomes "1,0" where the
// comma is.
QString Proposal(const char* decimal) {
    return QString::fromLatin1(decimal).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// A computed quantity: its caption is the bare number, so assistive
// technology is told which quantity it is, in which unit.
void ShowQuantity(QLabel* label, const QString& quantityInUnit, double value) {
    const QString number = NumberToText(value);
    SetCaption(label, number);
    Describe(label, quantityInUnit + QStringLiteral(": ") + number,
             QStringLiteral("Worked out by the design."));
}

void RatingCaptions(const MainControls& c) {
    SetCaption(c.Label4, QStringLiteral("Voltage :"));
    SetCaption(c.Label5, QStringLiteral("Current :"));
    SetCaption(c.Label6, QStringLiteral("Frequancy :"));
    SetCaption(c.Label8, QStringLiteral("Volts."));
    SetCaption(c.Label9, QStringLiteral("Amps."));
    SetCaption(c.Label10, QStringLiteral("Hz."));
}

} // namespace

void FocusOn(QWidget* control) {
    if (control->isVisibleTo(control->window()) && control->isEnabled()) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void ShowStartPage(const WindowParts& w) {
    const MainControls& c = w.C;
    const TableViewer& v = w.Viewer;
    c.Command14->hide();
    SetHeight(c.Shape1, RatingFrameHeight);
    Hide({v.Label1,   c.Label12,  c.Label19,   v.Image1,    v.EI,        v.Command1,  v.Command2,
          c.Command3, c.Command4, c.Command10, c.Command11, c.Command12, c.Command13, c.Label14,
          c.Label15,  c.Label16,  c.Label17,   c.Label18,   c.Label20,   c.Label21,   c.Text9,
          c.Text10,   c.Text4,    c.Text5,     c.Text6,     c.Text7,     c.Text8,     c.Text11});
    ShowLetters(v, false);
    PutInNormalState(w.Window);
    w.Status.SetStatusText(status::EnterParameters());
    // Taken when the window is first activated, which shows the box's prompt.
    c.Text1->setFocus(Qt::OtherFocusReason);
}

void ShowAssumptionsPage(const WindowParts& w, double proposedTurnsPerVolt) {
    const MainControls& c = w.C;
    c.Command10->show();
    SetHeight(c.Shape1, AssumptionsFrameHeight);
    SetCaption(c.Label4, QStringLiteral("Te :"));
    SetCaption(c.Label5, QStringLiteral("Bmax :"));
    SetCaption(c.Label6, QStringLiteral("Current Density :"));
    SetCaption(c.Label7, QStringLiteral("Following Parameters are Assumed:"));
    Show({c.Text4, c.Text5, c.Text6, c.Text8, c.Text11, c.Label12, c.Label19});
    // The proposals are written anew each time, so a changed assumption does
    // not survive a trip back to the rating page.
    c.Text4->setText(NumberToText(proposedTurnsPerVolt));
    c.Text5->setText(Proposal("1.0"));
    c.Text6->setText(Proposal("2.3"));
    c.Text8->setText(Proposal("0.9"));
    c.Text11->setText(Proposal("2"));
    SetCaption(c.Label8, QStringLiteral("Turns"));
    SetCaption(c.Label9, QStringLiteral("Wb/Sq.meter"));
    SetCaption(c.Label10, QStringLiteral("Amp/Sq.mm"));
    c.Command11->show();
    // The rating boxes and "&Clear" lie covered by the assumption boxes and
    // "<<<"; hidden, neither Tab nor Alt+C can reach them behind the user's back.
    Hide({c.Command5, c.Text1, c.Text2, c.Text3, c.Command9});
    FocusOn(c.Text4);
    w.Status.SetStatusText(status::ChangeAssumptions());
}

void ShowRatingPageAgain(const WindowParts& w) {
    const MainControls& c = w.C;
    const TableViewer& v = w.Viewer;
    Hide({v.Label1, c.Label12, v.Image1, v.EI, v.Command1, v.Command2, c.Command10, c.Label19,
          c.Text4, c.Text5, c.Text6, c.Text8, c.Text11});
    ShowLetters(v, false);
    SetHeight(c.Shape1, RatingFrameHeight);
    PutInNormalState(w.Window);
    RatingCaptions(c);
    SetCaption(c.Label7, QStringLiteral("Enter The Following Parameters:"));
    c.Command11->hide();
    Show({c.Text1, c.Text2, c.Text3, c.Command5, c.Command9});
    FocusOn(c.Text1);
    w.Status.SetStatusText(status::EnterParameters());
}

void ShowConductorPage(const WindowParts& w, double calculatedDiameter) {
    const MainControls& c = w.C;
    TableViewer& v = w.Viewer;
    c.Shape1->hide();
    Show({c.Label20, c.Label21});
    Hide({c.Label3,   c.Label4,   c.Label5,   c.Label6,    c.Label7,   c.Label8,   c.Label9,
          c.Label10,  c.Label12,  c.Label19,  c.Text1,     c.Text2,    c.Text3,    c.Text4,
          c.Text5,    c.Text6,    c.Text7,    c.Text8,     c.Text11,   c.Command5, c.Command6,
          c.Command7, c.Command8, c.Command9, c.Command10, c.Command11});
    Show({v.Label1, v.EI, v.Command1, v.Command2, c.Command3, c.Command4, c.Label14, c.Label15,
          c.Label16, c.Label17, c.Label18, c.Text9, c.Text10});
    ShowQuantity(c.Label15, QStringLiteral("Required diameter in mm"), calculatedDiameter);
    SetOuterSize(w.Window, TablesOuterSize);
    CentreOnScreen(w.Window);
    // Pressing ">>" in code runs its action at once, whether or not the button
    // is enabled: after "&New" it may still be disabled with the wire table
    // loaded, and the table must be loaded afresh and shown from its top.
    v.ShowWireTable();
    FocusOn(c.Text9);
    w.Status.SetStatusText(status::SelectConductor());
}

void ShowWindowPage(const WindowParts& w, double requiredWindowArea) {
    const MainControls& c = w.C;
    TableViewer& v = w.Viewer;
    // Shown, the sketch is painted with the rest of the page in one frame.
    v.Image1->show();
    v.Image1->update();
    ShowQuantity(c.Label15, QStringLiteral("Required window area in square millimetres"),
                 requiredWindowArea);
    SetCaption(c.Label14, QStringLiteral("Required window area :"));
    SetCaption(c.Label16, QStringLiteral("Enter selected window area :"));
    SetCaption(c.Label18, QStringLiteral("Sq. mm"));
    v.ShowStampingTable(); // pressing "<<" in code, enabled or not
    c.Text7->setReadOnly(false);
    Describe(c.Text7, QStringLiteral("Selected window area in square millimetres"),
             QStringLiteral("Window area of the lamination chosen from table 2, at least the "
                            "required window area. Enter checks it and completes the design."));
    c.Text7->show();
    Hide({c.Text9, c.Text10, c.Label17, c.Label21});
    SetCaption(c.Label20, QStringLiteral("Sq. mm"));
    ShowLetters(v, true);
    FocusOn(c.Text7);
    c.Command12->show();
    w.Status.SetStatusText(status::SelectLamination());
}

void ShowResultPage(const WindowParts& w, double inductance) {
    const MainControls& c = w.C;
    SetCaption(c.Label14, QString());
    SetCaption(c.Label15, QString());
    Describe(c.Label15, QString(), QString());
    SetCaption(c.Label18, QString());
    MoveLeft(c.Label16, 3200);
    SetCaption(c.Label16, QStringLiteral("Choke inductance :"));
    SetCaption(c.Label20, QStringLiteral("Henry"));
    Describe(c.Text7, QStringLiteral("Choke inductance in henry"),
             QStringLiteral("The inductance of the finished design; the report holds the whole "
                            "design."));
    c.Text7->setText(NumberToText(inductance));
    // The inductance is shown, never read back: Enter cannot take it for a
    // window area, as the window-area step is gone with its button.
    c.Text7->setReadOnly(true);
    c.Command12->hide();
    Show({c.Command13, c.Command14});
    // Saving sets the status text: the completion message, or why not.
    c.Command14->click();
}

void ShowNewDesign(const WindowParts& w) {
    const MainControls& c = w.C;
    const TableViewer& v = w.Viewer;
    w.Window.setFixedSize(StartClientSize);
    CentreOnScreen(w.Window);
    // Six changes of text: the last one, of Text10, leaves a hidden Enter
    // button as the default, so Enter does nothing until a rating box is typed in.
    c.Text7->setReadOnly(false);
    for (QLineEdit* box : {c.Text1, c.Text2, c.Text3, c.Text7, c.Text9, c.Text10}) {
        // Set, not cleared: clear() is an edit that can be undone and keeps
        // every keystroke of the design before, so the boxes' undo history
        // would grow with each design of a long day.
        box->setText(QString());
    }
    SetHeight(c.Shape1, RatingFrameHeight);
    c.Shape1->show();
    Hide({v.Label1, c.Label12});
    MoveLeft(c.Label12, 600);
    MoveLeft(c.Label16, 2280);
    MoveLeft(c.Label17, 2280);
    c.Label19->hide();
    Show({c.Label4, c.Label5, c.Label6, c.Label7, c.Label8, c.Label9, c.Label10});
    SetCaption(c.Label7, QStringLiteral("Enter Following Parameters:"));
    RatingCaptions(c);
    SetCaption(c.Label14, QStringLiteral("The Required Diameter is :"));
    SetCaption(c.Label16, QStringLiteral("Enter Nominal Diameter :"));
    SetCaption(c.Label17, QStringLiteral("Enter Coated Diameter :"));
    for (QLabel* unit : {c.Label18, c.Label20, c.Label21}) {
        SetCaption(unit, QStringLiteral("mm"));
    }
    v.Image1->hide();
    Show({c.Text1, c.Text2, c.Text3});
    v.EI->hide();
    Show({c.Command6, c.Command7, c.Command8, c.Command9, c.Command5});
    c.Command5->setEnabled(true);
    Hide({v.Command1,  v.Command2, c.Command3, c.Command4, c.Command10, c.Command11,
          c.Command12, c.Label14,  c.Label15,  c.Label16,  c.Label17,   c.Label18,
          c.Label20,   c.Label21,  c.Text9,    c.Text10,   c.Text4,     c.Text5,
          c.Text6,     c.Text7,    c.Text8,    c.Text11});
    ShowLetters(v, false);
    PutInNormalState(w.Window);
    Hide({c.Command13, c.Command14});
    FocusOn(c.Text1);
    w.Status.SetStatusText(status::EnterParameters());
}

} // namespace halvory
