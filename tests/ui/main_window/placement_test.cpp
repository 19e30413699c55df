// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"
#include "ui/main_window/pages.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>

// Where the main window stands on a screen of 1280 x 1024 pixels, run once at
// 96 dpi and once at QT_SCALE_FACTOR=2, where the tables' page is larger
// than the screen: centred within the screen's available area, and never
// with its frame above or left of it, so that its caption bar can always be
// reached.

namespace halvory::testing {
namespace {

using PlacementTest = WindowTest;

// The frame's place: centred in the available area, but never above or left of it.
QPoint ExpectedTopLeft(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    return {area.left() + std::max(0, (area.width() - outer.width()) / 2),
            area.top() + std::max(0, (area.height() - outer.height()) / 2)};
}

void ExpectPlaced(const QWidget& window, const char* page) {
    SCOPED_TRACE(page);
    const QRect area = window.screen()->availableGeometry();
    const QRect outer = window.frameGeometry();
    EXPECT_EQ(outer.topLeft(), ExpectedTopLeft(window))
        << "frame " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
        << outer.height() << " on " << area.width() << "x" << area.height();
    EXPECT_GE(outer.left(), area.left());
    EXPECT_GE(outer.top(), area.top());
}

TEST_F(PlacementTest, TheScreenIsTheOneAskedFor) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->geometry().size() * screen->devicePixelRatio(), QSize(1280, 1024));
}

TEST_F(PlacementTest, EveryPageStandsCentredWithItsCaptionBarOnTheScreen) {
    ExpectPlaced(window_, "at start");
    drive_.WalkTo(Page::Conductor);
    ExpectPlaced(window_, "the tables' page");
    EXPECT_EQ(window_.frameGeometry().size(), TablesOuterSize) << "the window keeps its size";
    drive_.ContinueTo(Page::Result);
    drive_.Click("Command13");
    ExpectPlaced(window_, "after \"&New\"");
    EXPECT_EQ(window_.size(), StartClientSize);
}

} // namespace
} // namespace halvory::testing
