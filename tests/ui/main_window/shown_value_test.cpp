// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/number_text.h"
#include "support/window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

// The value a box shows is the value the design uses, however the designer
// left the box: by Enter, by Tab or by a click elsewhere. And a nominal
// diameter that was refused never goes on into a finished design. A required
// value typed back as the page shows it meets the requirement.

namespace halvory::testing {
namespace {

using ShownValueTest = WindowTest;

constexpr const char* NominalRefused =
    "Error: Nominal diammeter of selected conductor is not valid.";
constexpr const char* SelectLamination =
    "Select proper lamination from Tabel.2, as per Req. Window Area.";

struct RefusedCase {
    const char* Name;
    // Leaves the nominal box as the case has it and the coated diameter
    // typed, the focus in the coated box; Enter then sets off the coated step.
    std::function<void(WindowDriver&)> Before;
    const char* Status;                    // what the coated step says
    std::optional<double> NominalInRecord; // the nominal diameter the record holds after
};

// Enter in the coated box goes on to the lamination only with an accepted
// nominal diameter: otherwise the nominal diameter's error is shown, the
// focus goes back to the nominal box, and nothing else changes.
TEST_F(ShownValueTest, ACoatedDiameterNeverGoesOnWithARefusedNominalDiameter) {
    const RefusedCase cases[] = {
        {.Name = "refused by Enter, coated box clicked into",
         .Before =
             [](WindowDriver& d) {
                 d.TypeInto(ControlId::Text9, "0.5");
                 d.PressEnter();
                 d.TypeInto(ControlId::Text10, "0.808");
             },
         .Status = NominalRefused,
         .NominalInRecord = 0.5},
        {.Name = "refused by Enter, coated box reached by Tab",
         .Before =
             [](WindowDriver& d) {
                 d.TypeInto(ControlId::Text9, "0.5");
                 d.PressEnter();
                 d.PressTab();
                 d.Type("0.808");
             },
         .Status = NominalRefused,
         .NominalInRecord = 0.5},
        {.Name = "accepted, then changed to a refused one and left by a click",
         .Before =
             [](WindowDriver& d) {
                 d.TypeInto(ControlId::Text9, "0.75");
                 d.PressEnter();
                 d.TypeInto(ControlId::Text9, "0.5");
                 d.TypeInto(ControlId::Text10, "0.808");
             },
         .Status = NominalRefused,
         .NominalInRecord = 0.5},
        {.Name = "never typed",
         .Before =
             [](WindowDriver& d) {
                 d.PressTab();
                 d.Type("0.808");
             },
         .Status = "Error: Nominal diameter must be a number.",
         .NominalInRecord = 0.0},
        {.Name = "letters left by Tab",
         .Before =
             [](WindowDriver& d) {
                 d.Type("abc");
                 d.PressTab();
                 d.Type("0.808");
             },
         .Status = "Error: Nominal diameter must be a number.",
         .NominalInRecord = 0.0},
        {.Name = "a refused one typed, left by Tab, never checked",
         .Before =
             [](WindowDriver& d) {
                 d.Type("0.6");
                 d.PressTab();
                 d.Type("0.808");
             },
         .Status = NominalRefused,
         .NominalInRecord = 0.6},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownWindow shown(opener_);
        ASSERT_TRUE(shown.Active);
        WindowDriver& drive = shown.Drive;
        drive.WalkTo(Page::Conductor);
        c.Before(drive);
        ASSERT_EQ(drive.FocusName(), NameOf(ControlId::Text10));
        const QString nominalText = drive.Box(ControlId::Text9)->text();
        DesignRecord expected = shown.Window.Record();
        if (c.NominalInRecord) {
            expected.NominalDiameter = *c.NominalInRecord;
        }

        drive.PressEnter();
        EXPECT_EQ(drive.Status(), QString(c.Status));
        EXPECT_EQ(drive.FocusName(), NameOf(ControlId::Text9));
        EXPECT_EQ(shown.Window.CurrentPage(), Page::Conductor);
        EXPECT_EQ(shown.Window.Record(), expected) << "the coated diameter is not even stored";
        EXPECT_EQ(drive.Box(ControlId::Text9)->text(), nominalText);
        EXPECT_EQ(drive.Box(ControlId::Text10)->text(), "0.808");

        // Enter again from the coated box is refused again; a nominal
        // diameter accepted by its own Enter then lets the coated one on.
        drive.ClickInto(ControlId::Text10);
        drive.PressEnter();
        EXPECT_EQ(drive.Status(), QString(c.Status));
        EXPECT_EQ(shown.Window.CurrentPage(), Page::Conductor);
        drive.TypeInto(ControlId::Text9, "0.75");
        drive.PressEnter();
        drive.TypeInto(ControlId::Text10, "0.808");
        drive.PressEnter();
        EXPECT_EQ(drive.Status(), SelectLamination);
        EXPECT_EQ(shown.Window.Record().NominalDiameter, 0.75);
    }
    EXPECT_TRUE(opener_.Opened.isEmpty());
}

// The walk of a designer who leaves the nominal box without Enter: the
// design goes on with the nominal diameter the box shows.
TEST_F(ShownValueTest, ANominalDiameterLeftWithoutEnterIsCheckedBeforeTheCoatedOne) {
    const RefusedCase cases[] = {
        {.Name = "left by Tab",
         .Before =
             [](WindowDriver& d) {
                 d.Type("0.75");
                 d.PressTab();
                 d.Type("0.808");
             },
         .Status = SelectLamination,
         .NominalInRecord = 0.75},
        {.Name = "left by a click into the coated box",
         .Before =
             [](WindowDriver& d) {
                 d.TypeInto(ControlId::Text9, "0.75");
                 d.TypeInto(ControlId::Text10, "0.808");
             },
         .Status = SelectLamination,
         .NominalInRecord = 0.75},
        {.Name = "accepted, then changed and left by a click",
         .Before =
             [](WindowDriver& d) {
                 d.TypeInto(ControlId::Text9, "0.75");
                 d.PressEnter();
                 d.TypeInto(ControlId::Text9, "0.8");
                 d.TypeInto(ControlId::Text10, "0.85");
             },
         .Status = SelectLamination,
         .NominalInRecord = 0.8},
        {.Name = "coated typed first, then the nominal, then Enter back in the coated box",
         .Before =
             [](WindowDriver& d) {
                 d.TypeInto(ControlId::Text10, "0.808");
                 d.TypeInto(ControlId::Text9, "0.75");
                 // The nominal box changed last: Enter there checks it alone.
                 d.ClickInto(ControlId::Text10);
                 d.PressEnter();
                 EXPECT_EQ(d.Status(), "Select Coated diameter of conductor from Tabel.1");
                 d.TypeInto(ControlId::Text10, "0.808");
             },
         .Status = SelectLamination,
         .NominalInRecord = 0.75},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownWindow shown(opener_);
        ASSERT_TRUE(shown.Active);
        WindowDriver& drive = shown.Drive;
        drive.WalkTo(Page::Conductor);
        c.Before(drive);
        drive.PressEnter();
        EXPECT_EQ(drive.Status(), QString(c.Status));
        EXPECT_EQ(drive.FocusName(), NameOf(ControlId::Text7));
        EXPECT_EQ(shown.Window.Record().NominalDiameter, *c.NominalInRecord);
        EXPECT_EQ(drive.Box(ControlId::Text9)->text(), NumberToText(*c.NominalInRecord));
        EXPECT_EQ(drive.Box(ControlId::Text10)->text(),
                  NumberToText(shown.Window.Record().CoatedDiameter));
        EXPECT_GT(shown.Window.Record().RequiredWindowArea, 0);
    }
}

// Enter back in the nominal box, not typed in since, presses the coated step
// (its box changed last); that step checks the nominal diameter the box shows.
TEST_F(ShownValueTest, EnterBackInTheNominalBoxChecksWhatItShows) {
    drive_.WalkTo(Page::Conductor);
    drive_.TypeInto(ControlId::Text9, "0.75");
    drive_.TypeInto(ControlId::Text10, "0.808");
    drive_.ClickInto(ControlId::Text9);
    drive_.PressEnter();
    EXPECT_EQ(drive_.Status(), SelectLamination);
    EXPECT_EQ(window_.Record().NominalDiameter, 0.75);
    EXPECT_EQ(window_.Record().CoatedDiameter, 0.808);
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text7));
}

// The finished design's report holds the nominal diameter the designer saw accepted.
TEST_F(ShownValueTest, AFinishedDesignNeverHoldsARefusedNominalDiameter) {
    drive_.WalkTo(Page::Conductor);
    drive_.TypeInto(ControlId::Text9, "0.5");
    drive_.PressEnter();
    drive_.TypeInto(ControlId::Text10, "0.808");
    drive_.PressEnter();
    drive_.ClickInto(ControlId::Text10);
    drive_.PressEnter();
    EXPECT_EQ(window_.CurrentPage(), Page::Conductor);
    EXPECT_TRUE(opener_.Opened.isEmpty());
    EXPECT_EQ(window_.Record().RequiredWindowArea, 0);
}

// On the other pages every step reads its boxes as they stand, so a value
// left by Tab or a click is the value used.
TEST_F(ShownValueTest, ValuesLeftByTabOrClickOnTheOtherPagesAreUsedAsShown) {
    drive_.Type("230");
    drive_.PressTab();
    drive_.Type("2");
    drive_.ClickInto(ControlId::Text3);
    drive_.Type("60");
    drive_.Click(ControlId::Command5);
    EXPECT_EQ(window_.Record().RatedVoltage, 230);
    EXPECT_EQ(window_.Record().RatedCurrent, 2);
    EXPECT_EQ(window_.Record().RatedFrequency, 60);

    drive_.TypeInto(ControlId::Text5, "1.2");
    drive_.PressTab();
    drive_.TypeInto(ControlId::Text11, "3");
    drive_.Click(ControlId::Command11);
    EXPECT_EQ(window_.Record().MaxFluxDensity, 1.2);
    EXPECT_EQ(window_.Record().AirGapCount, 3);

    drive_.Type("1.2");
    drive_.PressEnter();
    drive_.Type("1.3");
    drive_.PressEnter();
    ASSERT_EQ(drive_.Status(), SelectLamination);
    // The window area typed, left by Tab to the grid, then Enter back in its box.
    drive_.Type("100000");
    drive_.PressTab();
    EXPECT_NE(drive_.FocusName(), NameOf(ControlId::Text7));
    drive_.ClickInto(ControlId::Text7);
    drive_.PressEnter();
    EXPECT_EQ(window_.Record().SelectedWindowArea, 100000);
    EXPECT_EQ(opener_.Opened.size(), 1);
}

constexpr const char* SelectCoated = "Select Coated diameter of conductor from Tabel.1";

// The required value as the page shows it, which in the example design reads
// back a little less than the record holds.
QString ShownRequired(const WindowDriver& drive, double required) {
    const QString shown = drive.Label(ControlId::Label15)->text();
    const std::optional<double> read = TextToNumber(shown);
    EXPECT_TRUE(read && *read < required) << shown.toStdString() << " holds all of it";
    return shown;
}

// The page shows the required diameter to 15 digits; the designer who types
// it back as shown has chosen it, as the nominal diameter and as the coated one.
TEST_F(ShownValueTest, TheRequiredDiameterTypedBackAsShownIsBothDiameters) {
    drive_.WalkTo(Page::Conductor);
    const double diameter = window_.Record().CalculatedDiameter;
    const QString shown = ShownRequired(drive_, diameter);
    drive_.TypeInto(ControlId::Text9, shown);
    drive_.PressEnter();
    EXPECT_EQ(drive_.Status(), SelectCoated);
    EXPECT_EQ(window_.Record().NominalDiameter, diameter);
    drive_.TypeInto(ControlId::Text10, shown);
    drive_.PressEnter();
    EXPECT_EQ(window_.CurrentPage(), Page::Window) << drive_.Status().toStdString();
    EXPECT_EQ(window_.Record().CoatedDiameter, diameter);
}

// The required diameter as the nominal one, and in the example design the
// required window area (707.607952128 shown, a little more held) as the
// window area: typed in other digits the same number counts as shown; one
// less in the last digit shown is still too little.
TEST_F(ShownValueTest, OnlyTheNumberShownCountsAsTheRequiredValue) {
    struct Case {
        const char* Name;
        // From the shown text to the one typed.
        QString (*Typed)(const QString& shown);
        bool Meets;
    };
    const Case cases[] = {
        {"as shown", [](const QString& shown) { return shown; }, true},
        {"with trailing zeros and spaces",
         [](const QString& shown) { return " " + shown + "000 "; }, true},
        {"one less in the last digit",
         [](const QString& shown) {
             QString less = shown;
             const QChar last = less.back();
             EXPECT_TRUE(last.isDigit() && last != u'0') << shown.toStdString();
             less.back() = QChar(last.unicode() - 1);
             return less;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownWindow shown(opener_);
        ASSERT_TRUE(shown.Active);
        WindowDriver& drive = shown.Drive;
        drive.WalkTo(Page::Conductor);
        drive.TypeInto(ControlId::Text9,
                       c.Typed(ShownRequired(drive, shown.Window.Record().CalculatedDiameter)));
        drive.PressEnter();
        EXPECT_EQ(drive.Status(), c.Meets ? SelectCoated : NominalRefused);

        drive.TypeInto(ControlId::Text9, ExampleDesign::NominalDiameter);
        drive.PressEnter();
        drive.Type(ExampleDesign::CoatedDiameter);
        drive.PressEnter();
        ASSERT_EQ(shown.Window.CurrentPage(), Page::Window);
        drive.TypeInto(ControlId::Text7,
                       c.Typed(ShownRequired(drive, shown.Window.Record().RequiredWindowArea)));
        drive.PressEnter();
        EXPECT_EQ(shown.Window.CurrentPage(), c.Meets ? Page::Result : Page::Window);
        if (c.Meets) {
            EXPECT_EQ(shown.Window.Record().SelectedWindowArea,
                      shown.Window.Record().RequiredWindowArea);
            EXPECT_EQ(opener_.Opened.size(), 1);
        } else {
            EXPECT_EQ(drive.Status(), "Error : Selected window area is invalid.");
        }
        opener_.Opened.clear();
    }
}

} // namespace
} // namespace halvory::testing
