// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks.h"
#include "budget.h"
#include "report/design_report.h"
#include "report/status_texts.h"
#include "support/window_driver.h"
#include "ui/main_window/main_window.h"
#include "window_timing.h"

#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

// The main window, driven by keys and clicks as a designer drives it.
//
// A step is timed as window_timing.h says. What the designer types before the
// step is not timed.
//
// Each page step gets a fresh window walked to the step's page, so every
// iteration is the first design of a window, as the designer meets it. The
// table switches and the save are repeated on one window.

namespace halvory::bench {
namespace {

using testing::ExampleDesign;
using testing::NameOf;
using testing::Page;
using testing::WindowDriver;

constexpr double PageStepBudgetMs = 5;
constexpr double TableSwitchBudgetMs = 2;

struct PageStep {
    const char* Name;
    Page From;                      // where the example walk stops before the step
    void (*Prepare)(WindowDriver&); // what the designer types first, not timed
    void (*Act)(WindowDriver&);     // the key press or click of the step
    QString (*ExpectedStatus)();    // the status text once the step has succeeded
};

void Nothing(WindowDriver& /*drive*/) {}
void PressEnter(WindowDriver& drive) {
    drive.PressEnter();
}

const std::array<PageStep, 5> PageSteps{{
    {"Window/RatingNext", Page::Rating,
     [](WindowDriver& d) {
         d.TypeInto(ControlId::Text1, ExampleDesign::Voltage);
         d.PressEnter();
         d.Type(ExampleDesign::Current);
         d.PressEnter();
         d.Type(ExampleDesign::Frequency);
         d.PressEnter();
     },
     [](WindowDriver& d) { d.Click(ControlId::Command5); }, status::ChangeAssumptions},
    {"Window/AssumptionsNext", Page::Assumptions, Nothing,
     [](WindowDriver& d) { d.Click(ControlId::Command11); }, status::SelectConductor},
    {"Window/NominalDiameterEnter", Page::Conductor,
     [](WindowDriver& d) { d.TypeInto(ControlId::Text9, ExampleDesign::NominalDiameter); },
     PressEnter, status::SelectCoatedDiameter},
    {"Window/CoatedDiameterEnter", Page::Conductor,
     [](WindowDriver& d) {
         d.TypeInto(ControlId::Text9, ExampleDesign::NominalDiameter);
         d.PressEnter();
         d.Type(ExampleDesign::CoatedDiameter);
     },
     PressEnter, status::SelectLamination},
    {"Window/WindowAreaEnter", Page::Window,
     [](WindowDriver& d) { d.Type(ExampleDesign::WindowArea); }, PressEnter,
     [] {
         return status::DesignComplete(ReportPath());
     }},
}};

void RunPageStep(benchmark::State& state, const PageStep& step) {
    TimedAction timed(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownWindow>();
        if (!shown->Show()) {
            state.SkipWithError("the main window did not become active");
            break;
        }
        shown->Drive.WalkTo(step.From);
        step.Prepare(shown->Drive);
        Settle();
        timed.Run([&] { step.Act(shown->Drive); });
        if (shown->Failures.Any()) {
            state.SkipWithError("the window driver could not walk the design");
            break;
        }
        if (shown->Drive.Status() != step.ExpectedStatus()) {
            const QString error = QStringLiteral("the step ended with: ") + shown->Drive.Status();
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        shown.reset();
        Settle();
        state.ResumeTiming();
    }
    timed.Report();
}

// Tabs from where the focus is to the control, as a designer reaches a button
// that the grid covers; false when the tab order does not lead there.
bool TabTo(WindowDriver& drive, const QString& name) {
    for (int presses = 0; presses < 40 && drive.FocusName() != name; ++presses) {
        drive.PressTab();
    }
    return drive.FocusName() == name;
}

// A table in the grid: 75 conductor sizes in 5 columns, or 28 laminations in
// 8 (the heading row is the grid's header, not one of its rows), and the
// switch button that loads it.
struct GridTable {
    ControlId Button;
    int Rows;
    int Columns;
};
constexpr GridTable WireTable{ControlId::Command1, 75, 5};
constexpr GridTable StampingTable{ControlId::Command2, 28, 8};

struct TableSwitch {
    const char* Name;
    const GridTable* Start;              // loaded first, not timed
    std::vector<const GridTable*> Timed; // the switches timed, one after the other
};

const std::array<TableSwitch, 3> TableSwitches{{
    {"Window/ShowWireTable", &StampingTable, {&WireTable}},
    {"Window/ShowStampingTable", &WireTable, {&StampingTable}},
    {"Window/SwitchBackAndForth", &StampingTable, {&WireTable, &StampingTable}},
}};

// On the window page. The switch buttons lie beneath the grid, so a designer
// switches from the keyboard: a click into the grid and Tab, which is not
// timed, put the focus on the enabled button; Space on it is the switch.
void RunTableSwitch(benchmark::State& state, const TableSwitch& tableSwitch) {
    ShownWindow shown;
    if (!shown.Show()) {
        state.SkipWithError("the main window did not become active");
        return;
    }
    WindowDriver& drive = shown.Drive;
    drive.WalkTo(Page::Window);
    Settle();
    auto* grid = qobject_cast<QTableWidget*>(drive.Control(ControlId::EI));
    if (grid == nullptr) {
        state.SkipWithError("the window has no grid EI");
        return;
    }
    const auto holds = [grid](const GridTable& table) {
        return grid->rowCount() == table.Rows && grid->columnCount() == table.Columns;
    };
    const auto focusSwitchFor = [&](const GridTable& table) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        return TabTo(drive, NameOf(table.Button));
    };
    const auto pressSpace = [&] {
        drive.PressKey(Qt::Key_Space);
    };

    TimedAction timed(state);
    for (auto _ : state) {
        state.PauseTiming();
        bool switched = holds(*tableSwitch.Start);
        if (!switched && focusSwitchFor(*tableSwitch.Start)) {
            pressSpace();
            switched = holds(*tableSwitch.Start);
        }
        for (const GridTable* table : tableSwitch.Timed) {
            switched = focusSwitchFor(*table) && switched;
            Settle();
            timed.Run(pressSpace);
            switched = holds(*table) && switched;
        }
        state.ResumeTiming();
        if (!switched || shown.Failures.Any()) {
            state.SkipWithError("a switch button did not load its table");
            break;
        }
    }
    timed.Report();
}

// "&save" on the result page, by its access key Alt+S: the report of the
// finished design written anew and shown again.
void RunSaveOnResultPage(benchmark::State& state) {
    ShownWindow shown;
    if (!shown.WalkedTo(Page::Result, state)) {
        return;
    }
    Settle();
    TimedAction timed(state);
    for (auto _ : state) {
        state.PauseTiming();
        const qsizetype before = shown.Opener.Opened.size();
        timed.Run([&] { shown.Drive.PressAlt(Qt::Key_S); });
        state.ResumeTiming();
        if (shown.Failures.Any() || shown.Opener.Opened.size() != before + 1) {
            state.SkipWithError("Alt+S did not show the report once");
            break;
        }
    }
    timed.Report();
}

void Register(const char* name, auto run) {
    benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

void RegisterWindowBenchmarks() {
    for (const PageStep& step : PageSteps) {
        Register(step.Name, [&step](benchmark::State& state) { RunPageStep(state, step); });
        SetBudget(step.Name, PageStepBudgetMs);
    }
    for (const TableSwitch& tableSwitch : TableSwitches) {
        Register(tableSwitch.Name,
                 [&tableSwitch](benchmark::State& state) { RunTableSwitch(state, tableSwitch); });
        SetBudget(tableSwitch.Name,
                  static_cast<double>(tableSwitch.Timed.size()) * TableSwitchBudgetMs);
    }
    Register("Window/SaveDesignReport", RunSaveOnResultPage);
}

} // namespace halvory::bench
