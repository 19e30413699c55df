// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/save_design_report.h"
#include "robustness/two_designs.h"

#include <cstdio>

// Saves the reports of two designs in turn, as fast as it can, until it is
// killed: the victim of the test that kills a writer in the middle of a save.
// It says "ready" once the first report is in place.
//
//   report_writer PATH

namespace {

class NoViewer final : public halvory::ReportOpener {
public:
    void Open(const QString&) override {}
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: report_writer PATH\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const halvory::DesignRecord designs[] = {halvory::robustness::FirstDesign(),
                                             halvory::robustness::SecondDesign()};
    NoViewer viewer;
    for (unsigned long saves = 0;; ++saves) {
        const halvory::ReportSaveResult saved =
            halvory::SaveDesignReport(designs[saves % 2], path, viewer);
        if (!saved.Written) {
            std::fprintf(stderr, "%s\n", saved.Error.toLocal8Bit().constData());
            return 1;
        }
        if (saves == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
