// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks.h"
#include "budget.h"
#include "support/sheet_driver.h"
#include "window_timing.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

// The build sheet window, driven as a designer drives it from the result page
// of the example design, timed as window_timing.h says: its first opening in a
// window, a recomputation after one key typed into a construction entry, and
// the PDF saved from its file dialog.

namespace halvory::bench {
namespace {

using testing::Page;
using testing::SheetDriver;

constexpr double OpenBudgetMs = 50;
constexpr double EditBudgetMs = 5;
constexpr double PdfBudgetMs = 200;

// The twelve stampings the example design passes, offered once it is open.
constexpr int OfferedStampings = 12;

// The example design's result page with its build sheet open; false, with
// the benchmark's error set, when it could not be opened.
bool SheetOpen(ShownWindow& shown, SheetDriver& sheet, benchmark::State& state) {
    if (!shown.WalkedTo(Page::Result, state)) {
        return false;
    }
    if (sheet.Open() == nullptr) {
        state.SkipWithError("Alt+B did not show the build sheet");
        return false;
    }
    return true;
}

// Each iteration a fresh main window walked to the result page, where Alt+B
// makes the sheet window and shows it.
void RunOpenSheet(benchmark::State& state) {
    TimedAction timed(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownWindow>();
        if (!shown->WalkedTo(Page::Result, state)) {
            break;
        }
        Settle();
        timed.Run([&] { shown->Drive.PressAlt(Qt::Key_B); });
        SheetDriver sheet(shown->Window);
        if (shown->Failures.Any() || shown->Window.Sheet() == nullptr ||
            !shown->Window.Sheet()->isVisible() || sheet.Stampings().size() != OfferedStampings) {
            state.SkipWithError("Alt+B did not show the build sheet");
            break;
        }
        shown.reset();
        Settle();
        state.ResumeTiming();
    }
    timed.Report();
}

// One key into the former wall's entry, which works the sheet out again and
// draws it anew: "1." stands there, and the key makes it 1.5 or 1.6 in turn.
void RunEditAssumption(benchmark::State& state) {
    ShownWindow shown;
    SheetDriver sheet(shown.Window);
    if (!SheetOpen(shown, sheet, state)) {
        return;
    }
    QLineEdit* wall = sheet.Entry(QStringLiteral("FormerWall"));
    TimedAction timed(state);
    bool five = true;
    for (auto _ : state) {
        state.PauseTiming();
        sheet.TypeInto(QStringLiteral("FormerWall"), QStringLiteral("1."));
        Settle();
        const Qt::Key digit = five ? Qt::Key_5 : Qt::Key_6;
        timed.Run([&] { QTest::keyClick(wall, digit); });
        const QString room = sheet.Figure(BuildQuantity::WindingRoom);
        if (shown.Failures.Any() ||
            room != (five ? QStringLiteral("16.55") : QStringLiteral("16.45"))) {
            state.SkipWithError("the edit did not work the sheet out again");
            break;
        }
        five = !five;
        state.ResumeTiming();
    }
    timed.Report();
}

// "Save as PDF..." by Alt+P, not timed; then Enter in its file dialog on the
// name offered, which writes the PDF in the home folder.
void RunSavePdf(benchmark::State& state) {
    ShownWindow shown;
    SheetDriver sheet(shown.Window);
    if (!SheetOpen(shown, sheet, state)) {
        return;
    }
    const QString path = QDir::home().filePath(QStringLiteral("Halvory-stamping-11.pdf"));
    TimedAction timed(state);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path); // a new file each time: no question whether to replace it
        if (sheet.AskForPdf() == nullptr) {
            state.SkipWithError("Alt+P showed no file dialog");
            break;
        }
        Settle();
        timed.Run([&] { sheet.SavePdfAs(QString()); });
        if (shown.Failures.Any() || !QFile::exists(path)) {
            state.SkipWithError("the PDF was not written");
            break;
        }
        state.counters["bytes"] = static_cast<double>(QFile(path).size());
        state.ResumeTiming();
    }
    timed.Report();
}

void Register(const char* name, void (*run)(benchmark::State&), double budgetMs) {
    benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->UseRealTime();
    SetBudget(name, budgetMs);
}

} // namespace

void RegisterSheetWindowBenchmarks() {
    Register("Sheet/OpenFirstTime", RunOpenSheet, OpenBudgetMs);
    Register("Sheet/EditAssumption", RunEditAssumption, EditBudgetMs);
    Register("Sheet/SavePdf", RunSavePdf, PdfBudgetMs);
}

} // namespace halvory::bench
