// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Time budgets of the interactive steps, checked after a benchmark run.
//
// A budget is the most wall-clock time one iteration of a benchmark may take
// on average. The reporter prints the usual console table and, at the end, one
// line per budgeted benchmark saying whether it kept to its budget. A missed
// budget is a finding to profile, not a failed build: the exit status only
// reflects it when asked for (--halvory_enforce_budgets).

namespace halvory::bench {

void SetBudget(const std::string& benchmarkName, double milliseconds);

class BudgetReporter final : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    bool AllWithinBudget() const { return missed_ == 0; }

private:
    struct Measured {
        std::string Name;
        double Milliseconds;
    };
    std::vector<Measured> measured_;
    int missed_ = 0;
};

} // namespace halvory::bench
