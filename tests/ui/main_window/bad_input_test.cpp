// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// What the window does where the designer's input or the design itself goes
// wrong: the status bar says what and why, and nothing else changes.

namespace halvory::testing {
namespace {

using BadInputTest = WindowTest;

struct Snapshot {
    Page At;
    DesignRecord Record;
    QStringList Shown;
    QString Focus;
    QSize Size;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const MainWindow& window, const WindowDriver& drive) {
    Snapshot s{window.CurrentPage(), window.Record(), {}, drive.FocusName(), window.size()};
    for (const QWidget* child : window.centralWidget()->findChildren<QWidget*>()) {
        if (child->isVisible()) {
            s.Shown.push_back(child->objectName());
        }
    }
    return s;
}

// How a page's step is set off: ">>>" for the first two pages, Enter after.
void RunStep(Page page, WindowDriver& drive) {
    if (page == Page::Rating) {
        drive.Click(ControlId::Command5);
    } else if (page == Page::Assumptions) {
        drive.Click(ControlId::Command11);
    } else {
        drive.PressEnter();
    }
}

struct NotANumberCase {
    const char* Name;
    Page At;
    ControlId Box;
    const char* Text;
    const char* Status;
};

TEST_F(BadInputTest, ABoxWithoutANumberIsNamedAndTheStepDoesNotRun) {
    const NotANumberCase cases[] = {
        {.Name = "letters for the voltage",
         .At = Page::Rating,
         .Box = ControlId::Text1,
         .Text = "abc",
         .Status = "Error: Voltage must be a number."},
        {.Name = "a current beyond a double",
         .At = Page::Rating,
         .Box = ControlId::Text2,
         .Text = "1e400",
         .Status = "Error: Current must be a number."},
        {.Name = "a digit group in the frequency",
         .At = Page::Rating,
         .Box = ControlId::Text3,
         .Text = "5,0",
         .Status = "Error: Frequency must be a number."},
        {.Name = "no turns per volt",
         .At = Page::Assumptions,
         .Box = ControlId::Text4,
         .Text = "",
         .Status = "Error: Turns per volt must be a number."},
        {.Name = "a word for Bmax",
         .At = Page::Assumptions,
         .Box = ControlId::Text5,
         .Text = "one",
         .Status = "Error: Bmax must be a number."},
        {.Name = "two points in the stacking factor",
         .At = Page::Assumptions,
         .Box = ControlId::Text8,
         .Text = "0.9.1",
         .Status = "Error: Stacking factor must be a number."},
        {.Name = "no current density",
         .At = Page::Assumptions,
         .Box = ControlId::Text6,
         .Text = "",
         .Status = "Error: Current density must be a number."},
        {.Name = "air gaps with a word",
         .At = Page::Assumptions,
         .Box = ControlId::Text11,
         .Text = "2 gaps",
         .Status = "Error: Number of air gaps must be a number."},
        {.Name = "an emptied nominal diameter",
         .At = Page::Conductor,
         .Box = ControlId::Text9,
         .Text = "",
         .Status = "Error: Nominal diameter must be a number."},
        {.Name = "a unit after the nominal diameter",
         .At = Page::Conductor,
         .Box = ControlId::Text9,
         .Text = "0.75mm",
         .Status = "Error: Nominal diameter must be a number."},
        {.Name = "not a number for the coated diameter",
         .At = Page::Conductor,
         .Box = ControlId::Text10,
         .Text = "nan",
         .Status = "Error: Coated diameter must be a number."},
        {.Name = "an infinite window area",
         .At = Page::Window,
         .Box = ControlId::Text7,
         .Text = "inf",
         .Status = "Error: Selected window area must be a number."},
    };
    for (const NotANumberCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownWindow shown(opener_);
        ASSERT_TRUE(shown.Active);
        WindowDriver& drive = shown.Drive;
        if (c.At == Page::Rating) {
            drive.FillRating(ExampleDesign::Voltage, ExampleDesign::Current,
                             ExampleDesign::Frequency);
        } else {
            drive.WalkTo(c.At);
        }
        if (c.Box == ControlId::Text10) {
            drive.TypeInto(ControlId::Text9, ExampleDesign::NominalDiameter);
            drive.PressEnter();
        }
        drive.TypeInto(c.Box, "9"); // a change, so that Enter is the box's own
        drive.TypeInto(c.Box, c.Text);
        const Snapshot before = Take(shown.Window, drive);
        RunStep(c.At, drive);
        EXPECT_EQ(drive.Status(), c.Status);
        // A click on ">>>" gives it the focus, as any click on a button does.
        Snapshot after = Take(shown.Window, drive);
        if (c.At == Page::Rating || c.At == Page::Assumptions) {
            after.Focus = before.Focus;
        }
        EXPECT_TRUE(after == before);
        EXPECT_EQ(drive.Box(c.Box)->text(), c.Text);
    }
    EXPECT_TRUE(opener_.Opened.isEmpty());
}

// A design to walk as far as it goes: rating, changed assumptions, diameters
// and window area; an empty text leaves that step out.
struct Design {
    QString Voltage, Current, Frequency;
    std::vector<std::pair<ControlId, QString>> Assumptions = {};
    QString Nominal = {}, Coated = {}, Area = {};
};

struct FailureCase {
    const char* Name;
    Design Walk;
    Page FailsOn;
    const char* Status;
};

// Walks the design to the step that is to fail, short of running it.
void WalkUpTo(WindowDriver& drive, const Design& d, Page failsOn) {
    drive.FillRating(d.Voltage, d.Current, d.Frequency);
    if (failsOn == Page::Rating) {
        return;
    }
    drive.Click(ControlId::Command5);
    for (const auto& [box, text] : d.Assumptions) {
        drive.TypeInto(box, text);
    }
    if (failsOn == Page::Assumptions) {
        return;
    }
    drive.Click(ControlId::Command11);
    drive.TypeInto(ControlId::Text9, d.Nominal);
    drive.PressEnter();
    drive.TypeInto(ControlId::Text10, d.Coated);
    if (failsOn == Page::Conductor) {
        return;
    }
    drive.PressEnter();
    drive.TypeInto(ControlId::Text7, d.Area);
}

TEST_F(BadInputTest, AStageThatCannotWorkItsResultOutIsExplainedAndThePageStays) {
    const FailureCase cases[] = {
        {.Name = "a rating beyond the range of numbers",
         .Walk = {.Voltage = "1e200", .Current = "1e200", .Frequency = "50"},
         .FailsOn = Page::Rating,
         .Status = "Error: A number is out of range: no rated VA."},
        {.Name = "zero frequency",
         .Walk = {.Voltage = "230", .Current = "1", .Frequency = "0"},
         .FailsOn = Page::Assumptions,
         .Status = "Error: Frequency is zero: no core flux."},
        {.Name = "above 1000 VA with the proposal of 0 kept",
         .Walk = {.Voltage = "230", .Current = "10", .Frequency = "50"},
         .FailsOn = Page::Assumptions,
         .Status = "Error: Te is zero (no proposal above 1000 VA): no core flux."},
        {.Name = "zero stacking factor",
         .Walk = {.Voltage = "230",
                  .Current = "1",
                  .Frequency = "50",
                  .Assumptions = {{ControlId::Text8, "0"}}},
         .FailsOn = Page::Assumptions,
         .Status = "Error: Stacking factor is zero: no gross core area."},
        {.Name = "zero current density",
         .Walk = {.Voltage = "230",
                  .Current = "1",
                  .Frequency = "50",
                  .Assumptions = {{ControlId::Text6, "0"}}},
         .FailsOn = Page::Assumptions,
         .Status = "Error: Current density is zero: no conductor area."},
        {.Name = "zero coated diameter",
         .Walk =
             {.Voltage = "230", .Current = "0", .Frequency = "50", .Nominal = "0", .Coated = "0"},
         .FailsOn = Page::Conductor,
         .Status = "Error: Coated diameter is zero: no space factor."},
        {.Name = "zero current",
         .Walk = {.Voltage = "230",
                  .Current = "0",
                  .Frequency = "50",
                  .Nominal = "0.5",
                  .Coated = "0.6",
                  .Area = "1e6"},
         .FailsOn = Page::Window,
         .Status = "Error: Current is zero: no impedance."},
        {.Name = "zero air gaps",
         .Walk = {.Voltage = "230",
                  .Current = "1",
                  .Frequency = "50",
                  .Assumptions = {{ControlId::Text11, "0"}},
                  .Nominal = "0.75",
                  .Coated = "0.808",
                  .Area = "725.805"},
         .FailsOn = Page::Window,
         .Status = "Error: Number of air gaps is zero: no air-gap length."},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownWindow shown(opener_);
        ASSERT_TRUE(shown.Active);
        WalkUpTo(shown.Drive, c.Walk, c.FailsOn);
        const Snapshot before = Take(shown.Window, shown.Drive);
        RunStep(c.FailsOn, shown.Drive);
        EXPECT_EQ(shown.Drive.Status(), c.Status);
        Snapshot after = Take(shown.Window, shown.Drive);
        if (c.FailsOn == Page::Rating || c.FailsOn == Page::Assumptions) {
            after.Focus = before.Focus; // the click gave ">>>" the focus
        }
        if (c.FailsOn == Page::Window) {
            // No window area can finish this design: "&New" is offered as the
            // way out of a page that has no other.
            EXPECT_TRUE(after.Shown.removeOne(NameOf(ControlId::Command13)));
        }
        EXPECT_TRUE(after == before);
        if (c.FailsOn == Page::Window) {
            shown.Drive.Click(ControlId::Command13);
            EXPECT_EQ(shown.Drive.Status(), "Enter Parameters in Field");
            EXPECT_EQ(shown.Window.CurrentPage(), Page::Rating);
            EXPECT_EQ(shown.Window.Record(), DesignRecord{});
        }
    }
    EXPECT_TRUE(opener_.Opened.isEmpty());
    EXPECT_FALSE(QFile::exists(home_.ReportFile()));
}

TEST_F(BadInputTest, AReportThatCannotBeWrittenIsToldAndSaveTriesAgain) {
    // A folder where the report should go: the write fails as it would on a
    // folder without write permission.
    ASSERT_TRUE(QDir(home_.Path()).mkdir("Halvory.txt"));
    drive_.WalkTo(Page::Result);
    const QString path = QDir::toNativeSeparators(home_.ReportFile());
    // The reason first, the path once.
    EXPECT_EQ(drive_.Status(),
              "Error: Filename refers to a directory: report not saved as " + path);
    EXPECT_TRUE(opener_.Opened.isEmpty());
    EXPECT_TRUE(drive_.Shown(ControlId::Command13));
    EXPECT_EQ(drive_.Box(ControlId::Text7)->text(), "0.731818181818182");

    ASSERT_TRUE(QDir(home_.Path()).rmdir("Halvory.txt"));
    drive_.PressAlt(Qt::Key_S);
    EXPECT_EQ(drive_.Status(), "Completer Design is avilabel in " + path + " file");
    EXPECT_EQ(opener_.Opened, QStringList{path});
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(BadInputTest, TheCoveredRatingControlsCannotBeReachedFromTheAssumptionsPage) {
    drive_.WalkTo(Page::Assumptions);
    for (const ControlId covered : {ControlId::Text1, ControlId::Text2, ControlId::Text3,
                                    ControlId::Command9, ControlId::Command5}) {
        EXPECT_FALSE(drive_.Shown(covered)) << covered;
    }
    const DesignRecord before = window_.Record();
    drive_.PressAlt(Qt::Key_C);
    EXPECT_EQ(window_.Record(), before);
    EXPECT_EQ(drive_.Box(ControlId::Text1)->text(), "230");
    EXPECT_EQ(drive_.Box(ControlId::Text4)->text(), "4") << "nor is the letter typed";
    EXPECT_EQ(drive_.Status(), "To change parameter enter the value , else click Next");

    for (int i = 0; i < 12; ++i) {
        drive_.PressTab();
        EXPECT_FALSE(drive_.FocusName().contains(QRegularExpression("^(Text[123]|Command[59])$")))
            << drive_.FocusName().toStdString();
    }
    // And the design goes on with the rating as it was typed.
    drive_.Click(ControlId::Command11);
    EXPECT_EQ(window_.Record().RatedFrequency, 50);
    EXPECT_EQ(window_.CurrentPage(), Page::Conductor);
}

TEST_F(BadInputTest, TheInductanceOnTheResultPageIsNeverTakenForAWindowArea) {
    drive_.WalkTo(Page::Result);
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Text7));
    const DesignRecord before = window_.Record();
    const QString status = drive_.Status();
    EXPECT_TRUE(drive_.Box(ControlId::Text7)->isReadOnly());
    drive_.Type("700");
    EXPECT_EQ(drive_.Box(ControlId::Text7)->text(), "0.731818181818182");
    drive_.PressEnter();
    drive_.PressKeypadEnter();
    EXPECT_EQ(window_.Record(), before);
    EXPECT_EQ(drive_.Status(), status);
    EXPECT_EQ(opener_.Opened.size(), 1);
}

TEST_F(BadInputTest, TabNeverLandsOnTheEnterButtonsOnAnyPage) {
    const QStringList enterButtons =
        NamesOf({ControlId::Command3, ControlId::Command4, ControlId::Command6, ControlId::Command7,
                 ControlId::Command8, ControlId::Command12});
    const auto tabAround = [&](const char* page) {
        for (int i = 0; i < 16; ++i) {
            drive_.PressTab();
            EXPECT_FALSE(enterButtons.contains(drive_.FocusName()))
                << page << ": " << drive_.FocusName().toStdString();
        }
    };
    drive_.FillRating("230", "1", "50");
    tabAround("rating");
    drive_.Click(ControlId::Command5);
    tabAround("assumptions");
    drive_.Click(ControlId::Command11);
    tabAround("conductor");
    drive_.TypeInto(ControlId::Text9, "0.75");
    drive_.PressEnter();
    drive_.TypeInto(ControlId::Text10, "0.808");
    drive_.PressEnter();
    tabAround("window");
    drive_.TypeInto(ControlId::Text7, "725.805");
    drive_.PressEnter();
    tabAround("result");
}

} // namespace
} // namespace halvory::testing
