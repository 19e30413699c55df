// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/status_bar.h"

#include "ui/faces.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QTimer>

#include <algorithm>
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

// The widest digit in a font of each script's ten digits, by their zero.
class WidestDigits {
public:
    explicit WidestDigits(const QFontMetrics& metrics) : metrics_(metrics) {}

    // The text with each digit replaced by the widest digit of its script, so
    // that it is as wide as the widest text of its shape.
    QString In(QString text) {
        for (QChar& c : text) {
            const int value = c.digitValue();
            if (c.isDigit() && value >= 0) {
                c = Of(static_cast<char16_t>(c.unicode() - value));
            }
        }
        return text;
    }

private:
    QChar Of(char16_t zero) {
        auto known = widest_.constFind(zero);
        if (known == widest_.constEnd()) {
            QChar widest(zero);
            int widestAdvance = metrics_.horizontalAdvance(widest);
            for (char16_t digit = zero + 1; digit < zero + 10; ++digit) {
                const int advance = metrics_.horizontalAdvance(QChar(digit));
                if (advance > widestAdvance) {
                    widest = QChar(digit);
                    widestAdvance = advance;
                }
            }
            known = widest_.insert(zero, widest);
        }
        return *known;
    }

    const QFontMetrics& metrics_;
    QHash<char16_t, QChar> widest_;
};

// A panel just wide enough for the widest text of any of the shapes, margins
// and frame included, and a pixel for a glyph that reaches into the next one
// at a fractional scale.
void FitPanelTo(QLabel* panel, const QStringList& shapes) {
    const QFontMetrics metrics(panel->font());
    WidestDigits digits(metrics);
    QSet<QString> measured;
    int widest = 0;
    for (const QString& shape : shapes) {
        const QString text = digits.In(shape);
        if (!measured.contains(text)) {
            measured.insert(text);
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
    }
    const QMargins margins = panel->contentsMargins();
    panel->setFixedWidth(widest + margins.left() + margins.right() + 2 * panel->frameWidth() + 1);
}

// One time of the day and one date of this year of each shape the locale's
// short formats give, so that the clock panels keep one width all year and
// all the room left goes to the status text. Every digit stands for any
// other, so the shapes differ only in the number of digits and in names:
// each hour of the day (its digits and its day period) with one-digit and
// two-digit minutes and seconds, and each month with each day of the week,
// on days of one digit and of two.
QStringList TimeShapes(const QLocale& locale) {
    QStringList times;
    for (int hour = 0; hour < 24; ++hour) {
        for (const int minute : {0, 10}) {
            times << locale.toString(QTime(hour, minute, minute), QLocale::ShortFormat);
        }
    }
    return times;
}

QStringList DateShapes(const QLocale& locale) {
    QStringList dates;
    const int year = QDate::currentDate().year();
    for (int month = 1; month <= 12; ++month) {
        for (const int firstDay : {1, 10}) {
            for (int day = firstDay; day < firstDay + 7; ++day) {
                dates << locale.toString(QDate(year, month, day), QLocale::ShortFormat);
            }
        }
    }
    return dates;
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
    const QLocale locale;
    FitPanelTo(Time, TimeShapes(locale));
    FitPanelTo(Date, DateShapes(locale));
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
