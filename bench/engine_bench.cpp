// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks.h"
#include "example_design.h"

#include <benchmark/benchmark.h>

#include <string>

// The five calculation stages on their own, each run again and again on a
// record that the earlier stages of the example have filled. A stage
// overwrites only what it writes, so every iteration does the same work.

namespace halvory::bench {

void RegisterEngineBenchmarks() {
    for (std::size_t index = 0; index < ExampleSteps.size(); ++index) {
        const std::string name = std::string("Engine/") + ExampleSteps[index].Stage;
        benchmark::RegisterBenchmark(name.c_str(), [index](benchmark::State& state) {
            DesignRecord record;
            if (!RunExampleStages(record, index)) {
                state.SkipWithError("an earlier stage of the example was not accepted");
                return;
            }
            for (auto _ : state) {
                const StageResult result = ExampleSteps[index].Run(record);
                benchmark::DoNotOptimize(result);
                benchmark::ClobberMemory();
                if (!result.Accepted()) {
                    state.SkipWithError("the stage did not accept the example");
                    break;
                }
            }
        });
    }
}

} // namespace halvory::bench
