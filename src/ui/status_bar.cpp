#include "ui/status_bar.h"

#include "ui/faces.h"
#include "ui/twips.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace halvory {
namespace {

constexpr int HeightTwips = 255;
constexpr int ClockIntervalMs = 1000; // the minute turns over at most a second late

QLabel* Panel(const QString& name, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(3, 0, 3, 0);
    return panel;
}

} // namespace

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent), Time(Panel(QStringLiteral("time"), this)),
      Date(Panel(QStringLiteral("date"), this)), Info(Panel(QStringLiteral("info"), this)),
      clock_(new QTimer(this)) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false); // the window has a fixed size
    setFont(InstalledFace(PlainFaces(), QFont::SansSerif, 8.25));
    setFixedHeight(Px(HeightTwips));
    addWidget(Time);
    addWidget(Date);
    addWidget(Info, 1);

    connect(clock_, &QTimer::timeout, this, &StatusBar::ShowClock);
    clock_->start(ClockIntervalMs);
    ShowClock();
}

void StatusBar::SetStatusText(const QString& text) {
    Info->setText(text);
}

QString StatusBar::StatusText() const {
    return Info->text();
}

void StatusBar::ShowClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    Time->setText(locale.toString(now.time(), QLocale::ShortFormat));
    Date->setText(locale.toString(now.date(), QLocale::ShortFormat));
}

} // namespace halvory
