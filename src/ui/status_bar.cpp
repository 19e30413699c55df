#include "ui/status_bar.h"

#include "ui/faces.h"
#include "ui/twips.h"

#include <QDateTime>
#include <QEvent>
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
    panel->setContentsMargins(2, 0, 2, 0);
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
    // Elided to its own width, the text never asks the bar to be wider.
    Info->setMinimumWidth(1);
    Info->installEventFilter(this);

    connect(clock_, &QTimer::timeout, this, &StatusBar::ShowClock);
    clock_->start(ClockIntervalMs);
    ShowClock();
}

void StatusBar::SetStatusText(const QString& text) {
    text_ = text;
    FitStatusText();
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
