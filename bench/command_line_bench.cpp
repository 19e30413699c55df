// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks.h"
#include "budget.h"
#include "cli/comparison_output.h"
#include "cli/design_request.h"
#include "cli/whole_design.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

// `halvory design --compare` as the command line works it out, without the
// process around it: the design from its request, the build sheets of the
// stampings the method takes, and the output written. The design is 12 V,
// 0.1 A, 50 Hz in the fine covering, whose 23 mm² window every one of the 28
// stampings reaches.

namespace halvory::bench {
namespace {

using cli::Field;

std::optional<cli::DesignRequest> SmallChoke(benchmark::State& state) {
    cli::FieldTexts texts{};
    texts[static_cast<std::size_t>(Field::Voltage)] = "12";
    texts[static_cast<std::size_t>(Field::Current)] = "0.1";
    texts[static_cast<std::size_t>(Field::Frequency)] = "50";
    texts[static_cast<std::size_t>(Field::Covering)] = "fine";
    cli::RequestReading reading = cli::ReadRequest(texts, cli::Naming::Options);
    if (!reading.Request) {
        state.SkipWithError(reading.Error.c_str());
    }
    return reading.Request;
}

template <std::string (*Write)(const cli::Comparison&)> void Compare(benchmark::State& state) {
    const std::optional<cli::DesignRequest> request = SmallChoke(state);
    if (!request) {
        return;
    }
    for (auto _ : state) {
        const cli::Comparison comparison = cli::WorkOutComparison(*request, cli::Naming::Options);
        std::string out = Write(comparison);
        benchmark::DoNotOptimize(out.data());
        if (comparison.Sheets.size() != 28) {
            state.SkipWithError("not every stamping was compared");
            break;
        }
    }
}

} // namespace

void RegisterCommandLineBenchmarks() {
    benchmark::RegisterBenchmark("CommandLine/CompareText", Compare<cli::ComparisonText>);
    benchmark::RegisterBenchmark("CommandLine/CompareJson", Compare<cli::ComparisonJson>);
    benchmark::RegisterBenchmark("CommandLine/CompareCsv", Compare<cli::ComparisonCsv>);
    benchmark::RegisterBenchmark("CommandLine/CompareSheets", Compare<cli::ComparisonSheets>);
    // The comparison's own forms; the sheets are 28 pages of text for people.
    for (const char* name :
         {"CommandLine/CompareText", "CommandLine/CompareJson", "CommandLine/CompareCsv"}) {
        SetBudget(name, 1.0);
    }
}

} // namespace halvory::bench
