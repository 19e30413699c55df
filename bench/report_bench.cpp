// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks.h"
#include "example_design.h"
#include "report/design_report.h"
#include "report/save_design_report.h"
#include "support/window_driver.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

// Saving the report of a finished design: building its text, and the whole
// save of the "&save" button (text, atomic replacement of the file in HOME,
// request to show it). HOME is a temporary folder for the whole run.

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

} // namespace

void RegisterReportBenchmarks() {
    benchmark::RegisterBenchmark("Report/DesignReportText", DesignReportTextOfFinishedDesign);
    benchmark::RegisterBenchmark("Report/SaveDesignReport", SaveDesignReportOfFinishedDesign);
}

} // namespace halvory::bench
