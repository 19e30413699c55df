// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"
#include "ui/windows/disclaimer_window.h"
#include "ui/windows/help_window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// What the window tells assistive technology, read back through Qt's
// accessibility interfaces as a screen reader reads it: the name and the
// description of every box and button, names that follow the page, and the
// status text. And what it does when assistive technology presses its
// buttons, which it can do to hidden ones as well.

namespace halvory::testing {
namespace {

QAccessibleInterface* Accessible(QWidget* control) {
    QAccessibleInterface* accessible =
        control != nullptr ? QAccessible::queryAccessibleInterface(control) : nullptr;
    if (accessible == nullptr) {
        ADD_FAILURE() << "no accessibility interface";
    }
    return accessible;
}

QString Said(QWidget* control, QAccessible::Text text) {
    QAccessibleInterface* accessible = Accessible(control);
    return accessible != nullptr ? accessible->text(text) : QString();
}

QString Name(QWidget* control) {
    return Said(control, QAccessible::Name);
}

QString Description(QWidget* control) {
    return Said(control, QAccessible::Description);
}

class AccessibilityTest : public WindowTest {
protected:
    QLabel* Info() const { return window_.statusBar()->findChild<QLabel*>("info"); }
};

struct NameCase {
    ControlId Control;
    const char* Name;
};

TEST_F(AccessibilityTest, EveryBoxAndButtonIsNamedAsADesignerKnowsIt) {
    const NameCase cases[] = {
        {.Control = ControlId::Text1, .Name = "Voltage in volts"},
        {.Control = ControlId::Text2, .Name = "Current in amperes"},
        {.Control = ControlId::Text3, .Name = "Frequency in hertz"},
        {.Control = ControlId::Text4, .Name = "Turns per volt"},
        {.Control = ControlId::Text5, .Name = "Maximum flux density in webers per square metre"},
        {.Control = ControlId::Text6, .Name = "Current density in amperes per square millimetre"},
        {.Control = ControlId::Text8, .Name = "Stacking factor"},
        {.Control = ControlId::Text11, .Name = "Number of air gaps"},
        {.Control = ControlId::Text9, .Name = "Nominal diameter in mm"},
        {.Control = ControlId::Text10, .Name = "Coated diameter in mm"},
        {.Control = ControlId::Command9, .Name = "Clear"},
        {.Control = ControlId::Command5, .Name = "Next"},
        {.Control = ControlId::Command10, .Name = "Back"},
        {.Control = ControlId::Command11, .Name = "Next"},
        {.Control = ControlId::Command13, .Name = "New design"},
        {.Control = ControlId::Command14, .Name = "Save report"},
        {.Control = ControlId::Command15, .Name = "Build sheet"},
        {.Control = ControlId::Command1, .Name = "Show wire table"},
        {.Control = ControlId::Command2, .Name = "Show stamping table"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(Name(drive_.Control(c.Control)), c.Name) << c.Control;
    }

    // On the window page every box and button of the window has its name
    // and its description, hidden ones included.
    drive_.WalkTo(Page::Window);
    QWidget* surface = window_.centralWidget();
    QList<QWidget*> controls;
    for (QLineEdit* box :
         surface->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        controls << box;
    }
    for (QPushButton* button : surface->findChildren<QPushButton*>()) {
        controls << button;
    }
    ASSERT_EQ(controls.size(), 11 + 15); // Text1 to Text11, Command1 to Command15
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_FALSE(Name(control).isEmpty());
        EXPECT_FALSE(Description(control).isEmpty());
        EXPECT_NE(Name(control), control->objectName());
    }
    EXPECT_EQ(Name(drive_.Control(ControlId::EI)), "E-I stamping table");
    EXPECT_FALSE(Description(drive_.Control(ControlId::EI)).isEmpty());
}

// The six Enter buttons are pressed by Enter only: assistive technology hears
// what Enter does there, and that they cannot take the focus.
TEST_F(AccessibilityTest, EnterButtonsSayWhatEnterDoesAndCannotBeReached) {
    for (const ControlId name : {ControlId::Command6, ControlId::Command7, ControlId::Command8,
                                 ControlId::Command3, ControlId::Command4, ControlId::Command12}) {
        SCOPED_TRACE(name);
        QWidget* button = drive_.Control(name);
        QAccessibleInterface* accessible = Accessible(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_TRUE(accessible->text(QAccessible::Name).startsWith("Enter in the "));
        EXPECT_TRUE(accessible->text(QAccessible::Description).endsWith("Not reached by Tab."));
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_FALSE(accessible->state().focusable);
    }
    EXPECT_EQ(Name(drive_.Control(ControlId::Command6)), "Enter in the voltage box");
    EXPECT_EQ(Name(drive_.Control(ControlId::Command12)), "Enter in the window area box");
}

// Text7 is the selected window area and then the inductance; Label15 the
// required diameter and then the required window area, with its number.
TEST_F(AccessibilityTest, NamesFollowThePage) {
    QWidget* required = drive_.Control(ControlId::Label15);
    QWidget* text7 = drive_.Control(ControlId::Text7);
    QWidget* grid = drive_.Control(ControlId::EI);
    EXPECT_EQ(Name(grid), "Reference table");

    drive_.WalkTo(Page::Conductor);
    EXPECT_EQ(Name(required),
              "Required diameter in mm: " + drive_.Label(ControlId::Label15)->text());
    EXPECT_EQ(Name(grid), "Wound copper wire table");

    drive_.TypeInto(ControlId::Text9, ExampleDesign::NominalDiameter);
    drive_.PressEnter();
    drive_.Type(ExampleDesign::CoatedDiameter);
    drive_.PressEnter();
    EXPECT_EQ(Name(required), "Required window area in square millimetres: " +
                                  drive_.Label(ControlId::Label15)->text());
    EXPECT_EQ(Name(text7), "Selected window area in square millimetres");
    EXPECT_EQ(Name(grid), "E-I stamping table");

    drive_.Type(ExampleDesign::WindowArea);
    drive_.PressEnter();
    EXPECT_EQ(Name(text7), "Choke inductance in henry");
    EXPECT_EQ(Said(text7, QAccessible::Value), drive_.Box(ControlId::Text7)->text());
    EXPECT_TRUE(Description(text7).contains("inductance"));
    EXPECT_TRUE(Name(required).isEmpty()) << "the blank row says nothing";

    // The next design's window page names its box as a window area again.
    drive_.Click(ControlId::Command13);
    drive_.WalkTo(Page::Window);
    EXPECT_EQ(Name(text7), "Selected window area in square millimetres");
}

TEST_F(AccessibilityTest, SketchLettersSayWhichDimensionTheyMark) {
    drive_.WalkTo(Page::Window);
    EXPECT_EQ(Name(drive_.Control(ControlId::Image1)), "Sketch of an E-I lamination");
    const NameCase cases[] = {
        {.Control = ControlId::Label2_0, .Name = "Width of the centre limb"},
        {.Control = ControlId::Label2_1, .Name = "Overall width of the lamination"},
        {.Control = ControlId::Label2_4, .Name = "Depth of the I piece"},
        {.Control = ControlId::Label2_6, .Name = "Width of the right outer limb"},
    };
    for (const NameCase& c : cases) {
        QWidget* letter = drive_.Control(c.Control);
        EXPECT_EQ(Name(letter), drive_.Label(c.Control)->text()) << c.Control;
        EXPECT_EQ(Description(letter), c.Name) << c.Control;
    }
}

// The status panel is known by the whole status text, also where it shows it
// elided; the clock panels by the time and date they show.
TEST_F(AccessibilityTest, StatusPanelIsNamedByTheWholeStatusText) {
    QLabel* info = Info();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Name(info), "Enter Chock Operating voltage");
    EXPECT_TRUE(Description(info).startsWith("Status"));

    // In a home folder of 200 characters the completion message is elided.
    const QString longHome = home_.Path() + '/' + QString(200 - home_.Path().size() - 1, 'w');
    ASSERT_TRUE(QDir().mkpath(longHome));
    qputenv("HOME", longHome.toLocal8Bit()); // put back with the temporary home
    drive_.WalkTo(Page::Result);
    ASSERT_TRUE(info->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(Name(info), drive_.Status());

    for (const char* panel : {"time", "date"}) {
        QLabel* clock = window_.statusBar()->findChild<QLabel*>(panel);
        ASSERT_NE(clock, nullptr) << panel;
        EXPECT_EQ(Name(clock), clock->text()) << panel;
        EXPECT_FALSE(Description(clock).isEmpty()) << panel;
    }
}

// A button pressed as assistive technology presses it (AT-SPI's "Press"):
// its press action, which clicks it once its press has been shown.
void PressAccessibly(QPushButton* button) {
    QAccessibleInterface* accessible = Accessible(button);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !button->isDown(); }, 2000)) << "never clicked";
}

// Typed into a box as assistive technology sets its value, hidden or not.
void SetAccessibly(QWidget* box, const QString& text) {
    QAccessibleInterface* accessible = Accessible(box);
    ASSERT_NE(accessible, nullptr);
    accessible->setText(QAccessible::Value, text);
}

// What a press could change: the page and what it shows, the design, the
// status text, the focus and the report.
struct WindowState {
    Page At;
    DesignRecord Record;
    QString Status;
    QString Focus;
    QStringList Shown;
    QString Title;
    bool WireTableSwitch;
    qsizetype Reports;
    bool operator==(const WindowState&) const = default;
};

WindowState StateOf(const MainWindow& window, const WindowDriver& drive,
                    const RecordingOpener& opener) {
    return {window.CurrentPage(),
            window.Record(),
            window.StatusText(),
            drive.FocusName(),
            drive.ShownControls(),
            drive.Label(ControlId::Label1)->text(),
            drive.Button(ControlId::Command1)->isEnabled(),
            opener.Opened.size()};
}

// The conductor boxes' hidden Enter buttons, pressed on the assumptions page
// with numbers set in the hidden boxes, size no core and show no window page.
TEST_F(AccessibilityTest, TheConductorStepsDoNotRunOnTheAssumptionsPage) {
    drive_.WalkTo(Page::Assumptions);
    SetAccessibly(drive_.Control(ControlId::Text9), ExampleDesign::NominalDiameter);
    SetAccessibly(drive_.Control(ControlId::Text10), ExampleDesign::CoatedDiameter);
    const WindowState before = StateOf(window_, drive_, opener_);
    PressAccessibly(drive_.Button(ControlId::Command3));
    PressAccessibly(drive_.Button(ControlId::Command4));
    EXPECT_EQ(window_.CurrentPage(), Page::Assumptions);
    EXPECT_EQ(window_.Record().NominalDiameter, 0);
    EXPECT_EQ(window_.Record().RequiredWindowArea, 0);
    EXPECT_TRUE(StateOf(window_, drive_, opener_) == before) << drive_.Status().toStdString();
}

// On every page, a button of another page, pressed as assistive technology or
// by a click in code, changes nothing: each step runs on its own page only.
TEST_F(AccessibilityTest, APressOnAButtonOfAnotherPageDoesNothing) {
    struct Case {
        const char* Name;
        Page At;
        std::vector<ControlId> Others;
    };
    const Case cases[] = {
        {"rating page",
         Page::Rating,
         {ControlId::Command10, ControlId::Command11, ControlId::Command3, ControlId::Command4,
          ControlId::Command12, ControlId::Command13, ControlId::Command14, ControlId::Command15,
          ControlId::Command1, ControlId::Command2}},
        {"assumptions page",
         Page::Assumptions,
         {ControlId::Command5, ControlId::Command9, ControlId::Command3, ControlId::Command4,
          ControlId::Command12, ControlId::Command13, ControlId::Command14, ControlId::Command15,
          ControlId::Command1, ControlId::Command2}},
        {"conductor page",
         Page::Conductor,
         {ControlId::Command5, ControlId::Command9, ControlId::Command10, ControlId::Command11,
          ControlId::Command12, ControlId::Command13, ControlId::Command14, ControlId::Command15}},
        {"window page",
         Page::Window,
         {ControlId::Command5, ControlId::Command9, ControlId::Command10, ControlId::Command11,
          ControlId::Command3, ControlId::Command13, ControlId::Command14, ControlId::Command15}},
        {"result page",
         Page::Result,
         {ControlId::Command5, ControlId::Command9, ControlId::Command10, ControlId::Command11,
          ControlId::Command3, ControlId::Command4, ControlId::Command12}},
    };
    for (const Case& c : cases) {
        ShownWindow shown(opener_);
        ASSERT_TRUE(shown.Active);
        shown.Drive.WalkTo(c.At);
        // The boxes of every page hold numbers that the steps would take.
        for (const ControlId box : {ControlId::Text1, ControlId::Text2, ControlId::Text3,
                                    ControlId::Text9, ControlId::Text10, ControlId::Text7}) {
            QLineEdit* edit = shown.Drive.Box(box);
            if (edit->text().isEmpty() && !edit->isReadOnly()) {
                SetAccessibly(edit, QStringLiteral("1000"));
            }
        }
        const WindowState before = StateOf(shown.Window, shown.Drive, opener_);
        for (const ControlId name : c.Others) {
            SCOPED_TRACE(std::string("on the ") + c.Name + ", " + EntryOf(name).Name);
            QPushButton* button = shown.Drive.Button(name);
            PressAccessibly(button);
            EXPECT_TRUE(StateOf(shown.Window, shown.Drive, opener_) == before)
                << "pressed as assistive technology: " << shown.Drive.Status().toStdString();
            button->click();
            EXPECT_TRUE(StateOf(shown.Window, shown.Drive, opener_) == before)
                << "clicked in code: " << shown.Drive.Status().toStdString();
            EXPECT_EQ(shown.Window.Sheet(), nullptr) << "the build sheet without a result";
        }
        shown.Window.close();
    }
}

// The press of a button of the page the window shows, hidden or not, takes its step.
TEST_F(AccessibilityTest, APressOnAButtonOfThePageTakesItsStep) {
    drive_.WalkTo(Page::Assumptions);
    PressAccessibly(drive_.Button(ControlId::Command11));
    ASSERT_EQ(window_.CurrentPage(), Page::Conductor);

    SetAccessibly(drive_.Control(ControlId::Text9), ExampleDesign::NominalDiameter);
    PressAccessibly(drive_.Button(ControlId::Command3)); // an Enter button, never seen
    EXPECT_EQ(window_.Record().NominalDiameter, 0.75);
    EXPECT_EQ(drive_.Status(), "Select Coated diameter of conductor from Tabel.1");

    SetAccessibly(drive_.Control(ControlId::Text10), ExampleDesign::CoatedDiameter);
    PressAccessibly(drive_.Button(ControlId::Command4));
    ASSERT_EQ(window_.CurrentPage(), Page::Window);
    PressAccessibly(drive_.Button(ControlId::Command1)); // beneath the grid
    EXPECT_FALSE(drive_.Button(ControlId::Command1)->isEnabled()) << "the wire table is loaded";
}

TEST_F(AccessibilityTest, HelpAndDisclaimerTextsAreNamed) {
    EXPECT_EQ(Name(window_.Help().Text1), "How To Use");
    EXPECT_EQ(Name(window_.Disclaimer().Text1), "Disclaimer");
    EXPECT_TRUE(Description(window_.Disclaimer().Text1).contains("ends the program"));
}

} // namespace
} // namespace halvory::testing
