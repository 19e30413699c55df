// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks.h"
#include "data/table_numbers.h"
#include "engine/build_sheet.h"
#include "example_design.h"
#include "report/design_report.h"
#include "report/save_design_report.h"
#include "report/sheet_paper.h"
#include "support/window_driver.h"

#include <QDate>
#include <QFileInfo>

#include <benchmark/benchmark.h>

// Saving the report of a finished design: building its text, and the whole
// save of the "&save" button (text, atomic replacement of the file in HOME,
// request to show it). HOME is a temporary folder for the whole run. And the
// build sheet's PDF and SVG, made in memory.

namespace halvory::bench {
namespace {

void DesignReportTextOfFinishedDesign(benchmark::State& state) {
    DesignRecord record;
    if (!RunExampleStages(record, ExampleSteps.size())) {
        state.SkipWithError("the example design was not accepted");
        return;
    }
    for (auto _ : state) {
        QByteArray text = DesignReportText(record);
        benchmark::DoNotOptimize(text.data());
    }
}

void SaveDesignReportOfFinishedDesign(benchmark::State& state) {
    DesignRecord record;
    if (!RunExampleStages(record, ExampleSteps.size())) {
        state.SkipWithError("the example design was not accepted");
        return;
    }
    const QString path = ReportPath();
    testing::RecordingOpener opener;
    for (auto _ : state) {
        const ReportSaveResult result = SaveDesignReport(record, path, opener);
        if (!result.Written) {
            state.SkipWithError(result.Error.toStdString().c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    if (opener.Opened.size() != state.iterations()) {
        state.SkipWithError("the report was not opened once for each save");
    }
}

// The build sheet of the finished design on stamping "11" as the A4 PDF and
// the drawing's SVG, made in memory as the window and the command line make
// them before writing them.
template <QByteArray (*Make)(const DesignRecord&, const BuildSheetResult&)>
void BuildSheetPaper(benchmark::State& state) {
    DesignRecord record;
    if (!RunExampleStages(record, ExampleSteps.size())) {
        state.SkipWithError("the example design was not accepted");
        return;
    }
    const BuildSheetResult result =
        WorkOutBuildSheet(record, StampingOfRow(*StampingRowNamed("11")));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray paper = Make(record, result);
        bytes = paper.size();
        benchmark::DoNotOptimize(paper.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

QByteArray PdfOfToday(const DesignRecord& record, const BuildSheetResult& result) {
    return BuildSheetPdf(record, result, QDate::currentDate());
}

} // namespace

void RegisterReportBenchmarks() {
    benchmark::RegisterBenchmark("Report/DesignReportText", DesignReportTextOfFinishedDesign);
    benchmark::RegisterBenchmark("Report/SaveDesignReport", SaveDesignReportOfFinishedDesign);
    benchmark::RegisterBenchmark("Report/BuildSheetPdf", BuildSheetPaper<PdfOfToday>)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Report/ChokeSvg", BuildSheetPaper<ChokeSvg>)
        ->Unit(benchmark::kMillisecond);
}

} // namespace halvory::bench
