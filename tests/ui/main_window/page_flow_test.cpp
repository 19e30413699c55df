// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/design_report.h"
#include "support/window_driver.h"
#include "ui/looks/twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace halvory::testing {
namespace {

using PageFlowTest = WindowTest;

// The window page expects these seven labels on top of its other controls, so they are kept as one
// list that its test appends in one step. The joined list goes through Sorted before the
// comparison, so the place where they are appended does not matter.
const QStringList Letters =
    NamesOf({ControlId::Label2_0, ControlId::Label2_1, ControlId::Label2_2, ControlId::Label2_3,
             ControlId::Label2_4, ControlId::Label2_5, ControlId::Label2_6});

// The example design by keys and clicks, one page a test, each as the
// designer sees it; then the report saved again, a new design and a second
// design.

TEST_F(PageFlowTest, TheRatingPageTakesTheRatingBoxByBoxWithEnter) {
    // Type sends its keys to whatever has the focus and names no box. The sequence therefore works
    // only if the voltage box has the focus at the start and Enter moves it on; a wrong focus
    // would put the next number in the wrong box.
    drive_.Type("230");
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text2));
    EXPECT_EQ(drive_.Status(), "Enter Chock Operating Current");
    drive_.Type("1");
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text3));
    EXPECT_EQ(drive_.Status(), "Enter Chock Operating Frequancy");
    drive_.Type("50");
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Command9));
    // Enter from the frequency box goes past ">>>" straight to "&Clear", although ">>>" comes
    // first in the Tab order. Since "&Clear" is the last stop, one Tab from there reaches the
    // voltage box again.
    drive_.PressTab();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text1)); // Tab from "&Clear" wraps round
    drive_.Click(ControlId::Command5);
    EXPECT_EQ(window_.CurrentPage(), Page::Assumptions);
}

// Compares the full set of shown controls, so a control left over from the rating page fails the
// test just as a missing one does. Command6 to Command8 stay in the list because they lie beyond
// the right edge but are not hidden.
TEST_F(PageFlowTest, TheAssumptionsPageShowsTheProposalAndTheFixedAssumptions) {
    // Taken before the walk, while the window still has its start size. The assumptions page must
    // keep that size; the growth belongs to the conductor page.
    const QSize startOuter = window_.frameGeometry().size();
    drive_.WalkTo(Page::Assumptions);
    EXPECT_EQ(drive_.Status(), "To change parameter enter the value , else click Next");
    EXPECT_EQ(drive_.ShownControls(),
              Sorted(NamesOf({ControlId::Label3,   ControlId::Shape1,    ControlId::Label7,
                              ControlId::Label4,   ControlId::Label5,    ControlId::Label6,
                              ControlId::Label8,   ControlId::Label9,    ControlId::Label10,
                              ControlId::Label12,  ControlId::Label19,   ControlId::Text4,
                              ControlId::Text5,    ControlId::Text6,     ControlId::Text8,
                              ControlId::Text11,   ControlId::Command10, ControlId::Command11,
                              ControlId::Command6, ControlId::Command7,  ControlId::Command8})));
    EXPECT_EQ(drive_.Label(ControlId::Label7)->text(), "Following Parameters are Assumed:");
    EXPECT_EQ(drive_.Label(ControlId::Label4)->text(), "Te :");
    EXPECT_EQ(drive_.Label(ControlId::Label5)->text(), "Bmax :");
    EXPECT_EQ(drive_.Label(ControlId::Label6)->text(), "Current Density :");
    EXPECT_EQ(drive_.Label(ControlId::Label8)->text(), "Turns");
    EXPECT_EQ(drive_.Label(ControlId::Label9)->text(), "Wb/Sq.meter");
    EXPECT_EQ(drive_.Label(ControlId::Label10)->text(), "Amp/Sq.mm");
    // At 15 twips to the pixel, 240 twips is 16 pixels. This position holds for the first design;
    // after "&New" the same label stands at 600 twips, which is 40 pixels.
    EXPECT_EQ(drive_.Label(ControlId::Label12)->x(), Px(240));
    EXPECT_EQ(drive_.Control(ControlId::Shape1)->height(), Px(3645));
    struct Proposal {
        ControlId Box;
        const char* Text;
    };
    // The boxes are compared as text, not as numbers, so "1.0" must keep its zero and "1" would
    // fail. The turns per volt depend on the rating: this 230 V design gets 4, while the 12 V
    // design further down gets 23.3.
    for (const Proposal& p : {Proposal{.Box = ControlId::Text4, .Text = "4"},
                              Proposal{.Box = ControlId::Text5, .Text = "1.0"},
                              Proposal{.Box = ControlId::Text6, .Text = "2.3"},
                              Proposal{.Box = ControlId::Text8, .Text = "0.9"},
                              Proposal{.Box = ControlId::Text11, .Text = "2"}}) {
        EXPECT_EQ(drive_.Box(p.Box)->text(), p.Text) << p.Box;
    }
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text4));
    EXPECT_EQ(window_.frameGeometry().size(), startOuter);
}

// The window grows to 11500 x 8000 twips, centred.
TEST_F(PageFlowTest, TheConductorPageShowsTheWireTableAndTakesTheNominalDiameter) {
    drive_.WalkTo(Page::Conductor);
    // The size is checked on frameGeometry, which includes the title bar and borders, so the 11500
    // x 8000 twips describe the outer window and not the area inside it.
    EXPECT_EQ(window_.frameGeometry().size(), TwipsSize(11500, 8000));
    EXPECT_TRUE(drive_.Centred());
    EXPECT_EQ(drive_.Status(), "Select the conductor and enter both nominal and coated diameter.");
    EXPECT_EQ(drive_.ShownControls(),
              Sorted(NamesOf({ControlId::Label1, ControlId::EI, ControlId::Command1,
                              ControlId::Command2, ControlId::Command3, ControlId::Command4,
                              ControlId::Label14, ControlId::Label15, ControlId::Label16,
                              ControlId::Label17, ControlId::Label18, ControlId::Label20,
                              ControlId::Label21, ControlId::Text9, ControlId::Text10})));
    EXPECT_EQ(drive_.Label(ControlId::Label14)->text(), "The Required Diameter is :");
    // The figure agrees with a round wire carrying 1 A at the proposed 2.3 A per sq. mm: the area
    // is 1 / 2.3 = 0.4348 sq. mm, and sqrt(4 x 0.4348 / pi) is about 0.7440. Fifteen digits are
    // compared, so even a slightly different constant in the calculation shows up here.
    EXPECT_EQ(drive_.Label(ControlId::Label15)->text(), "0.744031322388817");
    EXPECT_EQ(drive_.Label(ControlId::Label16)->text(), "Enter Nominal Diameter :");
    EXPECT_EQ(drive_.Label(ControlId::Label17)->text(), "Enter Coated Diameter :");
    EXPECT_FALSE(drive_.Button(ControlId::Command1)->isEnabled()) << "the wire table is loaded";
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text9));

    // 0.75 is just above the required 0.744031, so the nominal step accepts it and moves on to the
    // coated box. The focus already stands in Text9, which is why plain typing is enough.
    drive_.Type("0.75");
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text10));
    EXPECT_EQ(drive_.Status(), "Select Coated diameter of conductor from Tabel.1");
}

TEST_F(PageFlowTest, TheWindowPageShowsTheStampingTableAndTheSketch) {
    drive_.WalkTo(Page::Window);
    EXPECT_EQ(drive_.Status(), "Select proper lamination from Tabel.2, as per Req. Window Area.");
    // Compared with the conductor page, Text9, Text10, Label17 and Label21 are gone, while
    // Command12, the sketch Image1, Text7 and the letters are new. The list is not const because
    // the letters are appended to it.
    QStringList windowPage =
        NamesOf({ControlId::Label1, ControlId::EI, ControlId::Command1, ControlId::Command2,
                 ControlId::Command3, ControlId::Command4, ControlId::Command12, ControlId::Image1,
                 ControlId::Label14, ControlId::Label15, ControlId::Label16, ControlId::Label18,
                 ControlId::Label20, ControlId::Text7});
    windowPage += Letters;
    EXPECT_EQ(drive_.ShownControls(), Sorted(windowPage));
    EXPECT_EQ(drive_.Label(ControlId::Label14)->text(), "Required window area :");
    // The figure follows from the walk's values: 230 V at 4 turns per volt gives 920 turns, and
    // 920 x 0.808 x 0.808 x 0.7854 x 1.5 = 707.607952128. A change to the coated diameter that
    // WalkTo enters changes this text too.
    EXPECT_EQ(drive_.Label(ControlId::Label15)->text(), "707.607952128");
    EXPECT_EQ(drive_.Label(ControlId::Label16)->text(), "Enter selected window area :");
    EXPECT_EQ(drive_.Label(ControlId::Label18)->text(), "Sq. mm");
    EXPECT_EQ(drive_.Label(ControlId::Label20)->text(), "Sq. mm");
    EXPECT_FALSE(drive_.Button(ControlId::Command2)->isEnabled()) << "the stamping table is loaded";
    // The same box shows the inductance on the result page, so here it must start empty and ready
    // for the selected window area.
    EXPECT_EQ(drive_.Box(ControlId::Text7)->text(), "");
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text7));
}

// The inductance, and the report written and opened once; Alt+S writes and
// opens the same report again.
TEST_F(PageFlowTest, TheResultPageShowsTheInductanceOfTheReportWrittenAndOpened) {
    // Reaching this page is what writes and opens the report; the test presses no save key before
    // it looks at the file.
    drive_.WalkTo(Page::Result);
    const QString report = ReportPath();
    EXPECT_EQ(report, home_.ReportFile());
    EXPECT_EQ(drive_.Status(), "Completer Design is avilabel in " + report + " file");
    EXPECT_EQ(drive_.Label(ControlId::Label14)->text(), "");
    EXPECT_EQ(drive_.Label(ControlId::Label15)->text(), "");
    EXPECT_EQ(drive_.Label(ControlId::Label18)->text(), "");
    EXPECT_EQ(drive_.Label(ControlId::Label16)->text(), "Choke inductance :");
    EXPECT_EQ(drive_.Label(ControlId::Label16)->x(), Px(3200));
    EXPECT_EQ(drive_.Label(ControlId::Label20)->text(), "Henry");
    // The figure equals 230 / (2 x 22/7 x 50 x 1), that is 230 / 314.285714, with 22/7 standing
    // for pi. Using a more exact pi would give about 0.7321 and fail both this check and the one
    // on the report's inductance line.
    EXPECT_EQ(drive_.Box(ControlId::Text7)->text(), "0.731818181818182");
    EXPECT_TRUE(drive_.Shown(ControlId::Command13));
    EXPECT_TRUE(drive_.Shown(ControlId::Image1));
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text7));
    // Comparing with a list of one entry checks the path and the count together: a report opened
    // twice would fail as well as a wrong path.
    EXPECT_EQ(opener_.Opened, QStringList{report});
    QFile file(report);
    // The file is opened without QIODevice::Text, so line ends are not translated and the "\r\n"
    // in the lines expected below is really checked on every platform.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The expected bytes are built from the window's own record, which ties the file to the design
    // on screen. The three lines after it hold fixed values, so a fault shared by record and
    // report would still be noticed there.
    EXPECT_EQ(written, DesignReportText(window_.Record()));
    EXPECT_TRUE(written.contains("Rated Voltage = 230 Volts.\r\n"));
    EXPECT_TRUE(written.contains("Selected Window Area = 725.805 Sq.mm.\r\n"));
    EXPECT_TRUE(written.contains("Inductance of chock coil = 0.731818181818182 Henry\r\n"));
    file.close();

    // The file is closed first because this key writes the report to the same path again. The list
    // of opened files then holds the path twice, once for reaching the page and once for the key.
    drive_.PressAlt(Qt::Key_S);
    EXPECT_EQ(opener_.Opened, QStringList({report, report}));
    EXPECT_EQ(drive_.Status(), "Completer Design is avilabel in " + report + " file");
}

// "&New": the start size, centred, empty boxes, the rating page again; no
// report to save, and Enter does nothing until a rating box is typed in.
TEST_F(PageFlowTest, NewGoesBackToAnEmptyRatingPageAtTheStartSize) {
    const QSize startOuter = window_.frameGeometry().size();
    drive_.WalkTo(Page::Result);
    drive_.Click(ControlId::Command13);
    EXPECT_EQ(window_.frameGeometry().size(), startOuter);
    EXPECT_TRUE(drive_.Centred());
    EXPECT_EQ(drive_.Status(), "Enter Parameters in Field");
    // The list is that of the start page without Label3, the help area, which does not come back
    // after "&New". The heading and the voltage caption also differ slightly from the first start:
    // "Enter Following Parameters:", and no space after the colon.
    EXPECT_EQ(
        drive_.ShownControls(),
        Sorted(NamesOf({ControlId::Shape1, ControlId::Label7, ControlId::Label4, ControlId::Label5,
                        ControlId::Label6, ControlId::Label8, ControlId::Label9, ControlId::Label10,
                        ControlId::Text1, ControlId::Text2, ControlId::Text3, ControlId::Command9,
                        ControlId::Command5, ControlId::Command6, ControlId::Command7,
                        ControlId::Command8})));
    EXPECT_EQ(drive_.Label(ControlId::Label7)->text(), "Enter Following Parameters:");
    EXPECT_EQ(drive_.Label(ControlId::Label4)->text(), "Voltage :");
    EXPECT_EQ(drive_.Label(ControlId::Label8)->text(), "Volts.");
    EXPECT_EQ(drive_.Label(ControlId::Label9)->text(), "Amps.");
    EXPECT_EQ(drive_.Label(ControlId::Label10)->text(), "Hz.");
    EXPECT_EQ(drive_.Control(ControlId::Shape1)->height(), Px(2200));
    for (const ControlId box : {ControlId::Text1, ControlId::Text2, ControlId::Text3,
                                ControlId::Text7, ControlId::Text9, ControlId::Text10}) {
        EXPECT_EQ(drive_.Box(box)->text(), "") << box;
    }
    // Comparing with a default record covers its fields in one go, so a value of the finished
    // design that survived "&New" would be found here without being named.
    EXPECT_EQ(window_.Record(), DesignRecord{});
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text1));
    EXPECT_FALSE(drive_.Shown(ControlId::Command14)) << "no \"&save\" without a result";
    drive_.PressKey(Qt::Key_S, Qt::AltModifier);
    // The one entry comes from the walk to the result page. Alt+S must add none, as there is no
    // result to save.
    EXPECT_EQ(opener_.Opened.size(), 1);
    EXPECT_EQ(drive_.Box(ControlId::Text1)->text(), "") << "nor is the letter typed";
    // "&New" has itself just emptied the boxes. If that counted as the last change to a box, this
    // Enter would act for it and move the focus on; the Enter after "12" shows that real typing
    // starts the chain again.
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text1));
    EXPECT_EQ(drive_.Status(), "Enter Parameters in Field");
    drive_.Type("12");
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text2));
}

// A second design after "&New", of 12 V, 1 A and 50 Hz: the pages of a later
// design, and its own report.
TEST_F(PageFlowTest, ASecondDesignAfterNewIsWalkedToItsOwnInductance) {
    drive_.WalkTo(Page::Result);
    drive_.Click(ControlId::Command13);
    // Typing can begin at once because "&New" leaves the focus in the voltage box. From here on
    // the test enters the values itself instead of calling WalkTo, as WalkTo's walk gives the 230
    // V design.
    drive_.Type("12");
    drive_.PressEnter();
    drive_.Type("1");
    drive_.PressEnter();
    drive_.Type("50");
    drive_.PressEnter();
    drive_.Click(ControlId::Command5);
    EXPECT_EQ(drive_.Box(ControlId::Text4)->text(), "23.3");
    EXPECT_EQ(drive_.Label(ControlId::Label12)->x(), Px(600)) << "from the second design on";
    EXPECT_FALSE(drive_.Shown(ControlId::Label3)) << "the help area is gone";
    drive_.Click(ControlId::Command11);
    EXPECT_EQ(window_.frameGeometry().size(), TwipsSize(11500, 8000));
    EXPECT_FALSE(drive_.Button(ControlId::Command1)->isEnabled())
        << "the wire table is loaded afresh";
    // The result page of the first design had moved this caption to 3200 twips. The conductor page
    // must put it back to 2280, or the second design would show it out of place.
    EXPECT_EQ(drive_.Label(ControlId::Label16)->x(), Px(2280));
    drive_.Type("0.75");
    drive_.PressEnter();
    drive_.Type("0.808");
    drive_.PressEnter();
    // The second design has 279.6 turns instead of 920, so it needs a much smaller window area and
    // 300 is accepted, a value the first design would refuse against its 707.6.
    drive_.Type("300");
    drive_.PressEnter();
    // By the same arithmetic as in the first design: 12 / 314.285714 = 0.0381818181818182. The two
    // opened reports checked next are one for each design.
    EXPECT_EQ(drive_.Box(ControlId::Text7)->text(), "0.0381818181818182");
    EXPECT_EQ(opener_.Opened.size(), 2);
    // 12 V at 23.3 turns per volt is 279.6 turns. The comparison allows a few units in the last
    // place because the product need not round to the same double as the literal.
    EXPECT_DOUBLE_EQ(window_.Record().Turns, 279.6);
}

// One way of leaving rating boxes empty, and where the refusal must then send the user. Null is
// not used for an empty box; the texts go to FillRating as they are, so an empty box is given as
// "".
struct GuardCase {
    const char* Name;
    const char* Voltage;
    const char* Current;
    const char* Frequency;
    ControlId Focus;    // the last empty box
    const char* Prompt; // its prompt
};

// ">>>" never advances while a box is empty: the focus goes to the last empty box.
TEST_F(PageFlowTest, NextOnTheRatingPageSendsTheFocusToTheLastEmptyBox) {
    // The boxes count in the order voltage, current, frequency, and the last empty one wins. With
    // only the frequency filled, voltage and current are both empty and the focus goes to the
    // current; with only the voltage filled it goes to the frequency.
    const GuardCase cases[] = {
        {.Name = "all empty",
         .Voltage = "",
         .Current = "",
         .Frequency = "",
         .Focus = ControlId::Text3,
         .Prompt = "Enter Chock Operating Frequancy"},
        {.Name = "only voltage",
         .Voltage = "230",
         .Current = "",
         .Frequency = "",
         .Focus = ControlId::Text3,
         .Prompt = "Enter Chock Operating Frequancy"},
        {.Name = "no current",
         .Voltage = "230",
         .Current = "",
         .Frequency = "50",
         .Focus = ControlId::Text2,
         .Prompt = "Enter Chock Operating Current"},
        {.Name = "no voltage",
         .Voltage = "",
         .Current = "1",
         .Frequency = "50",
         .Focus = ControlId::Text1,
         .Prompt = "Enter Chock Operating voltage"},
        {.Name = "no frequency",
         .Voltage = "230",
         .Current = "1",
         .Frequency = "",
         .Focus = ControlId::Text3,
         .Prompt = "Enter Chock Operating Frequancy"},
        {.Name = "only frequency",
         .Voltage = "",
         .Current = "",
         .Frequency = "50",
         .Focus = ControlId::Text2,
         .Prompt = "Enter Chock Operating Current"},
        {.Name = "only current",
         .Voltage = "",
         .Current = "1",
         .Frequency = "",
         .Focus = ControlId::Text3,
         .Prompt = "Enter Chock Operating Frequancy"},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto fill = [&](WindowDriver& drive) {
            drive.FillRating(c.Voltage, c.Current, c.Frequency);
        };
        // Each row uses two windows of its own, one for the click and one for Tab, so that the
        // focus and prompt left by the first refusal cannot make the second one pass.
        ShownWindow clicked(opener_);
        ASSERT_TRUE(clicked.Active);
        fill(clicked.Drive);
        clicked.Drive.Click(ControlId::Command5);
        EXPECT_EQ(clicked.Drive.FocusName(), NameOf(c.Focus));
        EXPECT_EQ(clicked.Drive.Status(), c.Prompt);
        EXPECT_TRUE(clicked.Drive.Shown(ControlId::Command5));
        EXPECT_EQ(clicked.Window.CurrentPage(), Page::Rating);
        // A refusal must come before the texts are read: even a voltage that was typed correctly
        // has not reached the record.
        EXPECT_EQ(clicked.Window.Record(), DesignRecord{});

        // Tab onto ">>>" is refused the same way.
        ShownWindow tabbed(opener_);
        ASSERT_TRUE(tabbed.Active);
        fill(tabbed.Drive);
        // FillRating leaves the focus in the frequency box, whose next Tab stop is ">>>". Merely
        // receiving the focus makes the button refuse, without being pressed.
        tabbed.Drive.PressTab();
        EXPECT_EQ(tabbed.Drive.FocusName(), NameOf(c.Focus));
        EXPECT_EQ(tabbed.Drive.Status(), c.Prompt);
        EXPECT_EQ(tabbed.Window.CurrentPage(), Page::Rating);
    }
}

// However the focus events settle, a click on ">>>" never advances while a
// box is empty, also when it is clicked again at once.
TEST_F(PageFlowTest, NextClickedTwiceWithABoxEmptyStillRefuses) {
    drive_.TypeInto(ControlId::Text1, "230");
    drive_.Click(ControlId::Command5);
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Text3));
    // The test accepts either state of the button right after a refusal. It clicks again only when
    // the button is enabled; in both cases the page, focus and record must be as the first refusal
    // left them.
    if (drive_.Button(ControlId::Command5)->isEnabled()) {
        drive_.Click(ControlId::Command5);
    }
    EXPECT_EQ(window_.CurrentPage(), Page::Rating);
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text3));
    EXPECT_EQ(window_.Record(), DesignRecord{});
}

TEST_F(PageFlowTest, ARefusedNextWorksOnceTheBoxesAreFilled) {
    // With the three boxes empty the focus lands in the frequency box, so the "50" typed next
    // belongs there. The other two are then filled out of order, which must not matter to ">>>".
    drive_.Click(ControlId::Command5); // every box empty
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Text3));
    drive_.Type("50");
    drive_.TypeInto(ControlId::Text1, "230");
    drive_.TypeInto(ControlId::Text2, "1");
    ASSERT_TRUE(drive_.Button(ControlId::Command5)->isEnabled());
    drive_.Click(ControlId::Command5);
    EXPECT_EQ(window_.CurrentPage(), Page::Assumptions);
    EXPECT_EQ(drive_.Box(ControlId::Text4)->text(), "4");
}

// The guard compares the texts as they stand: a space fills a box. The next
// step then finds no number in it.
TEST_F(PageFlowTest, ABoxHoldingASpaceCountsAsFilled) {
    drive_.FillRating("230", " ", "50");
    drive_.Click(ControlId::Command5);
    // The guard lets the space through, so the refusal now comes from reading the number. It
    // differs from the guard's in two ways: the status names the error, and the focus stays on
    // ">>>" instead of moving to the faulty box.
    EXPECT_EQ(drive_.Status(), "Error: Current must be a number.");
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Command5));
    EXPECT_EQ(window_.CurrentPage(), Page::Rating);
}

TEST_F(PageFlowTest, EnterChainOfTheRatingBoxesEndsOnClearWhichAFurtherEnterPresses) {
    drive_.Type("230");
    drive_.PressEnter();
    drive_.Type("1");
    drive_.PressEnter();
    drive_.Type("50");
    drive_.PressEnter();
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Command9));
    // The focus is on a button now, so Enter presses it instead of acting for the box typed in
    // last. The three boxes that were just filled are emptied again.
    drive_.PressEnter();
    for (const ControlId box : {ControlId::Text1, ControlId::Text2, ControlId::Text3}) {
        EXPECT_EQ(drive_.Box(box)->text(), "") << box;
    }
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text1));
    EXPECT_EQ(drive_.Status(), "Enter Data in Empty Fileds");
}

TEST_F(PageFlowTest, ClearEmptiesTheRatingAndNextStillRefusesUntilTheBoxesAreFilled) {
    drive_.WalkTo(Page::Assumptions);
    drive_.Click(ControlId::Command10); // back, so the record holds a rating
    // Without this check the zeros expected further down could pass simply because the record had
    // never held a rating.
    ASSERT_EQ(window_.Record().RatedVoltage, 230);
    const DesignRecord before = window_.Record();
    drive_.Click(ControlId::Command9);
    for (const ControlId box : {ControlId::Text1, ControlId::Text2, ControlId::Text3}) {
        EXPECT_EQ(drive_.Box(box)->text(), "") << box;
    }
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text1));
    EXPECT_EQ(drive_.Status(), "Enter Data in Empty Fileds");
    EXPECT_TRUE(drive_.Button(ControlId::Command5)->isEnabled());
    EXPECT_EQ(window_.Record().RatedVoltage, 0);
    EXPECT_EQ(window_.Record().RatedCurrent, 0);
    EXPECT_EQ(window_.Record().RatedFrequency, 0);
    // "&Clear" resets the three rated values alone; what the assumptions page put into the record
    // stays as it was.
    EXPECT_EQ(window_.Record().TurnsPerVolt, before.TurnsPerVolt);

    // The button stays enabled after "&Clear", and it is the guard on the empty boxes that stops
    // the step when it is clicked.
    drive_.Click(ControlId::Command5);
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text3));
    EXPECT_EQ(window_.CurrentPage(), Page::Rating);
}

// One way of pressing "&Clear", in two steps: Reach moves the focus from the frequency box to
// From, and the test confirms that before Press is called. Plain function pointers are enough
// because the steps need nothing but the driver.
struct ClearCase {
    const char* Name;
    ControlId From;                     // where the focus is when "&Clear" is pressed
    void (*Reach)(WindowDriver& drive); // from the filled frequency box
    void (*Press)(WindowDriver& drive);
};

// For rows that press "&Clear" straight from the frequency box, so that the loop can call Reach
// without testing for null.
void StayPut(WindowDriver&) {}
void Tab(WindowDriver& drive) {
    drive.PressTab();
}
// Serves as both steps of the "Enter on it" row: the first Enter leads from the frequency box to
// "&Clear", the second presses it.
void Enter(WindowDriver& drive) {
    drive.PressEnter();
}
void AltC(WindowDriver& drive) {
    drive.PressAlt(Qt::Key_C);
}
void ClickClear(WindowDriver& drive) {
    drive.Click(ControlId::Command9);
}

// However "&Clear" is pressed, the focus ends in the voltage box: ">>>",
// when it loses the focus to that box, does not send it on to the last
// empty box.
TEST_F(PageFlowTest, ClearLeavesTheFocusInTheVoltageBoxHoweverItIsPressed) {
    // The last row is the delicate one. There ">>>" holds the focus while the boxes are emptied,
    // so its guard would find the frequency box empty and could draw the focus there instead of to
    // the voltage box.
    const ClearCase cases[] = {
        {.Name = "clicked", .From = ControlId::Text3, .Reach = StayPut, .Press = ClickClear},
        {.Name = "Enter on it", .From = ControlId::Command9, .Reach = Enter, .Press = Enter},
        {.Name = "Alt+C in a box", .From = ControlId::Text3, .Reach = StayPut, .Press = AltC},
        {.Name = "Alt+C on >>>", .From = ControlId::Command5, .Reach = Tab, .Press = AltC},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownWindow shown(opener_);
        ASSERT_TRUE(shown.Active);
        WindowDriver& drive = shown.Drive;
        drive.FillRating("230", "1", "50");
        c.Reach(drive);
        ASSERT_EQ(drive.FocusName(), NameOf(c.From));
        c.Press(drive);
        for (const ControlId box : {ControlId::Text1, ControlId::Text2, ControlId::Text3}) {
            EXPECT_EQ(drive.Box(box)->text(), "") << box;
        }
        EXPECT_EQ(drive.FocusName(), NameOf(ControlId::Text1));
        EXPECT_EQ(drive.Status(), "Enter Data in Empty Fileds");
    }
}

TEST_F(PageFlowTest, BackFromTheAssumptionsLosesAChangedAssumptionButKeepsTheRating) {
    drive_.WalkTo(Page::Assumptions);
    // The value is changed but not carried forward, as ">>>" is not pressed on this page. Going
    // back therefore drops it, and the later return shows the proposal "1.0" again.
    drive_.TypeInto(ControlId::Text5, "1.2");
    drive_.Click(ControlId::Command10);
    EXPECT_EQ(drive_.Status(), "Enter Parameters in Field");
    EXPECT_EQ(drive_.Label(ControlId::Label7)->text(), "Enter The Following Parameters:");
    EXPECT_EQ(drive_.Label(ControlId::Label4)->text(), "Voltage :");
    EXPECT_EQ(drive_.Label(ControlId::Label9)->text(), "Amps.");
    EXPECT_EQ(drive_.Control(ControlId::Shape1)->height(), Px(2200));
    EXPECT_EQ(window_.CurrentPage(), Page::Rating);
    EXPECT_TRUE(drive_.Shown(ControlId::Label3));
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text1));
    EXPECT_EQ(drive_.Box(ControlId::Text1)->text(), "230");
    EXPECT_EQ(drive_.Box(ControlId::Text2)->text(), "1");
    EXPECT_EQ(drive_.Box(ControlId::Text3)->text(), "50");

    drive_.Click(ControlId::Command5);
    EXPECT_EQ(drive_.Box(ControlId::Text5)->text(), "1.0");
    drive_.Click(ControlId::Command11);
    // The box could show the proposal while the record still held 1.2, so the value is checked in
    // the record as well once ">>>" has carried it over.
    EXPECT_EQ(window_.Record().MaxFluxDensity, 1.0);
}

// The rating page reads as it was reached: its heading and first caption at
// the start, after "<<<" and after "&New" in the first design and in a later
// one, with the help area behind it in the first design only; and the
// assumptions page of a later design has its "Stacking Factor :" further right.
TEST_F(PageFlowTest, TheRatingPageReadsAsItWasReached) {
    struct Case {
        const char* Name;
        bool NewDesign; // "&New" from the result page first
        bool GoneBack;  // then ">>>" and "<<<"
        const char* Heading;
        const char* Voltage;
        bool HelpArea;
        int StackingFactorLeft; // twips, on the assumptions page next
    };
    const Case cases[] = {
        {.Name = "start",
         .NewDesign = false,
         .GoneBack = false,
         .Heading = "Enter The Following Parameters:",
         .Voltage = "Voltage : ",
         .HelpArea = true,
         .StackingFactorLeft = 240},
        {.Name = "back",
         .NewDesign = false,
         .GoneBack = true,
         .Heading = "Enter The Following Parameters:",
         .Voltage = "Voltage :",
         .HelpArea = true,
         .StackingFactorLeft = 240},
        {.Name = "new design",
         .NewDesign = true,
         .GoneBack = false,
         .Heading = "Enter Following Parameters:",
         .Voltage = "Voltage :",
         .HelpArea = false,
         .StackingFactorLeft = 600},
        {.Name = "back in the new design",
         .NewDesign = true,
         .GoneBack = true,
         .Heading = "Enter The Following Parameters:",
         .Voltage = "Voltage :",
         .HelpArea = false,
         .StackingFactorLeft = 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownWindow shown(opener_);
        ASSERT_TRUE(shown.Active);
        WindowDriver& drive = shown.Drive;
        // The two flags combine: "&New" comes first, then the visit to the assumptions page and
        // back. A row with both set thus checks that going back restores the longer heading in a
        // later design, yet not the help area.
        if (c.NewDesign) {
            drive.WalkTo(Page::Result);
            drive.Click(ControlId::Command13);
        }
        if (c.GoneBack) {
            drive.WalkTo(Page::Assumptions);
            drive.Click(ControlId::Command10);
        }
        ASSERT_EQ(shown.Window.CurrentPage(), Page::Rating);
        EXPECT_EQ(drive.Label(ControlId::Label7)->text(), c.Heading);
        EXPECT_EQ(drive.Label(ControlId::Label4)->text(), c.Voltage);
        EXPECT_EQ(drive.Shown(ControlId::Label3), c.HelpArea);
        // Each row goes on to the assumptions page from the rating page it has just checked,
        // because that is where the place of "Stacking Factor :" tells a first design from a later
        // one.
        drive.WalkTo(Page::Assumptions);
        EXPECT_EQ(drive.Shown(ControlId::Label3), c.HelpArea);
        EXPECT_EQ(drive.Label(ControlId::Label12)->x(), Px(c.StackingFactorLeft));
        EXPECT_EQ(drive.Label(ControlId::Label7)->text(), "Following Parameters are Assumed:");
    }
}

// The focus comes to the proposed turns per volt with the proposal selected,
// so that what the designer types replaces it.
TEST_F(PageFlowTest, TypingOnTheAssumptionsPageReplacesTheProposedTurnsPerVolt) {
    drive_.WalkTo(Page::Assumptions);
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Text4));
    // If the proposal were not selected, the key would be added to the "4" and the box would read
    // "45" or "54" instead of "5".
    drive_.Type("5");
    EXPECT_EQ(drive_.Box(ControlId::Text4)->text(), "5");
    drive_.Click(ControlId::Command11);
    EXPECT_EQ(window_.Record().TurnsPerVolt, 5);
}

TEST_F(PageFlowTest, AChangedAssumptionReachesTheDesign) {
    drive_.WalkTo(Page::Assumptions);
    drive_.TypeInto(ControlId::Text5, "1.2");
    drive_.Click(ControlId::Command11);
    // The expected area is written to six significant digits, so the comparison needs a tolerance;
    // 1e-8 is small enough to tell it from the area for the unchanged proposal.
    EXPECT_NEAR(window_.Record().NetCoreArea, 0.00135135, 1e-8);
}

// A value that a page must refuse. Nominal is null when the row needs no earlier nominal entry,
// and an empty Focus means that the focus stays in Box; its default lets rows leave it out.
struct RejectionCase {
    const char* Name;
    Page At;
    const char* Nominal; // typed first, with Enter, or nothing
    ControlId Box;
    const char* Text;
    const char* Status;
    ControlId StillShown;                // a control of the page that stays
    std::optional<ControlId> Focus = {}; // where the focus ends, when not in Box
};

// A rejected choice is told in the status bar; page, focus and text stay, and
// another value may be tried at once.
TEST_F(PageFlowTest, ARejectedChoiceLeavesThePageAndTheFocus) {
    // The limits come from the walked design: a required diameter of 0.744031 and a required
    // window area of 707.607952128. So 0.71, 0.74 and 0.72 are too thin, and 700 is too small.
    const RejectionCase cases[] = {
        {.Name = "nominal below required",
         .At = Page::Conductor,
         .Nominal = nullptr,
         .Box = ControlId::Text9,
         .Text = "0.71",
         .Status = "Error: Nominal diammeter of selected conductor is not valid.",
         .StillShown = ControlId::Text9},
        {.Name = "coated below required",
         .At = Page::Conductor,
         .Nominal = "0.75",
         .Box = ControlId::Text10,
         .Text = "0.74",
         .Status = "Error: Coated diammeter of selected conductor is not valid",
         .StillShown = ControlId::Label17},
        // The coated diameter is not below the rejected nominal, but below the
        // required 0.744031: the coated step refuses to carry the rejected
        // nominal and sends the user back to it.
        {.Name = "coated above a rejected nominal, below required",
         .At = Page::Conductor,
         .Nominal = "0.71",
         .Box = ControlId::Text10,
         .Text = "0.72",
         .Status = "Error: Nominal diammeter of selected conductor is not valid.",
         .StillShown = ControlId::Label17,
         .Focus = ControlId::Text9},
        {.Name = "window area too small",
         .At = Page::Window,
         .Nominal = nullptr,
         .Box = ControlId::Text7,
         .Text = "700",
         .Status = "Error : Selected window area is invalid.",
         .StillShown = ControlId::Label14},
    };
    for (const RejectionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        MainWindow window(opener_);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        WindowDriver drive(window);
        drive.WalkTo(c.At);
        if (c.Nominal != nullptr) {
            drive.TypeInto(ControlId::Text9, c.Nominal);
            drive.PressEnter();
        }
        // Taken after the nominal entry and before the value under test, so that the comparison
        // sees just what the rejection itself changes.
        const QStringList shownBefore = drive.ShownControls();
        drive.TypeInto(c.Box, c.Text);
        drive.PressEnter();
        EXPECT_EQ(drive.Status(), c.Status);
        EXPECT_EQ(drive.FocusName(), NameOf(c.Focus.value_or(c.Box)));
        EXPECT_EQ(drive.Box(c.Box)->text(), c.Text);
        EXPECT_EQ(drive.ShownControls(), shownBefore);
        EXPECT_TRUE(drive.Shown(c.StillShown));
        // The opener is shared by the windows of the loop and is not emptied between rows. A
        // report opened by an earlier row would therefore also show up here.
        EXPECT_TRUE(opener_.Opened.isEmpty());
        // Rejected again, as often as wanted.
        drive.PressEnter();
        EXPECT_EQ(drive.Status(), c.Status);
    }
}

TEST_F(PageFlowTest, ARejectedCoatedDiameterLeavesTheWireTableAndNoSketch) {
    drive_.WalkTo(Page::Conductor);
    drive_.TypeInto(ControlId::Text9, "0.75");
    drive_.PressEnter();
    drive_.Type("0.74");
    drive_.PressEnter();
    // The disabled button is the sign that the wire table is still the one loaded, and the missing
    // sketch shows that the window page was not begun.
    EXPECT_FALSE(drive_.Button(ControlId::Command1)->isEnabled());
    EXPECT_FALSE(drive_.Shown(ControlId::Image1));
    // The refused value is in the record all the same. A coated diameter found there is thus no
    // proof that it was accepted.
    EXPECT_EQ(window_.Record().CoatedDiameter, 0.74);
}

TEST_F(PageFlowTest, EnterInTheEmptyNominalBoxOnEntryDoesNothing) {
    drive_.WalkTo(Page::Conductor);
    const DesignRecord before = window_.Record();
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text9));
    EXPECT_EQ(drive_.Status(), "Select the conductor and enter both nominal and coated diameter.");
    EXPECT_EQ(window_.Record(), before);
}

TEST_F(PageFlowTest, EnterInTheCoatedBoxBeforeTypingThereRepeatsTheNominalStep) {
    drive_.WalkTo(Page::Conductor);
    drive_.Type("0.75");
    drive_.PressEnter();
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Text10));
    // Enter acts for the box that changed last. Retyping the nominal makes that Text9, and merely
    // clicking into Text10 changes no text, so the Enter pressed there runs the nominal step again
    // and stores 0.8.
    drive_.TypeInto(ControlId::Text9, "0.8"); // changed again, then Enter from the coated box
    drive_.ClickInto(ControlId::Text10);
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text10));
    EXPECT_EQ(drive_.Status(), "Select Coated diameter of conductor from Tabel.1");
    EXPECT_EQ(window_.Record().NominalDiameter, 0.8);
}

// Wherever the window moves the focus into a box that holds text, the text is
// selected, as Tab selects it, so that the designer's next entry replaces it.
TEST_F(PageFlowTest, ABoxTheWindowMovesTheFocusIntoTakesTheNextEntryAfresh) {
    struct Case {
        const char* Name;
        // Ends with the window moving the focus into the box.
        std::function<void(WindowDriver&)> Before;
        ControlId Box;
        const char* Typed;
    };
    // In the rows with Enter, the order of typing decides which step it runs, so the box that
    // should act is filled last. The third row fills the coated box first for another reason: the
    // focus must arrive in a box that already holds text.
    const Case cases[] = {
        {"the rating page gone back to",
         [](WindowDriver& d) {
             d.WalkTo(Page::Assumptions);
             d.Click(ControlId::Command10);
         },
         ControlId::Text1, "110"},
        {"Enter in the voltage box",
         [](WindowDriver& d) {
             d.FillRating("230", "1", "50");
             d.TypeInto(ControlId::Text1, "110");
             d.PressEnter();
         },
         ControlId::Text2, "2"},
        {"an accepted nominal diameter",
         [](WindowDriver& d) {
             d.WalkTo(Page::Conductor);
             d.TypeInto(ControlId::Text10, "0.9");
             d.TypeInto(ControlId::Text9, "0.75");
             d.PressEnter();
         },
         ControlId::Text10, "0.808"},
        {"a nominal diameter refused from the coated box",
         [](WindowDriver& d) {
             d.WalkTo(Page::Conductor);
             d.TypeInto(ControlId::Text9, "0.5");
             d.TypeInto(ControlId::Text10, "0.808");
             d.PressEnter();
         },
         ControlId::Text9, "0.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ShownWindow shown(opener_);
        ASSERT_TRUE(shown.Active);
        c.Before(shown.Drive);
        ASSERT_EQ(shown.Drive.FocusName(), NameOf(c.Box));
        // An empty box would take the new entry whether or not its text was selected, and the row
        // would then prove nothing.
        ASSERT_FALSE(shown.Drive.Box(c.Box)->text().isEmpty());
        shown.Drive.Type(c.Typed);
        EXPECT_EQ(shown.Drive.Box(c.Box)->text(), c.Typed);
    }
}

TEST_F(PageFlowTest, EnterInTheWindowAreaBoxBeforeTypingThereRebuildsTheWindowPage) {
    drive_.WalkTo(Page::Window);
    // The wire table again, by Tab to ">>" beneath the grid and Enter.
    drive_.PressTab();
    drive_.PressTab();
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Command1));
    drive_.PressEnter();
    ASSERT_FALSE(drive_.Button(ControlId::Command1)->isEnabled());
    drive_.ClickInto(ControlId::Text7);
    // The coated box changed last during the walk, and neither the Tabs nor the click altered any
    // text. Enter therefore runs the coated step again, which brings back the stamping table and
    // the same required area.
    drive_.PressEnter();
    EXPECT_FALSE(drive_.Button(ControlId::Command2)->isEnabled()) << "the stamping table again";
    EXPECT_EQ(drive_.Status(), "Select proper lamination from Tabel.2, as per Req. Window Area.");
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text7));
    EXPECT_EQ(drive_.Label(ControlId::Label15)->text(), "707.607952128");
    EXPECT_TRUE(drive_.Shown(ControlId::Image1));
    EXPECT_EQ(window_.Record().CoatedDiameter, 0.808);
}

// Numbers follow the user's locale, in the boxes and in the captions alike.
TEST(PageFlowLocale, ADesignerWithADecimalCommaTypesAndReadsCommas) {
    // The locale is set before the window exists, which the fixture could not offer because its
    // window is already made when a test body starts. The objects are destroyed in reverse order,
    // so the window goes while its opener, the home and the locale are still in place.
    LocaleScope german(German());
    TemporaryHome home;
    RecordingOpener opener;
    MainWindow window(opener);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    WindowDriver drive(window);
    drive.WalkTo(Page::Assumptions);
    EXPECT_EQ(drive.Box(ControlId::Text5)->text(), "1,0");
    EXPECT_EQ(drive.Box(ControlId::Text6)->text(), "2,3");
    EXPECT_EQ(drive.Box(ControlId::Text8)->text(), "0,9");
    drive.Click(ControlId::Command11);
    EXPECT_EQ(drive.Label(ControlId::Label15)->text(), "0,744031322388817");
    drive.TypeInto(ControlId::Text9, "0,75");
    drive.PressEnter();
    drive.Type("0,808");
    drive.PressEnter();
    // With a decimal comma this is 725.805, enough for the required 707.6. Read in the American
    // way the comma would group digits and give 725805.
    drive.Type("725,805");
    drive.PressEnter();
    EXPECT_EQ(drive.Box(ControlId::Text7)->text(), "0,731818181818182");
}

// The proposal is written as the designer's locale writes numbers, so that
// ">>>" reads it back: 12 V and 1 A propose 23.3 turns per volt.
TEST(PageFlowLocale, AFractionalProposalIsWrittenInTheLocaleAndReadBack) {
    struct Case {
        const char* Name;
        QLocale Locale;
        const char* Proposal;
    };
    // The German row is the one that catches a proposal written with a fixed decimal point, since
    // German uses the point to group digits. The American row shows that the usual form still
    // works.
    for (const Case& c : {Case{.Name = "en_US", .Locale = AmericanEnglish(), .Proposal = "23.3"},
                          Case{.Name = "de_DE", .Locale = German(), .Proposal = "23,3"}}) {
        SCOPED_TRACE(c.Name);
        LocaleScope locale(c.Locale);
        TemporaryHome home;
        RecordingOpener opener;
        ShownWindow shown(opener);
        ASSERT_TRUE(shown.Active);
        WindowDriver& drive = shown.Drive;
        drive.FillRating("12", "1", "50");
        drive.Click(ControlId::Command5);
        EXPECT_EQ(drive.Box(ControlId::Text4)->text(), c.Proposal);
        drive.Click(ControlId::Command11);
        EXPECT_EQ(shown.Window.CurrentPage(), Page::Conductor) << drive.Status().toStdString();
        // An exact comparison is right here, as reading the proposal's text must give the same
        // double as the literal 23.3. The turns are a product, so they are compared with a little
        // room for rounding.
        EXPECT_EQ(shown.Window.Record().TurnsPerVolt, 23.3);
        EXPECT_DOUBLE_EQ(shown.Window.Record().Turns, 279.6);
    }
}

} // namespace
} // namespace halvory::testing
