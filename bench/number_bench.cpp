// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks.h"
#include "data/table_numbers.h"
#include "engine/build_sheet.h"
#include "engine/build_sheet_fields.h"
#include "engine/design_record_fields.h"
#include "example_design.h"
#include "report/shortest_double.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

// The shortest round-trip texts a batch row writes, one number at a time: the
// finished example design's record and its build sheet on stamping "11", by
// the writer of the command line and by the standard library's, which writes
// the same characters. Each reports the numbers it wrote a second
// (items_per_second): one over that is the time a number.

namespace halvory::bench {
namespace {

std::vector<double> ExampleNumbers() {
    DesignRecord record;
    if (!RunExampleStages(record, ExampleSteps.size())) {
        return {};
    }
    std::vector<double> numbers;
    for (const DesignRecordField& field : DesignRecordFields) {
        numbers.push_back(record.*field.Member);
    }
    const BuildSheetResult result = WorkOutBuildSheet(record, StampingOfRow(9));
    if (!result.Sheet) {
        return {};
    }
    for (const BuildSheetField& field : BuildSheetFields) {
        std::visit(
            [&](auto member) {
                const auto& value = *result.Sheet.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, double>) {
                    numbers.push_back(value);
                } else if constexpr (std::is_same_v<Value, std::optional<double>>) {
                    if (value) {
                        numbers.push_back(*value);
                    }
                }
            },
            field.Member);
    }
    return numbers;
}

template <typename Write> void WriteAll(benchmark::State& state, Write write) {
    const std::vector<double> numbers = ExampleNumbers();
    if (numbers.empty()) {
        state.SkipWithError("the example design has no build sheet");
        return;
    }
    std::array<char, MostShortestDoubleChars + ShortestDoubleRoom> text{};
    for (auto _ : state) {
        for (const double number : numbers) {
            char* end = write(text.data(), number);
            benchmark::DoNotOptimize(end);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}

void Shortest(benchmark::State& state) {
    WriteAll(state, [](char* at, double number) { return WriteShortestDouble(at, number); });
}

void StandardLibrary(benchmark::State& state) {
    WriteAll(state, [](char* at, double number) {
        return std::to_chars(at, at + MostShortestDoubleChars, number).ptr;
    });
}

} // namespace

void RegisterNumberBenchmarks() {
    benchmark::RegisterBenchmark("Numbers/ExampleShortest", Shortest);
    benchmark::RegisterBenchmark("Numbers/ExampleToChars", StandardLibrary);
}

} // namespace halvory::bench
