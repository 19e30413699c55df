// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/controls.h"

#include "ui/looks/accessible.h"
#include "ui/looks/caption.h"
#include "ui/looks/colour.h"
#include "ui/looks/faces.h"
#include "ui/looks/system_colours.h"
#include "ui/looks/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace halvory {
namespace {

// The window's face, bold Liberation Sans where the designer's own face is not
// installed; looked up once, as every control shares it.
QFont ControlFont(double points, bool bold = true, bool underline = false) {
    // The face is looked up with a nominal size only, since each call puts its own size, weight
    // and underline on a copy and leaves the shared face unchanged.
    static const QFont face = InstalledFace(PlainFaces(), QFont::SansSerif, 9.75);
    QFont font = face;
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// "PosterBodoni BT", the display face of the viewer's title, and close ones
// Debian has.
QStringList TitleFaces() {
    return {QStringLiteral("PosterBodoni BT"), QStringLiteral("C059"),
            QStringLiteral("URW Bookman"), QStringLiteral("DejaVu Serif"),
            QStringLiteral("Liberation Serif")};
}

// Reads each byte as one character, so a table text must hold Latin-1: a character stored as two
// UTF-8 bytes would show as two. A null pointer gives an empty string.
QString Latin1(const char* text) {
    return QString::fromLatin1(text);
}

QWidget* CreateLabel(QWidget* surface, const ControlEntry& entry, const QRect& place) {
    auto* label = new QLabel(surface);
    // A QLabel otherwise guesses whether its text is rich text, and a caption that looks like
    // markup would be rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    switch (entry.Style) {
    case Look::HelpArea:
        // No face is set in this case, so the label keeps the one it inherits from the surface.
        label->setAutoFillBackground(true); // in the window's own colour, from its palette
        break;
    case Look::Unit:
        label->setFont(ControlFont(8.25));
        break;
    case Look::Heading:
        label->setFont(ControlFont(9.75, true, true));
        break;
    default:
        label->setFont(ControlFont(9.75));
        break;
    }
    // The order matters: SetCaption measures the text in the label's current font and reads the
    // size PlaceLabel stored. With a place of 50 by 13 and a caption that measures 60 by 15, the
    // label becomes 61 by 15.
    PlaceLabel(label, place);
    SetCaption(label, Latin1(entry.Caption));
    return label;
}

// Its caption comes with the table it names (TableViewer::ShowWireTable).
QWidget* CreateTitle(QWidget* surface, const QRect& place) {
    auto* title = new QLabel(surface);
    QFont face = InstalledFace(TitleFaces(), QFont::Serif, 14.25);
    face.setUnderline(true);
    title->setFont(face);
    // Stores the place now, so that a caption set later through SetCaption can grow from it and
    // shrink back to it.
    PlaceLabel(title, place);
    return title;
}

QWidget* CreateLetter(QWidget* surface, const ControlEntry& entry, const QRect& place) {
    static const QFont face = InstalledFace(PlainFaces(), QFont::SansSerif, 12, true);
    auto* letter = new QLabel(Latin1(entry.Caption), surface);
    // Set directly, not with PlaceLabel, so no place size is stored: SetCaption would shrink this
    // label to its text, and PlaceOf would return an invalid size.
    letter->setGeometry(place);
    letter->setFont(face);
    SetColour(letter, QPalette::WindowText, Qt::blue);
    letter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return letter;
}

QWidget* CreateFrame(QWidget* surface, const QRect& place) {
    auto* frame = new QFrame(surface);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    // A plain frame draws its lines in the WindowText colour, so this sets the colour of the
    // outline.
    SetColour(frame, QPalette::WindowText, WindowTextColour());
    // A drawn outline, not a control: clicks go through it to the window.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(place);
    return frame;
}

// The boxes' ground is fixed, so their text is drawn in a colour that reads on it.
QWidget* CreateBox(QWidget* surface, const ControlEntry& entry, const QRect& place) {
    auto* box = new QLineEdit(surface);
    const QColor ground = WindowFrameColour();
    SetColour(box, QPalette::Base, ground);
    switch (entry.Style) {
    case Look::DiameterBox:
        box->setFont(ControlFont(9.75));
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetColour(box, QPalette::Text, ReadableOn(ground, Qt::red));
        break;
    case Look::ResultBox:
        box->setFont(ControlFont(9.75));
        box->setAlignment(Qt::AlignCenter);
        SetColour(box, QPalette::Text, ReadableOn(ground, MenuColour()));
        break;
    default:
        box->setFont(ControlFont(12));
        box->setAlignment(Qt::AlignCenter);
        SetColour(box, QPalette::Text, ReadableOn(ground, Qt::red));
        break;
    }
    box->setGeometry(place);
    return box;
}

QWidget* CreateButton(QWidget* surface, const ControlEntry& entry, const QRect& place) {
    auto* button = new QPushButton(Latin1(entry.Caption), surface);
    // The switch buttons beneath the grid keep the desktop's own face.
    if (entry.Style != Look::Switch) {
        button->setFont(ControlFont(8.25, false));
        button->setAutoDefault(false);
    }
    if (entry.Style == Look::EnterButton) {
        // A click leaves the focus where it was, and WatchControls (keyboard.cpp) passes over
        // buttons with this policy.
        button->setFocusPolicy(Qt::NoFocus);
    }
    button->setGeometry(place);
    return button;
}

// Chooses the maker in two steps: looks that need a maker of their own go first, then the rest by
// kind, with a label for whatever is left.
QWidget* Create(QWidget* surface, const ControlEntry& entry, MakeViewerControl viewerControl) {
    const QRect place = TwipsRect(entry.At.Left, entry.At.Top, entry.At.Width, entry.At.Height);
    switch (entry.Style) {
    case Look::Title:
        return CreateTitle(surface, place);
    case Look::Letter:
        return CreateLetter(surface, entry, place);
    case Look::Grid:
    case Look::Sketch:
        return viewerControl(surface, entry, place);
    default:
        break;
    }
    switch (KindOf(entry.Style)) {
    case Kind::Frame:
        return CreateFrame(surface, place);
    case Kind::Box:
        return CreateBox(surface, entry, place);
    case Kind::Button:
        return CreateButton(surface, entry, place);
    default:
        return CreateLabel(surface, entry, place);
    }
}

} // namespace

// Fills the slots of one build time and leaves the others as they are, null if not built yet. The
// surface owns the widgets as their parent. A second call with the same time would create a second
// set over the first and overwrite the pointers.
void Controls::Build(QWidget* surface, Built when, MakeViewerControl viewerControl) {
    for (const ControlEntry& entry : control_table::Rows) {
        if (entry.When != when) {
            continue;
        }
        // Siblings stack in the order they are created, so a later row of the table lies above an
        // earlier one where they overlap.
        QWidget* control = Create(surface, entry, viewerControl);
        control->setObjectName(Latin1(entry.Name));
        if (entry.Said.Name != nullptr) {
            Describe(control, Latin1(entry.Said.Name), Latin1(entry.Said.Description));
        }
        if (when == Built::AfterFirstFrame) {
            // An explicit hide also keeps the control hidden when its parent is shown later.
            control->hide();
        }
        // Controls::Get casts this pointer unchecked to the class WidgetOfKind names, so the maker
        // chosen in Create must return that class for the row's kind.
        widgets_[IndexOf(entry.Id)] = control;
    }
}

} // namespace halvory
