// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace halvory::bench {
namespace {

long long WallClockMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// User and system time of the process so far, in microseconds.
long long CpuMicroseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& t) {
        return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
    };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// VmRSS of /proc/self/status: the resident set, in KiB.
long long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

void Report(const char* moment) {
    const long long now = WallClockMicroseconds();
    std::printf("%s %lld %lld %lld\n", moment, now, ResidentKiB(), CpuMicroseconds());
    std::fflush(stdout);
}

// The window paints its whole tree and flushes the frame inside one pass of
// the event loop, starting with its own paint event. A call queued at that
// first paint event therefore runs right after the frame has been flushed.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                Report("first-frame");
                // Whatever the first frame's pass of the event loop left for
                // later has been queued by now, and runs before this.
                QTimer::singleShot(0, qApp, [] {
                    Report("settled");
                    QCoreApplication::exit(0);
                });
            });
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void ReportFirstFrame(QWidget& window) {
    new FirstPaintWatch(window);
    QTimer::singleShot(10000, qApp, [] {
        std::fprintf(stderr, "no frame was painted within 10 seconds\n");
        QCoreApplication::exit(1);
    });
}

} // namespace halvory::bench
