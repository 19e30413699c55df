// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/status_bar.h"

#include "ui/looks/faces.h"
#include "ui/looks/twips.h"
#include "ui/main_window/clock_widths.h"

#include <QAccessible>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <utility>

namespace halvory {
namespace {

constexpr int HeightTwips = 255;
constexpr int ClockIntervalMs = 1000; // the minute turns over at most a second late

QLabel* Panel(const QString& name, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(2, 0, 2, 0);
    return panel;
}

// A panel just wide enough for a text of the width given, margins and frame
// included, and a pixel for a glyph that reaches into the next one at a
// fractional scale.
void FitPanelTo(QLabel* panel, int textWidth) {
    const QMargins margins = panel->contentsMargins();
    panel->setFixedWidth(textWidth + margins.left() + margins.right() + 2 * panel->frameWidth() +
                         1);
}

} // namespace

QDateTime StatusBar::SystemClock() {
    return QDateTime::currentDateTime();
}

StatusBar::StatusBar(QWidget* parent, Clock clock)
    : QStatusBar(parent), Time(Panel(QStringLiteral("time"), this)),
      Date(Panel(QStringLiteral("date"), this)), Info(Panel(QStringLiteral("info"), this)),
      now_(std::move(clock)), clock_(new QTimer(this)) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false); // the window has a fixed size
    // A narrow face, so that every status text of the narrow first pages
    // reads whole beside the clock.
    setFont(InstalledFace(NarrowFaces(), QFont::SansSerif, 8.25));
    setFixedHeight(Px(HeightTwips));
    // One width all year, the year of the bar's own clock, so that all the
    // room left goes to the status text.
    const QLocale locale;
    const QFontMetrics metrics(Time->font()); // the bar's face, as every panel's
    FitPanelTo(Time, WidestTimeWidth(metrics, locale));
    FitPanelTo(Date, WidestDateWidth(metrics, locale, now_().date().year()));
    addWidget(Time);
    addWidget(Date);
    addWidget(Info, 1);
    // Elided to its own width, the text never asks the bar to be wider.
    Info->setMinimumWidth(1);
    // The clock panels are known by what they show, and said to be the clock.
    Time->setAccessibleDescription(QStringLiteral("The time of day."));
    Date->setAccessibleDescription(QStringLiteral("Today's date."));
    Info->setAccessibleDescription(
        QStringLiteral("Status: the latest prompt or message of the design."));
    Info->installEventFilter(this);

    connect(clock_, &QTimer::timeout, this, &StatusBar::ShowClock);
    clock_->start(ClockIntervalMs);
    ShowClock();
}

void StatusBar::SetStatusText(const QString& text) {
    text_ = text;
    Announce();
    FitStatusText();
}

// Assistive technology hears each status text as it is set, whole where the
// panel shows it elided, and once more when the same text is set again (the
// same choice rejected twice): the text is the info panel's accessible name,
// and a change of name is what a screen reader follows on the desktop.
void StatusBar::Announce() {
    if (Info->accessibleName() != text_) {
        Info->setAccessibleName(text_); // which tells assistive technology itself
        return;
    }
    QAccessibleEvent renamed(Info, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

QString StatusBar::StatusText() const {
    return text_;
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Info && event->type() == QEvent::Resize) {
        FitStatusText();
    }
    return QStatusBar::eventFilter(watched, event);
}

void StatusBar::FitStatusText() {
    const QString shown =
        Info->fontMetrics().elidedText(text_, Qt::ElideRight, Info->contentsRect().width());
    Info->setText(shown);
    Info->setToolTip(shown == text_ ? QString() : text_);
}

void StatusBar::ShowClock() {
    const QDateTime now = now_();
    const QLocale locale;
    Time->setText(locale.toString(now.time(), QLocale::ShortFormat));
    Date->setText(locale.toString(now.date(), QLocale::ShortFormat));
}

} // namespace halvory
