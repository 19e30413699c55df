// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/design_report.h"
#include "report/number_text.h"
#include "robustness/report_fault_injection.h"
#include "robustness/two_designs.h"
#include "robustness/window_invariants.h"
#include "support/window_driver.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sys/resource.h>
#include <thread>

// A report that cannot be saved, through the real window and the real writer:
// the system refuses to create the new file, runs out of space while the
// bytes are written, or fails to put the new file in place of the old one.
// Each time the earlier report stays byte for byte, no viewer is asked to
// open anything, and the status bar says what went wrong and why. And a
// writer killed outright in the middle of saving leaves the old report or the
// new one, never a mix of the two and never a part of either.

namespace halvory::robustness {
namespace {

// Everything in the folder but the report: what a failed save left behind.
QStringList Leftovers(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("Halvory.txt"));
    return names;
}

struct FaultCase {
    const char* Name;
    ReportFault Fault;
    int Error; // the errno the fault leaves, worded as Qt words it for the program:
               // in English for some, in the user's language for others
};

void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.Name;
}

class SecondDesignTest : public WindowTest {
protected:
    // A second design, other than the example, up to its window page.
    void WalkSecondDesignToWindowPage() {
        drive_.TypeInto(ControlId::Text1, QStringLiteral("110"));
        drive_.TypeInto(ControlId::Text2, QStringLiteral("2"));
        drive_.TypeInto(ControlId::Text3, QStringLiteral("60"));
        drive_.Click(ControlId::Command5);
        drive_.Click(ControlId::Command11);
        drive_.TypeInto(ControlId::Text9, Above(1.1));
        drive_.PressEnter();
        drive_.Type(Above(1.2));
        drive_.PressEnter();
    }

    // The quantity the page shows as required, a little more of it, as text.
    QString Above(double factor) const {
        return NumberToText(TextToNumber(drive_.Label(ControlId::Label15)->text()).value() *
                            factor);
    }

    // The example design finished and saved, then the second one walked to
    // its window page; returns the example's report.
    QByteArray EarlierReportThenSecondDesign() {
        drive_.WalkTo(Page::Result);
        const QByteArray earlier = FileBytes(home_.ReportFile()).value_or(QByteArray());
        EXPECT_EQ(earlier, DesignReportText(window_.Record()));
        drive_.Click(ControlId::Command13);
        WalkSecondDesignToWindowPage();
        QString why;
        EXPECT_EQ(window_.CurrentPage(), Page::Window);
        EXPECT_TRUE(ShowsItsPage(window_, true, why)) << why.toStdString();
        return earlier;
    }

    // The window area that finishes the second design, and with it its save.
    void FinishSecondDesign() {
        drive_.Type(Above(1.3));
        drive_.PressEnter();
    }

    // What must hold after a save that failed: the earlier report as it was,
    // nothing beside it, no viewer, and the finished design on its page.
    void ExpectNothingSaved(const QByteArray& earlier) {
        EXPECT_EQ(FileBytes(home_.ReportFile()), earlier);
        EXPECT_EQ(Leftovers(home_.Path()), QStringList());
        EXPECT_EQ(opener_.Opened.size(), 1) << "a viewer was asked to open a report not written";
        QString why;
        EXPECT_EQ(window_.CurrentPage(), Page::Result);
        EXPECT_TRUE(ShowsItsPage(window_, true, why)) << why.toStdString();
        EXPECT_TRUE(IsFinishedDesign(window_.Record(), why)) << why.toStdString();
    }

    // Once the system works again, "&save" writes this design's report.
    void ExpectSavedAgain(const QByteArray& earlier) {
        drive_.PressAlt(Qt::Key_S);
        EXPECT_EQ(window_.StatusText(), QStringLiteral("Completer Design is avilabel in ") +
                                            ReportPath() + QStringLiteral(" file"));
        EXPECT_EQ(FileBytes(home_.ReportFile()), DesignReportText(window_.Record()));
        EXPECT_NE(FileBytes(home_.ReportFile()), earlier);
        EXPECT_EQ(opener_.Opened.size(), 2);
    }

    // The status text of a failed save for the system's reason.
    static QString NotWritten(const QString& reason) {
        return QStringLiteral("Error: ") + reason + QStringLiteral(": report not saved as ") +
               ReportPath();
    }
};

class ReportFaultTest : public SecondDesignTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReportFaultTest, FailedSaveKeepsTheEarlierReportAndTheWindowSaysWhy) {
    const QByteArray earlier = EarlierReportThenSecondDesign();
    {
        const InjectedReportFault fault(GetParam().Fault, home_.Path());
        FinishSecondDesign();
        ASSERT_GT(fault.Hits(), 0) << "the writer never reached the failing step";
    }
    EXPECT_EQ(window_.StatusText(), NotWritten(qt_error_string(GetParam().Error)));
    ExpectNothingSaved(earlier);
    ExpectSavedAgain(earlier);
}

// No injection at all: the system's own limit on the size of a file cuts the
// write short, as a full disk does. QSaveFile alone would commit the cut-short
// file over the earlier report.
TEST_F(SecondDesignTest, FileSizeLimitKeepsTheEarlierReportWhole) {
    const QByteArray earlier = EarlierReportThenSecondDesign();
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = unlimited;
    small.rlim_cur = 100; // bytes: a report is about a thousand
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    FinishSecondDesign();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_TRUE(
        window_.StatusText().startsWith(QStringLiteral("Error: ")) &&
        window_.StatusText().endsWith(QStringLiteral(": report not saved as ") + ReportPath()))
        << window_.StatusText().toStdString();
    ExpectNothingSaved(earlier);
    ExpectSavedAgain(earlier);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReportFaultTest,
    ::testing::Values(FaultCase{.Name = "Open", .Fault = ReportFault::Open, .Error = EACCES},
                      FaultCase{.Name = "Write", .Fault = ReportFault::Write, .Error = ENOSPC},
                      FaultCase{.Name = "Commit", .Fault = ReportFault::Commit, .Error = EIO}),
    [](const auto& info) { return std::string(info.param.Name); });

// The writer saves the two designs' reports in turn without a pause, so a
// kill at a random moment lands inside a save nearly always. The pauses
// before the kills come from a seed, printed at the start and in a failure;
// HALVORY_KILLED_WRITER_SEED gives the same pauses again (where they land in
// the writer's saves is the scheduler's affair).
TEST(KilledWriterTest, LeavesTheOldOrTheNewReportNeverAMixOrAStub) {
    const char* given = std::getenv("HALVORY_KILLED_WRITER_SEED");
    const auto seed = static_cast<std::uint32_t>(given != nullptr ? std::strtoul(given, nullptr, 10)
                                                                  : std::random_device{}());
    std::cout << "killed-writer seed " << seed << " (HALVORY_KILLED_WRITER_SEED=" << seed
              << " gives the same pauses)" << std::endl;
    SCOPED_TRACE(::testing::Message() << "killed-writer seed " << seed);
    constexpr int Kills = 40;
    const QByteArray first = DesignReportText(FirstDesign());
    const QByteArray second = DesignReportText(SecondDesign());
    ASSERT_NE(first.size(), second.size());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Halvory.txt"));
    std::mt19937 random(seed);
    int firstSeen = 0, secondSeen = 0, leftovers = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(HALVORY_REPORT_WRITER), {path});
        ASSERT_TRUE(writer.waitForReadyRead(10000)) << writer.errorString().toStdString();
        ASSERT_EQ(writer.readLine().trimmed(), "ready");
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        ASSERT_EQ(::kill(static_cast<pid_t>(writer.processId()), SIGKILL), 0);
        ASSERT_TRUE(writer.waitForFinished(10000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer stopped by itself";

        const QByteArray left = FileBytes(path).value_or(QByteArray());
        ASSERT_TRUE(left == first || left == second)
            << "after kill " << kill << " the report is neither whole report (" << left.size()
            << " bytes)";
        ++(left == first ? firstSeen : secondSeen);
        // A kill between linking the new file beside the report and renaming
        // it over the report leaves that file; the report itself is whole.
        for (const QString& name : Leftovers(folder.path())) {
            ++leftovers;
            QFile::remove(folder.filePath(name));
        }
    }
    std::cout << Kills << " writers killed mid-save: the first report left " << firstSeen
              << " times, the second " << secondSeen << " times; " << leftovers
              << " unfinished new files left beside it" << std::endl;
    // Both reports were left: the kills fell all through the writer's saves.
    EXPECT_GT(firstSeen, 0);
    EXPECT_GT(secondSeen, 0);
}

} // namespace
} // namespace halvory::robustness
