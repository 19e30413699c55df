// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_table.h"

#include "ui/accessible.h"
#include "ui/caption.h"
#include "ui/colour.h"
#include "ui/faces.h"
#include "ui/stamping_sketch.h"
#include "ui/system_colours.h"
#include "ui/table_viewer.h"
#include "ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace halvory {
namespace {

// Each entry gives the member to fill, the object name, the place in twips (1440 to the inch) as
// left, top, width and height, the caption, the look and, for some, the words for Describe. The
// order counts: BuildControls creates the controls from top to bottom, and Qt stacks a new child
// above its older siblings. Label3 comes first because its rectangle runs under many of the
// others; moved down the list, it would cover them and take their clicks. Some entries share a
// place, as Text1 and Text4 do at 2400, 960, so they must not be visible together.
const ControlEntry Controls[]{
    {&MainControls::Label3,
     "Label3",
     {0, -960, 4575, 6735},
     "",
     Look::HelpArea,
     {"Help area", "A click here opens How To Use."}},
    {&MainControls::Shape1, "Shape1", {120, 840, 5295, 3645}, "", Look::Frame},
    {&MainControls::Label7,
     "Label7",
     {720, 360, 5535, 255},
     "Enter The Following Parameters:",
     Look::Heading},
    {&MainControls::Label4, "Label4", {240, 1095, 960, 495}, "Voltage : ", Look::Caption},
    {&MainControls::Label5, "Label5", {240, 1800, 975, 495}, "Current :", Look::Caption},
    {&MainControls::Label6, "Label6", {240, 2520, 2535, 615}, "Frequancy :", Look::Caption},
    {&MainControls::Label8, "Label8", {4140, 1095, 615, 375}, "Volts.", Look::Unit},
    {&MainControls::Label9, "Label9", {4140, 1800, 615, 375}, "Amps.", Look::Unit},
    {&MainControls::Label10, "Label10", {4140, 2520, 1215, 495}, "Hz.", Look::Unit},
    {&MainControls::Label12, "Label12", {240, 3225, 2175, 255}, "Stacking Factor :", Look::Caption},
    {&MainControls::Label19, "Label19", {240, 3960, 1935, 375}, "No. of air gap :", Look::Caption},
    {&MainControls::Label14,
     "Label14",
     {2280, 5040, 3495, 495},
     "The Required Diameter is :",
     Look::Heading},
    {&MainControls::Label15, "Label15", {5400, 5040, 2175, 375}, "", Look::Caption},
    {&MainControls::Label18, "Label18", {8040, 5040, 1215, 375}, "mm", Look::Caption},
    {&MainControls::Label16,
     "Label16",
     {2280, 5640, 3135, 495},
     "Enter Nominal Diameter :",
     Look::Caption},
    {&MainControls::Label20, "Label20", {8040, 5640, 1335, 255}, "mm", Look::Caption},
    {&MainControls::Label17,
     "Label17",
     {2280, 6360, 2535, 495},
     "Enter Coated Diameter :",
     Look::Caption},
    {&MainControls::Label21, "Label21", {8040, 6360, 735, 255}, "mm", Look::Caption},
    {&MainControls::Text1,
     "Text1",
     {2400, 960, 1355, 495},
     "",
     Look::RatingBox,
     {"Voltage in volts", "Operating voltage of the choke. Enter moves on to the current."}},
    {&MainControls::Text2,
     "Text2",
     {2400, 1680, 1355, 495},
     "",
     Look::RatingBox,
     {"Current in amperes", "Operating current of the choke. Enter moves on to the frequency."}},
    {&MainControls::Text3,
     "Text3",
     {2400, 2400, 1355, 495},
     "",
     Look::RatingBox,
     {"Frequency in hertz", "Operating frequency of the choke. Enter moves on to Clear."}},
    {&MainControls::Text9,
     "Text9",
     {5400, 5520, 2535, 495},
     "",
     Look::DiameterBox,
     {"Nominal diameter in mm", "Nominal diameter of the conductor chosen from table 1. Enter "
                                "checks it against the required diameter."}},
    {&MainControls::Text10,
     "Text10",
     {5400, 6240, 2535, 495},
     "",
     Look::DiameterBox,
     {"Coated diameter in mm", "Coated diameter of the conductor chosen from table 1. Enter checks "
                               "it and goes on to the lamination."}},
    {&MainControls::Command9,
     "Command9",
     {2040, 4920, 1815, 495},
     "&Clear",
     Look::Button,
     {"Clear", "Empties the voltage, current and frequency boxes."}},
    {&MainControls::Command5,
     "Command5",
     {2040, 5760, 1815, 495},
     ">>>",
     Look::Button,
     {"Next", "Goes on to the assumptions once voltage, current and frequency are filled in."}},
    {&MainControls::Command6,
     "Command6",
     {9960, 960, 255, 495},
     "Command6",
     Look::EnterButton,
     {"Enter in the voltage box",
      "Pressed by Enter after the voltage is typed: moves on to the current. Not reached by Tab."}},
    {&MainControls::Command7,
     "Command7",
     {10200, 1080, 135, 495},
     "Command7",
     Look::EnterButton,
     {"Enter in the current box", "Pressed by Enter after the current is typed: moves on to the "
                                  "frequency. Not reached by Tab."}},
    {&MainControls::Command8,
     "Command8",
     {10320, 960, 135, 495},
     "Command8",
     Look::EnterButton,
     {"Enter in the frequency box",
      "Pressed by Enter after the frequency is typed: moves on to Clear. Not reached by Tab."}},
    {&MainControls::Command3,
     "Command3",
     {9480, 1200, 255, 375},
     "Command3",
     Look::EnterButton,
     {"Enter in the nominal diameter box",
      "Pressed by Enter after the nominal diameter is typed: checks it. Not reached by Tab."}},
    {&MainControls::Command4,
     "Command4",
     {8400, 840, 495, 375},
     "Command4",
     Look::EnterButton,
     {"Enter in the coated diameter box",
      "Pressed by Enter after the coated diameter is typed: checks it and goes on to the "
      "lamination. Not reached by Tab."}},
    {&MainControls::Command12,
     "Command12",
     {8760, 1200, 495, 375},
     "Command12",
     Look::EnterButton,
     {"Enter in the window area box", "Pressed by Enter after the window area is typed: checks it "
                                      "and completes the design. Not reached by Tab."}},
    {&MainControls::Command14,
     "Command14",
     {8640, 2280, 2055, 495},
     "&save",
     Look::Button,
     {"Save report", "Writes the design report again and opens it."}},
    {&MainControls::Text4,
     "Text4",
     {2400, 960, 1335, 495},
     "",
     Look::RatingBox,
     {"Turns per volt", "Proposed from the rating; change it if the design needs another."}},
    {&MainControls::Text5,
     "Text5",
     {2400, 1680, 1335, 495},
     "",
     Look::RatingBox,
     {"Maximum flux density in webers per square metre",
      "Assumed 1.0; change it if the design needs another."}},
    {&MainControls::Text6,
     "Text6",
     {2400, 2400, 1335, 495},
     "",
     Look::RatingBox,
     {"Current density in amperes per square millimetre",
      "Assumed 2.3; change it if the design needs another."}},
    {&MainControls::Text8,
     "Text8",
     {2400, 3120, 1335, 495},
     "",
     Look::RatingBox,
     {"Stacking factor", "Assumed 0.9; change it if the design needs another."}},
    {&MainControls::Text11,
     "Text11",
     {2400, 3840, 1335, 495},
     "",
     Look::RatingBox,
     {"Number of air gaps", "Assumed 2; change it if the design needs another."}},
    {&MainControls::Command10,
     "Command10",
     {2040, 4920, 1815, 495},
     "<<<",
     Look::Button,
     {"Back", "Back to voltage, current and frequency; changed assumptions are lost."}},
    {&MainControls::Command11,
     "Command11",
     {2040, 5760, 1815, 495},
     ">>>",
     Look::Button,
     {"Next", "Sizes the core and the winding and goes on to the conductor."}},
    {&MainControls::Text7, "Text7", {5400, 5520, 2535, 495}, "", Look::ResultBox},
    {&MainControls::Command13,
     "Command13",
     {5600, 6240, 2175, 495},
     "&New",
     Look::Button,
     {"New design", "Starts another design with every box empty."}},
    {&MainControls::Command15,
     "Command15",
     {7920, 6240, 2175, 495},
     "&Build sheet",
     Look::Button,
     {"Build sheet", "Opens the build sheet: the choke drawn to scale on a stamping, what it "
                     "takes to wind it, and whether it fits."}},
};

// The window's face, bold Liberation Sans where the designer's own face is not
// installed; looked up once, as every control shares it.
QFont ControlFont(double points, bool bold = true, bool underline = false) {
    // A static local is filled on the first call, not when the program loads. The size passed here
    // does not reach the controls, as setPointSizeF replaces it in the copy made below.
    static const QFont face = InstalledFace(PlainFaces(), QFont::SansSerif, 9.75);
    QFont font = face;
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// The Create overloads each make one kind of control; the type of the member in the table entry
// picks the overload. The slot is a reference to the pointer in MainControls, so assigning it
// fills the structure, while the surface, as parent, owns the widget and deletes it. A new kind of
// control needs its own overload, or the visit in BuildControls does not compile.
void Create(QLabel*& slot, QWidget* surface, const ControlEntry& entry) {
    slot = new QLabel(surface);
    slot->setTextFormat(Qt::PlainText);
    slot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    slot->setWordWrap(false);
    // The help area gets no font of its own, as its caption is empty; looks without a case here
    // take the plain 9.75 point face.
    switch (entry.Style) {
    case Look::HelpArea:
        slot->setAutoFillBackground(true); // in the window's own colour, from its palette
        break;
    case Look::Unit:
        slot->setFont(ControlFont(8.25));
        break;
    case Look::Heading:
        slot->setFont(ControlFont(9.75, true, true));
        break;
    default:
        slot->setFont(ControlFont(9.75));
        break;
    }
}

void Create(QFrame*& slot, QWidget* surface, const ControlEntry&) {
    slot = new QFrame(surface);
    slot->setFrameStyle(QFrame::Box | QFrame::Plain);
    slot->setLineWidth(2);
    // A plain frame is drawn in the palette's WindowText colour, so this sets the colour of the
    // outline.
    SetColour(slot, QPalette::WindowText, WindowTextColour());
    // A drawn outline, not a control: clicks go through it to the window.
    slot->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The boxes' ground is fixed, so their text is drawn in a colour that reads on it.
void Create(QLineEdit*& slot, QWidget* surface, const ControlEntry& entry) {
    slot = new QLineEdit(surface);
    const QColor ground = WindowFrameColour();
    // Base is the colour a line edit fills itself with. SetColour changes one role in a copy of
    // the widget's palette, so setting Text later leaves this ground in place.
    SetColour(slot, QPalette::Base, ground);
    switch (entry.Style) {
    case Look::DiameterBox:
        slot->setFont(ControlFont(9.75));
        slot->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Red stays only where its contrast with the ground is at least 4.5. On black it is
        // (0.2126 + 0.05) / 0.05, about 5.3, and red is kept; on white it is 1.05 / 0.2626, about
        // 4.0, so ReadableOn gives black instead.
        SetColour(slot, QPalette::Text, ReadableOn(ground, Qt::red));
        break;
    case Look::ResultBox:
        slot->setFont(ControlFont(9.75));
        slot->setAlignment(Qt::AlignCenter);
        SetColour(slot, QPalette::Text, ReadableOn(ground, MenuColour()));
        break;
    // The rating boxes come here, with larger text than the diameter and result boxes.
    default:
        slot->setFont(ControlFont(12));
        slot->setAlignment(Qt::AlignCenter);
        SetColour(slot, QPalette::Text, ReadableOn(ground, Qt::red));
        break;
    }
}

void Create(QPushButton*& slot, QWidget* surface, const ControlEntry& entry) {
    // The caption goes in with the constructor, and an ampersand in it marks the shortcut letter:
    // "&Clear" answers to Alt+C. BuildControls sets captions on labels only.
    slot = new QPushButton(QString::fromLatin1(entry.Caption), surface);
    slot->setFont(ControlFont(8.25, false));
    // Keeps Qt from making a button the default just because it has the focus; DefaultButton
    // decides which button Enter presses.
    slot->setAutoDefault(false);
    if (entry.Style == Look::EnterButton) {
        // Keeps both Tab and a click from moving the focus to the button. WatchControls in
        // keyboard.cpp also goes by this policy to pass over the Enter buttons, so changing it
        // changes what is watched there.
        slot->setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace

// The span views a static array, so pointers to its entries, such as those ControlIndex keeps,
// stay valid while the program runs.
std::span<const ControlEntry> ControlTable() {
    return Controls;
}

// The variant holds a pointer to a member of one of several widget types; the lambda's stated
// return type brings them all to QWidget*. The slot must have been filled by Create before the
// result is used.
QWidget* ControlOf(const MainControls& c, const ControlEntry& entry) {
    return std::visit([&](auto member) -> QWidget* { return c.*member; }, entry.Member);
}

// Makes one control per entry, then names, describes and places it. No control is shown
// explicitly: a child made before its parent is first shown appears along with it, but one added
// to a visible parent would stay hidden.
MainControls BuildControls(QWidget* surface) {
    MainControls c;
    for (const ControlEntry& entry : Controls) {
        // This must come before ControlOf, which reads the pointer that Create stores.
        std::visit([&](auto member) { Create(c.*member, surface, entry); }, entry.Member);
        QWidget* control = ControlOf(c, entry);
        // ControlIndex leaves out children without an object name, so keyboard.cpp could not find
        // the control without this.
        control->setObjectName(QString::fromLatin1(entry.Name));
        // Entries that end after their look have no words to pass on, and their controls are left
        // undescribed.
        if (entry.Said.Name != nullptr) {
            Describe(control, QString::fromLatin1(entry.Said.Name),
                     QString::fromLatin1(entry.Said.Description));
        }
        const QRect place = TwipsRect(entry.At.Left, entry.At.Top, entry.At.Width, entry.At.Height);
        // Labels take their place and caption through the caption helpers. For the frame and the
        // boxes the table's caption is not used, and it is empty in each of their entries.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            PlaceLabel(label, place);
            SetCaption(label, QString::fromLatin1(entry.Caption));
        } else {
            control->setGeometry(place);
        }
    }
    // Copies pointers only; the widgets stay with the surface and go when it is destroyed.
    return c;
}

void ArrangeStacking(const TableViewer& viewer) {
    // The grid covers the switch buttons, "&save" and the Enter buttons that
    // lie inside its rectangle; the sketch's letters are drawn over it.
    viewer.EI->raise();
    // raise() puts a widget above all its siblings, so these calls run from the bottom up: EI,
    // Image1, then the letters. Raising the letters earlier would let Image1 cover them, and a
    // sibling created after this call would lie above them all.
    viewer.Image1->raise();
    for (QLabel* letter : viewer.Label2) {
        letter->raise();
    }
}

} // namespace halvory
