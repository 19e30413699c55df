// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_timing.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

namespace halvory::bench {
namespace {

// Counts the paint events of every widget while it lives.
class PaintCounter final : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    long long Paints = 0;

protected:
    // Installed on the application, this sees each event before its receiver does; returning false
    // lets the event go on, so counting suppresses no repaint.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

void Settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QCoreApplication::sendPostedEvents();
    // AllEvents handles what is pending without waiting for more. The limit of 100 passes ends the
    // loop even if a timer or repaint keeps making new work.
    for (int pass = 0; pass < 100 && dispatcher->processEvents(QEventLoop::AllEvents); ++pass) {
    }
}

bool ShownWindow::Show() {
    Window.show();
    return QTest::qWaitForWindowActive(&Window);
}

bool ShownWindow::WalkedTo(testing::Page page, benchmark::State& state) {
    if (!Show()) {
        state.SkipWithError("the main window did not become active");
        return false;
    }
    Drive.WalkTo(page);
    if (Failures.Any()) {
        state.SkipWithError("the window driver could not walk the design");
        return false;
    }
    return true;
}

// The clock must be paused on entry and is paused again on return. The paint filter is installed
// before the clock resumes, so its setup is not timed.
void TimedAction::Run(const std::function<void()>& action) {
    PaintCounter paints;
    state_.ResumeTiming();
    QElapsedTimer handler;
    handler.start();
    action();
    // Read before Settle, so the deferred layout and repaints count towards the benchmark's clock
    // but not the handler's time.
    handlerNs_ += handler.nsecsElapsed();
    Settle();
    state_.PauseTiming();
    paints_ += paints.Paints;
}

void TimedAction::Report() {
    // Nanoseconds become milliseconds, then kAvgIterations divides by the iterations: 6,000,000 ns
    // over 3 iterations gives 2 ms.
    state_.counters["handler_ms"] = benchmark::Counter(static_cast<double>(handlerNs_) / 1e6,
                                                       benchmark::Counter::kAvgIterations);
    state_.counters["paints"] =
        benchmark::Counter(static_cast<double>(paints_), benchmark::Counter::kAvgIterations);
}

} // namespace halvory::bench
