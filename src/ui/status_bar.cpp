#include "ui/status_bar.h"

#include "ui/faces.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <algorithm>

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

// A panel just wide enough for the widest of the texts, margins and frame
// included, and a pixel for a glyph that reaches into the next one at a
// fractional scale.
void FitPanelTo(QLabel* panel, const QStringList& texts) {
    const QFontMetrics metrics(panel->font());
    int widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    const QMargins margins = panel->contentsMargins();
    panel->setFixedWidth(widest + margins.left() + margins.right() + 2 * panel->frameWidth() + 1);
}

// Every time of the day and every date of this year in the locale's short
// formats: the clock panels keep one width all year, and all the room left
// goes to the status text.
QStringList EveryTime(const QLocale& locale) {
    QStringList times;
    for (int minute = 0; minute < 24 * 60; ++minute) {
        times << locale.toString(QTime(minute / 60, minute % 60), QLocale::ShortFormat);
    }
    return times;
}

QStringList EveryDate(const QLocale& locale) {
    QStringList dates;
    const QDate first(QDate::currentDate().year(), 1, 1);
    for (QDate day = first; day.year() == first.year(); day = day.addDays(1)) {
        dates << locale.toString(day, QLocale::ShortFormat);
    }
    return dates;
}

} // namespace

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent), Time(Panel(QStringLiteral("time"), this)),
      Date(Panel(QStringLiteral("date"), this)), Info(Panel(QStringLiteral("info"), this)),
      clock_(new QTimer(this)) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false); // the window has a fixed size
    // A narrow face, so that every status text of the narrow first pages
    // reads whole beside the clock.
    setFont(InstalledFace(NarrowFaces(), QFont::SansSerif, 8.25));
    setFixedHeight(Px(HeightTwips));
    const QLocale locale;
    FitPanelTo(Time, EveryTime(locale));
    FitPanelTo(Date, EveryDate(locale));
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
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    Time->setText(locale.toString(now.time(), QLocale::ShortFormat));
    Date->setText(locale.toString(now.date(), QLocale::ShortFormat));
}

} // namespace halvory
