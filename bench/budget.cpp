// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "budget.h"

#include <cstdio>
#include <map>

namespace halvory::bench {
namespace {

// Judges finished benchmarks against time budgets registered by name. SetBudget fills a map shared
// by the whole process, ReportRuns keeps the wall times as results arrive, and Finalize looks them
// up, prints the verdicts and counts the misses, so AllWithinBudget means something only after
// Finalize.
std::map<std::string, double>& Budgets() {
    static std::map<std::string, double> budgets;
    return budgets;
}

double Milliseconds(const benchmark::BenchmarkReporter::Run& run) {
    const double perIteration = run.GetAdjustedRealTime(); // in run.time_unit
    // The multiplier is units per second: 250 us gives 250 * 1e3 / 1e6 = 0.25 ms.
    return perIteration * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

} // namespace

void SetBudget(const std::string& benchmarkName, double milliseconds) {
    Budgets()[benchmarkName] = milliseconds;
}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions the median stands for the benchmark; without them
        // the one iteration run does.
        const bool representative = run.run_type == Run::RT_Iteration
                                        ? run.repetitions <= 1
                                        : run.aggregate_name == "median";
        if (!run.error_occurred && representative) {
            // The function name carries no suffix for repetitions or aggregates, so it matches the
            // key given to SetBudget.
            measured_.push_back({run.run_name.function_name, Milliseconds(run)});
        }
    }
}

void BudgetReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fprintf(out, "\nBudgets (wall time per iteration):\n");
    for (const Measured& m : measured_) {
        const auto budget = Budgets().find(m.Name);
        // A benchmark without a budget prints no line here and cannot count as missed.
        if (budget == Budgets().end()) {
            continue;
        }
        // The comparison is strict: a time equal to the budget is a miss.
        const bool within = m.Milliseconds < budget->second;
        missed_ += within ? 0 : 1;
        std::fprintf(out, "  %-44s %9.3f ms  budget %5.1f ms  %s\n", m.Name.c_str(), m.Milliseconds,
                     budget->second, within ? "ok" : "MISSED");
    }
    std::fflush(out);
}

} // namespace halvory::bench
