// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

// A double-click takes one step. The next page's buttons appear where the
// last page's were (">>>" over ">>>", "&Clear" under "<<<"), so the second
// half of a double-click must not press a button that has only just been
// shown. The clicks here come the way the window system sends them, through
// the window, with the timestamps by which Qt tells a double-click; Qt Test's
// clock stands in for the real one, so no test waits.

namespace halvory::testing {
namespace {

class DoubleClickTest : public WindowTest {
protected:
    // Where a control's centre lies in the window, as the window system sees it.
    QPoint InWindow(ControlId control) const {
        const QWidget* widget = drive_.Control(control);
        return widget->mapTo(&window_, widget->rect().center());
    }

    void DoubleClick(ControlId control) {
        QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           InWindow(control));
    }

    // One click, then another at the same place `gap` milliseconds after the
    // first was let go: a quick second click, or the second half of a slow
    // double-click.
    void ClickTwice(ControlId first, int gap) {
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(first));
        // Qt Test puts its double-click interval after every release; take it
        // back, so that the second press comes exactly `gap` later.
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(first),
                          gap);
    }

    void FillRating() {
        drive_.FillRating(ExampleDesign::Voltage, ExampleDesign::Current, ExampleDesign::Frequency);
    }

    static int Interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }
};

TEST_F(DoubleClickTest, OnNextOfTheRatingPageShowsTheAssumptionsAndGoesNoFurther) {
    FillRating();
    DoubleClick(ControlId::Command5);
    EXPECT_EQ(window_.CurrentPage(), Page::Assumptions) << "the assumptions page was skipped";
    EXPECT_EQ(window_.Record().CoreFlux, 0) << "the core was sized";
    EXPECT_EQ(drive_.Status(), "To change parameter enter the value , else click Next");
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text4)) << "the second half took the focus";
    EXPECT_FALSE(drive_.Button(ControlId::Command11)->isDown());
}

TEST_F(DoubleClickTest, OnBackShowsTheRatingWithItsValuesKept) {
    FillRating();
    drive_.Click(ControlId::Command5);
    DoubleClick(ControlId::Command10);
    EXPECT_EQ(window_.CurrentPage(), Page::Rating);
    struct Kept {
        ControlId Box;
        QString Text;
    };
    for (const Kept& kept : {Kept{.Box = ControlId::Text1, .Text = ExampleDesign::Voltage},
                             Kept{.Box = ControlId::Text2, .Text = ExampleDesign::Current},
                             Kept{.Box = ControlId::Text3, .Text = ExampleDesign::Frequency}}) {
        EXPECT_EQ(drive_.Box(kept.Box)->text(), kept.Text)
            << kept.Box << " was emptied by \"&Clear\"";
    }
    EXPECT_EQ(window_.Record().RatedVoltage, 230);
    EXPECT_EQ(drive_.Status(), "Enter Parameters in Field");
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text1));
    EXPECT_FALSE(drive_.Button(ControlId::Command9)->isDown());
}

// Within the interval after a button appears a press on it does nothing;
// from then on it is an ordinary click.
TEST_F(DoubleClickTest, ASecondClickCountsOnceTheIntervalIsOver) {
    ASSERT_GT(Interval(), 1);
    FillRating();
    ClickTwice(ControlId::Command5, Interval() - 1);
    EXPECT_EQ(window_.CurrentPage(), Page::Assumptions);

    ClickTwice(ControlId::Command10, Interval() - 1);
    EXPECT_EQ(drive_.Box(ControlId::Text1)->text(), ExampleDesign::Voltage);

    ClickTwice(ControlId::Command5, Interval());
    EXPECT_EQ(window_.CurrentPage(), Page::Conductor)
        << "a click as late as the interval is a click";
}

// Single clicks through the window, one after another as a quick hand
// gives them, walk the design as before.
TEST_F(DoubleClickTest, SingleClicksOneAfterAnotherTakeEveryStep) {
    FillRating();
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      InWindow(ControlId::Command5));
    EXPECT_EQ(window_.CurrentPage(), Page::Assumptions);
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      InWindow(ControlId::Command10));
    EXPECT_EQ(window_.CurrentPage(), Page::Rating);
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      InWindow(ControlId::Command5));
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      InWindow(ControlId::Command11));
    EXPECT_EQ(window_.CurrentPage(), Page::Conductor);
}

// The keys press a button however lately it was shown.
TEST_F(DoubleClickTest, KeysAndAccessKeysPressAButtonJustShown) {
    FillRating();
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      InWindow(ControlId::Command5));
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      InWindow(ControlId::Command10));
    // "&Clear" has just been shown by that click.
    ASSERT_TRUE(drive_.Shown(ControlId::Command9));
    drive_.PressAlt(Qt::Key_C);
    EXPECT_EQ(drive_.Box(ControlId::Text1)->text(), "");
    EXPECT_EQ(drive_.Status(), "Enter Data in Empty Fileds");

    FillRating();
    drive_.Button(ControlId::Command5)->setFocus();
    drive_.PressKey(Qt::Key_Space);
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Text4));
    for (int i = 0; i < 4; ++i) {
        drive_.PressTab();
    }
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Command11));
    drive_.PressKey(Qt::Key_Space);
    EXPECT_EQ(window_.CurrentPage(), Page::Conductor);
}

// The window grows and centres itself anew for the tables, so the second half
// of a double-click on ">>>" of the assumptions page comes down, at the same
// place on the screen, in the coated box, where the designer may then type the
// nominal diameter. Once the nominal diameter is typed in its own box and
// accepted, the focus comes back to the coated box with what it holds
// selected, so that the coated diameter replaces it instead of running on.
TEST_F(DoubleClickTest, OnNextOfTheAssumptionsTheCoatedBoxTakesTheCoatedDiameterAfresh) {
    FillRating();
    drive_.Click(ControlId::Command5);
    const QPoint onScreen = window_.mapToGlobal(InWindow(ControlId::Command11));
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      InWindow(ControlId::Command11));
    ASSERT_EQ(window_.CurrentPage(), Page::Conductor);
    const QPoint there = window_.mapFromGlobal(onScreen);
    const QWidget* under = window_.childAt(there);
    ASSERT_EQ(under, drive_.Control(ControlId::Text10)) << "the grown window does not put it there";
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, there,
                      Interval() / 4);
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Text10));
    drive_.Type(ExampleDesign::NominalDiameter);

    drive_.TypeInto(ControlId::Text9, ExampleDesign::NominalDiameter);
    drive_.PressEnter();
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Text10));
    drive_.Type(ExampleDesign::CoatedDiameter);
    EXPECT_EQ(drive_.Box(ControlId::Text10)->text(), ExampleDesign::CoatedDiameter);
    drive_.PressEnter();
    EXPECT_EQ(window_.CurrentPage(), Page::Window);
    EXPECT_EQ(window_.Record().CoatedDiameter, 0.808);
}

// A button that has stood on its page for a while takes both halves of a
// double-click, as two clicks.
TEST_F(DoubleClickTest, OnAButtonShownBeforeBothHalvesClick) {
    FillRating();
    QSignalSpy clicks(drive_.Button(ControlId::Command9), &QPushButton::clicked);
    DoubleClick(ControlId::Command9);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(drive_.Box(ControlId::Text1)->text(), "");
}

} // namespace
} // namespace halvory::testing
