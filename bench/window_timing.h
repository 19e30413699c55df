// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/window_driver.h"
#include "ui/main_window/main_window.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <functional>

// How the window benchmarks time a step: from the key press or click that
// starts it until the window has settled, the handler run and all the work it
// left to the event loop (layout, the repaints of everything it changed)
// done, which is what the designer waits for. The counter "handler_ms" is the
// handler alone, "paints" the paint events that followed.

namespace halvory::bench {

// The driver reports what it could not do (a hidden button, a box without
// the focus) as a failure of GoogleTest, printed at once; outside a test the
// failures collect in one list. A benchmark notes its length when it starts.
class DriverFailures {
public:
    bool Any() const { return Count() != atStart_; }

private:
    static int Count() {
        return ::testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count();
    }
    int atStart_ = Count();
};

// Runs what the last step left to do: posted events (geometry, layout,
// repaints) and the zero-time timers by which item views defer their own
// layout and repaint, until a pass of the event loop finds nothing to do.
void Settle();

// One main window, shown and active, with an opener that only records.
struct ShownWindow {
    DriverFailures Failures;
    testing::RecordingOpener Opener;
    MainWindow Window{Opener};
    testing::WindowDriver Drive{Window};

    bool Show();
    // Shown and walked by the example design to the page; false, with the
    // benchmark's error set, when the window could not be.
    bool WalkedTo(testing::Page page, benchmark::State& state);
};

// Times one action on the window: until settled for the benchmark's clock,
// the action alone and the paints into the sums of the counters.
class TimedAction {
public:
    explicit TimedAction(benchmark::State& state) : state_(state) {}

    // Never inlined, so that a profiler can be limited to the timed work:
    // valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*TimedAction::Run*'
    [[gnu::noinline]] void Run(const std::function<void()>& action);

    // Call once the loop is over.
    void Report();

private:
    benchmark::State& state_;
    long long handlerNs_ = 0;
    long long paints_ = 0;
};

} // namespace halvory::bench
