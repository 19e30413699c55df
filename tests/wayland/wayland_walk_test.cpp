// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/design_report.h"
#include "support/window_driver.h"
#include "ui/looks/twips.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

// The main window on a Wayland compositor, through Qt's own Wayland platform:
// shown, exposed by the compositor, and walked through the example design by
// keys and clicks. tests/wayland/walk runs it under a headless weston; it is
// no part of the offscreen ctest run.
//
// What Wayland does differently from X11, and this test allows for:
// - The compositor places the window. Qt cannot learn or set its position
//   there, so CentreOnScreen only moves Qt's idea of the window and the
//   position is not checked here.
// - Only the compositor activates a window, by giving it the keyboard. The
//   headless compositor has no seat, hence no keyboard, and never does; the
//   test makes the window active as a compositor with a keyboard does when it
//   maps a new window. For the same reason the session runs with
//   QT_IM_MODULE=none: Qt 6.4's text-input support crashes on synthetic keys
//   without a seat.
// - The title bar and border are drawn by Qt itself (client-side
//   decorations), so the outer frame is Qt's; the window's outer sizes are
//   still those of the pages.

namespace halvory::testing {
namespace {

TEST(WaylandWalk, ShowsTheWindowAndWalksTheExampleDesign) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland")
        << "run with QT_QPA_PLATFORM=wayland under a compositor (tests/wayland/walk)";
    LocaleScope locale{AmericanEnglish()};
    TemporaryHome home;
    ASSERT_TRUE(home.IsValid());
    RecordingOpener opener;
    MainWindow window(opener);
    WindowDriver drive(window);

    window.show();
    // Exposed: the compositor has configured the window's surface and shows it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_TRUE(window.windowHandle()->isExposed());
    // QWidget::activateWindow, which Qt 6.5 names in place of this call, only
    // asks the compositor, and Qt's Wayland platform cannot even ask (it lacks
    // the WindowActivation capability): the window would stay inactive. This
    // call sets Qt's own active window, as the compositor's keyboard focus
    // does; it is deprecated from 6.5 but does the same on 6.4 and 6.8.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&window);
    QT_WARNING_POP
    ASSERT_TRUE(window.isActiveWindow());
    EXPECT_EQ(drive.FocusName(), NameOf(ControlId::Text1));
    EXPECT_EQ(drive.Status(), "Enter Chock Operating voltage");

    drive.WalkTo(Page::Assumptions);
    EXPECT_EQ(drive.Status(), "To change parameter enter the value , else click Next");
    EXPECT_EQ(drive.Box(ControlId::Text4)->text(), "4");

    drive.Click(ControlId::Command11);
    EXPECT_EQ(drive.Status(), "Select the conductor and enter both nominal and coated diameter.");
    // The compositor's frame around the grown window: the decorations are Qt's.
    EXPECT_EQ(window.frameGeometry().size(), TwipsSize(11500, 8000));
    EXPECT_EQ(drive.FocusName(), NameOf(ControlId::Text9));

    drive.Type(ExampleDesign::NominalDiameter);
    drive.PressEnter();
    drive.Type(ExampleDesign::CoatedDiameter);
    drive.PressEnter();
    EXPECT_EQ(drive.Status(), "Select proper lamination from Tabel.2, as per Req. Window Area.");

    drive.Type(ExampleDesign::WindowArea);
    drive.PressEnter();
    EXPECT_EQ(drive.Box(ControlId::Text7)->text(), "0.731818181818182");
    EXPECT_EQ(drive.Status(), "Completer Design is avilabel in " + home.ReportFile() + " file");
    EXPECT_EQ(opener.Opened, QStringList{home.ReportFile()});
    QFile report(home.ReportFile());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_EQ(report.readAll(), DesignReportText(window.Record()));
    EXPECT_TRUE(window.windowHandle()->isExposed());
}

} // namespace
} // namespace halvory::testing
