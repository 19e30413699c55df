// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plain_first_page.h"

#include "report/status_texts.h"
#include "ui/looks/faces.h"
#include "ui/looks/system_colours.h"
#include "ui/looks/twips.h"
#include "ui/main_window/clock_widths.h"
#include "version.h"

#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>

namespace halvory::bench {
namespace {

// Builds a fixed-size main window from plain Qt widgets that looks like a form but has no signals
// connected. PlainFirstPage makes the window and a central surface, then small helpers put
// captions, boxes and buttons on it at absolute positions in twips, without a layout. Qt parents
// own the widgets, so destroying the returned window frees them all. A QApplication must exist
// before the call.
constexpr Qt::WindowFlags Flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    // Editing a copy of the current palette keeps the other roles, so Box can call this twice and
    // keep both its base and its text colour.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QFont Face(const QStringList& families, double points, bool bold, bool underline = false) {
    QFont font = InstalledFace(families, QFont::SansSerif, points, bold);
    font.setUnderline(underline);
    return font;
}

QLabel* Label(QWidget* surface, const char* caption, const QRect& place, const QFont& font) {
    auto* label = new QLabel(QString::fromLatin1(caption), surface);
    label->setTextFormat(Qt::PlainText);
    // QLabel centres its text vertically by default, which would push captions down in rectangles
    // taller than one line.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

void Box(QWidget* surface, const QRect& place, const QFont& font) {
    auto* box = new QLineEdit(surface);
    SetColour(box, QPalette::Base, WindowFrameColour());
    SetColour(box, QPalette::Text, Qt::red);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(place);
}

void Button(QWidget* surface, const char* caption, const QRect& place, const QFont& font) {
    // An ampersand in the caption marks the shortcut letter, so "&Clear" shows as Clear and
    // answers to Alt+C.
    auto* button = new QPushButton(QString::fromLatin1(caption), surface);
    button->setFont(font);
    button->setGeometry(place);
}

QLabel* Panel(QStatusBar* bar) {
    auto* panel = new QLabel(bar);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(2, 0, 2, 0);
    return panel;
}

// Wide enough for the widest text of its kind, a pixel to spare.
void FixWidth(QLabel* panel, int textWidth) {
    const QMargins margins = panel->contentsMargins();
    // A text of 50 pixels with margins of 2 on both sides and a frame 1 pixel wide gives 50 + 2 +
    // 2 + 2 + 1 = 57.
    panel->setFixedWidth(textWidth + margins.left() + margins.right() + 2 * panel->frameWidth() +
                         1);
}

void BuildStatusBar(QMainWindow& window) {
    auto* bar = new QStatusBar(&window);
    // The window cannot be resized, and a grip would take room at the right end of the bar.
    bar->setSizeGripEnabled(false);
    bar->setFont(InstalledFace(NarrowFaces(), QFont::SansSerif, 8.25));
    bar->setFixedHeight(Px(255));
    QLabel* time = Panel(bar);
    QLabel* date = Panel(bar);
    QLabel* info = Panel(bar);
    const QLocale locale;
    // The bar's font has to be set before this line: the panels inherit it, and widths measured in
    // another font would not fit their texts.
    const QFontMetrics metrics(bar->font());
    const QDate today = QDate::currentDate();
    FixWidth(time, WidestTimeWidth(metrics, locale));
    FixWidth(date, WidestDateWidth(metrics, locale, today.year()));
    // Time and date are written once and no timer refreshes them.
    time->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
    date->setText(locale.toString(today, QLocale::ShortFormat));
    // The prompt of the first box: on the offscreen platform the window is
    // active by its first frame, and the box has the focus.
    info->setText(status::VoltagePrompt());
    bar->addWidget(time);
    bar->addWidget(date);
    // Only this panel has a stretch factor, so it takes the width that the two fixed panels leave.
    bar->addWidget(info, 1);
    window.setStatusBar(bar);
}

} // namespace

std::unique_ptr<QMainWindow> PlainFirstPage() {
    // The window has no parent, so the returned pointer is its sole owner. The flags leave out the
    // maximise button, in keeping with the fixed size.
    auto window = std::make_unique<QMainWindow>(nullptr, Flags);
    window->setWindowTitle(QStringLiteral("Halvory v") + QLatin1String(Version));
    SetColour(window.get(), QPalette::Window, ScrollBarColour());
    auto* surface = new QWidget(window.get());
    window->setCentralWidget(surface);

    // From back to front.
    auto* helpArea = new QLabel(surface);
    // A label does not fill its background by default, and this one has no text, so without the
    // fill it would paint nothing.
    helpArea->setAutoFillBackground(true);
    // The rectangle starts above the surface, which clips it: of its height of 6735 twips, the
    // part from 0 to 5775 lies below the top edge.
    helpArea->setGeometry(TwipsRect(0, -960, 4575, 6735));

    auto* frame = new QFrame(surface);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    SetColour(frame, QPalette::WindowText, WindowTextColour());
    // The frame spans 840 to 3040 twips vertically and so encloses the three boxes, which run from
    // 960 to 2895.
    frame->setGeometry(TwipsRect(120, 840, 5295, 2200));

    const QFont caption = Face(PlainFaces(), 9.75, true);
    const QFont unit = Face(PlainFaces(), 8.25, true);
    Label(surface, "Enter The Following Parameters:", TwipsRect(720, 360, 5535, 255),
          Face(PlainFaces(), 9.75, true, true));
    Label(surface, "Voltage : ", TwipsRect(240, 1095, 960, 495), caption);
    Label(surface, "Current :", TwipsRect(240, 1800, 975, 495), caption);
    Label(surface, "Frequancy :", TwipsRect(240, 2520, 2535, 615), caption);
    Label(surface, "Volts.", TwipsRect(4140, 1095, 615, 375), unit);
    Label(surface, "Amps.", TwipsRect(4140, 1800, 615, 375), unit);
    Label(surface, "Hz.", TwipsRect(4140, 2520, 1215, 495), unit);

    const QFont rating = Face(PlainFaces(), 12, true);
    // Creation order is also tab order, so this box must come before the other boxes and the
    // buttons to be first in line for the focus. The rows are 720 twips apart.
    Box(surface, TwipsRect(2400, 960, 1355, 495), rating);
    Box(surface, TwipsRect(2400, 1680, 1355, 495), rating);
    Box(surface, TwipsRect(2400, 2400, 1355, 495), rating);

    const QFont button = Face(PlainFaces(), 8.25, false);
    Button(surface, "&Clear", TwipsRect(2040, 4920, 1815, 495), button);
    Button(surface, ">>>", TwipsRect(2040, 5760, 1815, 495), button);

    BuildStatusBar(*window);
    // At 15 twips a pixel this is 5505 / 15 = 367 by 6630 / 15 = 442 pixels, status bar included.
    window->setFixedSize(TwipsSize(5505, 6630));
    return window;
}

} // namespace halvory::bench
