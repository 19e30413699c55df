// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks.h"
#include "budget.h"
#include "data/table_numbers.h"
#include "engine/build_sheet.h"
#include "engine/stamping_choice.h"
#include "example_design.h"
#include "report/build_sheet_text.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

// The build sheet of the finished example design: one sheet on stamping "11",
// its text, the sheets of all 28 stampings as comparing them works them out,
// and the choice of the smallest window the winding fits.

namespace halvory::bench {
namespace {

bool FinishedExample(benchmark::State& state, DesignRecord& record) {
    if (!RunExampleStages(record, ExampleSteps.size())) {
        state.SkipWithError("the example design was not accepted");
        return false;
    }
    return true;
}

void OneSheet(benchmark::State& state) {
    DesignRecord record;
    if (!FinishedExample(state, record)) {
        return;
    }
    const Stamping& eleven = StampingOfRow(9);
    for (auto _ : state) {
        BuildSheetResult result = WorkOutBuildSheet(record, eleven);
        benchmark::DoNotOptimize(result);
    }
}

void SheetText(benchmark::State& state) {
    DesignRecord record;
    if (!FinishedExample(state, record)) {
        return;
    }
    const BuildSheetResult result = WorkOutBuildSheet(record, StampingOfRow(9));
    for (auto _ : state) {
        QString text = BuildSheetText(record, result);
        benchmark::DoNotOptimize(text.data());
    }
}

// Every stamping passes the method when nothing is required of its window, so
// the comparison works out all 28 sheets.
void CompareAllStampings(benchmark::State& state) {
    DesignRecord record;
    if (!FinishedExample(state, record)) {
        return;
    }
    record.RequiredWindowArea = 0;
    for (auto _ : state) {
        std::vector<BuildSheetResult> sheets = CompareStampings(record);
        benchmark::DoNotOptimize(sheets.data());
        if (sheets.size() != 28) {
            state.SkipWithError("not every stamping was compared");
            break;
        }
    }
}

void AdviseFitting(benchmark::State& state) {
    DesignRecord record;
    if (!FinishedExample(state, record)) {
        return;
    }
    for (auto _ : state) {
        std::optional<int> row = AdviseFittingStamping(record);
        benchmark::DoNotOptimize(row);
    }
}

} // namespace

void RegisterBuildSheetBenchmarks() {
    benchmark::RegisterBenchmark("BuildSheet/OneSheet", OneSheet);
    benchmark::RegisterBenchmark("BuildSheet/SheetText", SheetText);
    benchmark::RegisterBenchmark("BuildSheet/CompareAllStampings", CompareAllStampings);
    benchmark::RegisterBenchmark("BuildSheet/AdviseFittingStamping", AdviseFitting);
    SetBudget("BuildSheet/CompareAllStampings", 1.0);
}

} // namespace halvory::bench
