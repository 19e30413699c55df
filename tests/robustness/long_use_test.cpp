// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/design_report.h"
#include "report/number_text.h"
#include "robustness/window_invariants.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define HALVORY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALVORY_ASAN 1
#endif
#endif
#ifdef HALVORY_ASAN
// The sanitizer's count of bytes allocated and not freed; GCC ships no header
// that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// A long day at one window: hundreds of designs, one after another, with
// "&New" between them and the reference tables switched from the keyboard on
// every page that shows them. From the tenth design on, the window must not
// gain a single widget, and the memory of the process must stay where it
// was; under AddressSanitizer the leak checker sees everything left behind.
//
// Memory is measured twice: the bytes allocated and not freed, as the
// allocator counts them, and the process's resident size. Under the sanitizer
// the resident size grows by itself (freed memory is held back, and every new
// allocation stack is kept), so there only the allocator's count is held to
// the bound. glibc counts the freed blocks it keeps in its per-thread cache
// as in use, up to a few hundred KiB, so ctest runs this test with that cache
// off (GLIBC_TUNABLES=glibc.malloc.tcache_count=0); run by hand without it,
// the heap figure moves by up to about 110 KiB from run to run.
// HALVORY_LONG_USE_DESIGNS sets the number of designs.

namespace halvory::robustness {
namespace {

using testing::NameOf;

constexpr int DefaultDesigns = 300;
constexpr int SettledDesign = 10;

// Memory the process holds in RAM, in bytes, as /proc/self/statm tells it.
long ResidentBytes() {
    long size = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Bytes allocated and not yet freed.
long HeapBytes() {
#ifdef HALVORY_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
}

// A few ratings a designer might meet in a day, all below 1000 VA.
struct Rating {
    const char* Volts;
    const char* Amps;
    const char* Hertz;
};
constexpr std::array<Rating, 4> Ratings{{
    {.Volts = "230", .Amps = "1", .Hertz = "50"},
    {.Volts = "110", .Amps = "2", .Hertz = "60"},
    {.Volts = "12", .Amps = "1", .Hertz = "50"},
    {.Volts = "415", .Amps = "0.5", .Hertz = "50"},
}};

class LongUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    // The grid takes the focus by a click, Tab goes on to the switch button
    // that is enabled, and Space presses it.
    void SwitchTables() {
        auto* grid = window_.findChild<QTableWidget*>(NameOf(ControlId::EI));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        drive_.PressTab();
        const QString before = drive_.FocusName();
        ASSERT_TRUE(before == NameOf(ControlId::Command1) || before == NameOf(ControlId::Command2))
            << "Tab from the grid went to " << before.toStdString();
        drive_.PressKey(Qt::Key_Space);
        ASSERT_FALSE(window_.findChild<QPushButton*>(before)->isEnabled())
            << "the table did not switch";
    }

    // Types a value a little above the one the page shows as required.
    void TypeAboveRequired(ControlId box, double factor) {
        const double required = TextToNumber(drive_.Label(ControlId::Label15)->text()).value();
        drive_.TypeInto(box, NumberToText(required * factor));
        drive_.PressEnter();
    }

    void ExpectPage(Page page, int design) {
        QString why;
        ASSERT_EQ(window_.CurrentPage(), page) << "design " << design;
        // The help area is gone from the first conductor page on.
        helpAreaGone_ = helpAreaGone_ || page == Page::Conductor;
        ASSERT_TRUE(ShowsItsPage(window_, helpAreaGone_, why))
            << "design " << design << ": " << why.toStdString();
    }

    void Design(int number) {
        const Rating& rating = Ratings[number % Ratings.size()];
        drive_.TypeInto(ControlId::Text1, QLatin1String(rating.Volts));
        drive_.PressEnter();
        drive_.Type(QLatin1String(rating.Amps));
        drive_.PressEnter();
        drive_.Type(QLatin1String(rating.Hertz));
        drive_.Click(ControlId::Command5);
        ASSERT_NO_FATAL_FAILURE(ExpectPage(Page::Assumptions, number));
        drive_.Click(ControlId::Command11);
        ASSERT_NO_FATAL_FAILURE(ExpectPage(Page::Conductor, number));
        ASSERT_NO_FATAL_FAILURE(SwitchTables());
        TypeAboveRequired(ControlId::Text9, 1.05);
        // The focus has gone on to the coated diameter.
        const double nominal = TextToNumber(drive_.Box(ControlId::Text9)->text()).value();
        drive_.Type(NumberToText(nominal * 1.08));
        drive_.PressEnter();
        ASSERT_NO_FATAL_FAILURE(ExpectPage(Page::Window, number));
        ASSERT_NO_FATAL_FAILURE(SwitchTables());
        TypeAboveRequired(ControlId::Text7, 1.1);
        ASSERT_NO_FATAL_FAILURE(ExpectPage(Page::Result, number));
        ASSERT_NO_FATAL_FAILURE(SwitchTables());

        QString why;
        ASSERT_TRUE(IsFinishedDesign(window_.Record(), why)) << why.toStdString();
        ASSERT_EQ(FileBytes(home_.ReportFile()), DesignReportText(window_.Record()))
            << "design " << number;
        ASSERT_EQ(opener_.Opened.size(), 1) << "design " << number;
        // Counted and forgotten, so that the test's own list does not grow.
        opener_.Opened.clear();
        ++reportsOpened_;

        // Now the mouse, now the access key.
        if (number % 2 == 0) {
            drive_.Click(ControlId::Command13);
        } else {
            drive_.PressAlt(Qt::Key_N);
        }
        ASSERT_NO_FATAL_FAILURE(ExpectPage(Page::Rating, number));
        // Whatever a step left for later deletion is gone before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    testing::LocaleScope locale_{testing::AmericanEnglish()};
    TemporaryHome home_;
    RecordingOpener opener_;
    MainWindow window_{opener_};
    WindowDriver drive_{window_};
    bool helpAreaGone_ = false;
    int reportsOpened_ = 0;
};

TEST_F(LongUseTest, HundredsOfDesignsGainNoWidgetAndNoMemory) {
    const char* asked = std::getenv("HALVORY_LONG_USE_DESIGNS");
    const int designs = asked != nullptr ? std::atoi(asked) : DefaultDesigns;
    ASSERT_GT(designs, SettledDesign);

    qsizetype settledWidgets = 0;
    long settledResident = 0, settledHeap = 0;
    for (int design = 1; design <= designs; ++design) {
        ASSERT_NO_FATAL_FAILURE(Design(design));
        const qsizetype widgets = QApplication::allWidgets().size();
        if (design == SettledDesign) {
            settledWidgets = widgets;
            settledResident = ResidentBytes();
            settledHeap = HeapBytes();
        } else if (design > SettledDesign) {
            ASSERT_EQ(widgets, settledWidgets) << "widgets gained by design " << design;
        }
    }
    const long resident = ResidentBytes();
    const long heap = HeapBytes();
    std::cout << designs << " designs, " << settledWidgets << " widgets throughout; resident "
              << settledResident / 1024 << " KiB at design " << SettledDesign << ", "
              << resident / 1024 << " KiB at the last; heap in use " << settledHeap / 1024
              << " KiB, then " << heap / 1024 << " KiB; " << reportsOpened_
              << " reports written and opened" << std::endl;
    EXPECT_EQ(reportsOpened_, designs);
    // Slack for caches that fill slowly (glyphs, the clock's texts); the undo
    // history that "&New" once kept in every box grew by 2.5 KiB a design and
    // passed this within the first sixty.
    EXPECT_LE(heap - settledHeap, 128 * 1024);
#ifndef HALVORY_ASAN
    EXPECT_LE(resident - settledResident, 512 * 1024);
#endif
}

} // namespace
} // namespace halvory::robustness
