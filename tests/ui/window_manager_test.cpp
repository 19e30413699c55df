// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"
#include "ui/pages.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// The main window's place on an X11 display where a window manager frames it
// (tests/support/with-window-manager): the frame, told to Qt only once the
// window is shown, stands centred from the first placement on, as it does
// at every later one. Run at 96 dpi and at QT_SCALE_FACTOR=2.

namespace halvory::testing {
namespace {

class WindowManagerTest : public ::testing::Test {
protected:
    // Where the frame should stand: centred in the available area, never
    // above or left of it.
    bool Placed() const {
        const QRect area = window_.screen()->availableGeometry();
        const QRect outer = window_.frameGeometry();
        return outer.left() == area.left() + std::max(0, (area.width() - outer.width()) / 2) &&
               outer.top() == area.top() + std::max(0, (area.height() - outer.height()) / 2);
    }

    // The manager may take a moment to frame the window and move it there.
    bool SettlesPlaced() const {
        return QTest::qWaitFor([&] { return Placed(); }, 3000);
    }

    std::string Where() const {
        const QRect outer = window_.frameGeometry();
        const QRect area = window_.screen()->availableGeometry();
        return "frame at " + std::to_string(outer.x()) + "," + std::to_string(outer.y()) + ", " +
               std::to_string(outer.width()) + "x" + std::to_string(outer.height()) + " on " +
               std::to_string(area.width()) + "x" + std::to_string(area.height());
    }

    LocaleScope locale_{AmericanEnglish()};
    TemporaryHome home_;
    RecordingOpener opener_;
    MainWindow window_{opener_};
    WindowDriver drive_{window_};
};

TEST_F(WindowManagerTest, TheFrameStandsCentredFromTheFirstPlacementOn) {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window_.frameGeometry() != window_.geometry(); }, 3000))
        << "the window manager gave the window no frame";
    EXPECT_TRUE(SettlesPlaced()) << "at start: " << Where();

    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    drive_.WalkTo(Page::Conductor);
    EXPECT_TRUE(SettlesPlaced()) << "on the tables' page: " << Where();
    drive_.ContinueTo(Page::Result);
    drive_.Click("Command13");
    EXPECT_TRUE(SettlesPlaced()) << "after \"&New\": " << Where();
}

} // namespace
} // namespace halvory::testing
