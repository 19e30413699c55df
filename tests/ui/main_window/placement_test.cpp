// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"
#include "ui/main_window/pages.h"
#include "ui/windows/disclaimer_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

// Where the main window stands, each suite on the screens of its own
// configuration of the offscreen platform (tests/ui/CMakeLists.txt), run once
// at 96 dpi and once at QT_SCALE_FACTOR=2, where the tables' page is larger
// than a screen of 1280 x 1024 pixels: centred within the available area of
// the window's own screen, and never with its frame above or left of it, so
// that its caption bar can always be reached. Screens that do not start at
// the origin, as a second monitor does not, show that the place is taken
// from the screen's own edges.

namespace halvory::testing {
namespace {

// The frame's place: centred in the available area, but never above or left of it.
QPoint ExpectedTopLeft(const QRect& area, const QSize& outer) {
    return {area.left() + std::max(0, (area.width() - outer.width()) / 2),
            area.top() + std::max(0, (area.height() - outer.height()) / 2)};
}

void ExpectPlacedOn(const QWidget& window, const QScreen& screen, const char* when) {
    SCOPED_TRACE(when);
    const QRect area = screen.availableGeometry();
    const QRect outer = window.frameGeometry();
    EXPECT_EQ(window.screen()->name(), screen.name());
    EXPECT_EQ(outer.topLeft(), ExpectedTopLeft(area, outer.size()))
        << "frame " << ::testing::PrintToString(outer) << " on " << ::testing::PrintToString(area);
    EXPECT_GE(outer.left(), area.left());
    EXPECT_GE(outer.top(), area.top());
}

// The screen's place and size in the screen's own pixels, as the configuration gives them.
QRect DevicePixels(const QScreen& screen) {
    // A screen keeps its top-left corner at any scale; its size is scaled.
    return {screen.geometry().topLeft(), screen.geometry().size() * screen.devicePixelRatio()};
}

const QScreen* ScreenNamed(const char* name) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    ADD_FAILURE() << "no screen named " << name;
    return nullptr;
}

// From the first page to the tables' page, which is larger, and back to the
// first page's size by "&New": the window is centred on the screen at each.
void ExpectCentredThroughADesign(MainWindow& window, WindowDriver& drive, const QScreen& screen) {
    drive.WalkTo(Page::Conductor);
    ExpectPlacedOn(window, screen, "the tables' page");
    EXPECT_EQ(window.frameGeometry().size(), TablesOuterSize) << "the window keeps its size";
    drive.ContinueTo(Page::Result);
    drive.Click(ControlId::Command13);
    ExpectPlacedOn(window, screen, "after \"&New\"");
    EXPECT_EQ(window.size(), StartClientSize);
}

// One screen of 1280 x 1024 pixels at the origin.
using PlacementTest = WindowTest;

TEST_F(PlacementTest, TheScreenIsTheOneAskedFor) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(DevicePixels(*screen), QRect(0, 0, 1280, 1024));
}

TEST_F(PlacementTest, EveryPageStandsCentredWithItsCaptionBarOnTheScreen) {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    ExpectPlacedOn(window_, screen, "at start");
    ExpectCentredThroughADesign(window_, drive_, screen);
}

// One screen of 1280 x 1024 pixels that stands right of and below the
// origin, as the one monitor Halvory is shown on may.
using OffsetScreenPlacementTest = WindowTest;

TEST_F(OffsetScreenPlacementTest, TheScreenStandsWhereAskedFor) {
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    EXPECT_EQ(DevicePixels(*QGuiApplication::primaryScreen()), QRect(1280, 240, 1280, 1024));
}

TEST_F(OffsetScreenPlacementTest, EveryPageStandsCentredOnTheScreen) {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    ExpectPlacedOn(window_, screen, "at start");
    ExpectCentredThroughADesign(window_, drive_, screen);
}

// Two monitors side by side: the first, of 1920 x 1080 pixels, at the
// origin, and to its right a second of 1280 x 1024, set lower by 120.
class SecondScreenPlacementTest : public WindowTest {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        WindowTest::SetUp();
        first_ = ScreenNamed("first");
        second_ = ScreenNamed("second");
        ASSERT_NE(first_, nullptr);
        ASSERT_NE(second_, nullptr);
    }
    void TearDown() override {
        window_.Disclaimer().hide();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // Where the user drags the window: within the second screen, away from its centre.
    void MoveToTheSecondScreen() {
        window_.move(second_->availableGeometry().topLeft() + QPoint(30, 20));
        ASSERT_EQ(window_.screen(), second_);
    }

    const QScreen* first_ = nullptr;
    const QScreen* second_ = nullptr;
};

TEST_F(SecondScreenPlacementTest, TheScreensStandWhereAskedFor) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(QGuiApplication::primaryScreen(), first_);
    EXPECT_EQ(DevicePixels(*first_), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(DevicePixels(*second_), QRect(1920, 120, 1280, 1024));
}

TEST_F(SecondScreenPlacementTest, TheWindowStartsCentredOnTheFirstScreen) {
    ExpectPlacedOn(window_, *first_, "at start");
}

TEST_F(SecondScreenPlacementTest, EveryPageStandsCentredOnTheScreenTheWindowWasMovedTo) {
    MoveToTheSecondScreen();
    ExpectCentredThroughADesign(window_, drive_, *second_);
}

TEST_F(SecondScreenPlacementTest, TheDisclaimerStandsCentredOnTheMainWindowsScreen) {
    MoveToTheSecondScreen();
    // The system's close command, as the close box sends it.
    window_.windowHandle()->close();
    ASSERT_TRUE(window_.Disclaimer().isVisible());
    ExpectPlacedOn(window_.Disclaimer(), *second_, "the disclaimer");
}

} // namespace
} // namespace halvory::testing
