#pragma once

#include "report/report_opener.h"

#include <QString>

// The benchmark families of halvory_bench, registered by its main. The window
// and report benchmarks need a QApplication and a temporary HOME, which the
// main sets up before any of them runs.

namespace halvory::bench {

void RegisterEngineBenchmarks();
void RegisterReportBenchmarks();
void RegisterWindowBenchmarks();

// Counts the requests to show a report instead of starting a viewer.
class CountingReportOpener final : public ReportOpener {
public:
    void Open(const QString& path) override {
        LastPath = path;
        ++Opened;
    }

    QString LastPath;
    long long Opened = 0;
};

} // namespace halvory::bench
