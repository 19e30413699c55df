// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"
#include "ui/looks/twips.h"
#include "ui/main_window/status_bar.h"
#include "ui/windows/disclaimer_window.h"
#include "ui/windows/help_window.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace halvory::testing {
namespace {

using MainWindowTest = WindowTest;

// The help window among the top-level windows, if it has been made.
QWidget* MadeHelp() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto help = std::find_if(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->objectName() == QLatin1String("Form2");
    });
    return help != windows.end() ? *help : nullptr;
}

TEST_F(MainWindowTest, OpensCentredAtItsFixedStartSizeOnTheRatingPage) {
    EXPECT_EQ(window_.objectName(), "ch1");
    EXPECT_EQ(window_.windowTitle(), "Halvory v1.2");
    EXPECT_FALSE(window_.windowIcon().isNull());

    const Qt::WindowFlags flags = window_.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // 5505 x 6630 twips, fixed: the user cannot resize it.
    EXPECT_EQ(window_.size(), QSize(367, 442));
    EXPECT_EQ(window_.minimumSize(), window_.maximumSize());

    EXPECT_TRUE(drive_.Centred());

    // An Enter button out of sight beyond the right edge counts as shown.
    EXPECT_EQ(drive_.ShownControls(),
              Sorted({"Label3", "Shape1", "Label7", "Label4", "Label5", "Label6", "Label8",
                      "Label9", "Label10", "Text1", "Text2", "Text3", "Command9", "Command5",
                      "Command6", "Command7", "Command8"}));
    EXPECT_EQ(drive_.Label("Label7")->text(), "Enter The Following Parameters:");
    EXPECT_EQ(drive_.Label("Label4")->text(), "Voltage : ");
    EXPECT_EQ(drive_.Label("Label6")->text(), "Frequancy :");
    EXPECT_EQ(drive_.Button("Command9")->text(), "&Clear");
    EXPECT_EQ(drive_.Control("Shape1")->height(), Px(2200));

    EXPECT_EQ(drive_.FocusName(), "Text1");
    EXPECT_EQ(drive_.Status(), "Enter Chock Operating voltage");
    EXPECT_TRUE(drive_.Button("Command5")->isEnabled());
    EXPECT_EQ(opener_.Opened, QStringList());
}

TEST_F(MainWindowTest, EnterButtonsLieOutOfSightAndTabNeverStopsOnThem) {
    for (const char* name :
         {"Command6", "Command7", "Command8", "Command3", "Command4", "Command12"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(drive_.Button(name)->focusPolicy(), Qt::NoFocus);
    }
    // Beyond the right edge while the window has its start size.
    for (const char* name : {"Command6", "Command7", "Command8"}) {
        EXPECT_GE(drive_.Control(name)->x(), window_.width()) << name;
    }
}

struct FontCase {
    const char* Control;
    double Points;
    bool Underlined;
};

TEST_F(MainWindowTest, CaptionsAndBoxesAreInBoldLiberationSansAtTheirSizes) {
    const FontCase cases[] = {
        {.Control = "Label7", .Points = 9.75, .Underlined = true},
        {.Control = "Label4", .Points = 9.75, .Underlined = false},
        {.Control = "Label8", .Points = 8.25, .Underlined = false},
        {.Control = "Label9", .Points = 8.25, .Underlined = false},
        {.Control = "Label10", .Points = 8.25, .Underlined = false},
        {.Control = "Label14", .Points = 9.75, .Underlined = true},
        {.Control = "Label18", .Points = 9.75, .Underlined = false},
        {.Control = "Text1", .Points = 12, .Underlined = false},
        {.Control = "Text4", .Points = 12, .Underlined = false},
        {.Control = "Text11", .Points = 12, .Underlined = false},
        {.Control = "Text7", .Points = 9.75, .Underlined = false},
        {.Control = "Text9", .Points = 9.75, .Underlined = false},
        {.Control = "Text10", .Points = 9.75, .Underlined = false},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.Control);
        const QFont font = drive_.Control(c.Control)->font();
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
        EXPECT_TRUE(font.bold());
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.Points);
        EXPECT_EQ(font.underline(), c.Underlined);
    }
}

TEST_F(MainWindowTest, EntryBoxesAreSingleLineWithRedTextExceptTheResultBox) {
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text9",
                             "Text10", "Text11"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(drive_.Box(name)->palette().color(QPalette::Text), QColor(Qt::red));
    }
    EXPECT_NE(drive_.Box("Text7")->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(drive_.Box("Text1")->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(drive_.Box("Text9")->alignment().testFlag(Qt::AlignLeft));
}

TEST_F(MainWindowTest, StatusBarHasTimeDateAndInfoPanelsInThatOrder) {
    QStatusBar* bar = window_.statusBar();
    EXPECT_EQ(bar->objectName(), "StatusBar1");
    const auto panels = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 3);
    std::vector<QLabel*> byPlace(panels.begin(), panels.end());
    std::sort(byPlace.begin(), byPlace.end(),
              [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    EXPECT_EQ(byPlace[2]->objectName(), "info");
    EXPECT_EQ(byPlace[2]->text(), drive_.Status());

    // The clock may have turned over, to the next minute or the next day,
    // between the two readings.
    const QLocale locale;
    const QDateTime before = QDateTime::currentDateTime();
    QTest::qWait(1100); // the bar refreshes its clock itself
    const QDateTime after = QDateTime::currentDateTime();
    const auto either = [&locale, &before, &after](const QString& shown, const auto& part) {
        return shown == locale.toString(part(before), QLocale::ShortFormat) ||
               shown == locale.toString(part(after), QLocale::ShortFormat);
    };
    EXPECT_TRUE(either(byPlace[0]->text(), [](const QDateTime& at) { return at.time(); }))
        << byPlace[0]->text().toStdString();
    EXPECT_TRUE(either(byPlace[1]->text(), [](const QDateTime& at) { return at.date(); }))
        << byPlace[1]->text().toStdString();
    EXPECT_TRUE(bar->currentMessage().isEmpty());
}

// The clock panels keep up with the clock by themselves: a minute later, which
// here is also the next day, both show it within about a second.
TEST(StatusBarClock, ShowsTheNewMinuteAndTheNewDayByItself) {
    const LocaleScope locale(AmericanEnglish());
    QDateTime now(QDate(2024, 2, 29), QTime(23, 59, 30));
    const StatusBar bar(nullptr, [&now] { return now; });
    const auto time = [](const QDateTime& at) {
        return QLocale().toString(at.time(), QLocale::ShortFormat);
    };
    const auto date = [](const QDateTime& at) {
        return QLocale().toString(at.date(), QLocale::ShortFormat);
    };
    EXPECT_EQ(bar.Time->text(), time(now));
    EXPECT_EQ(bar.Date->text(), date(now));

    const QDateTime before = now;
    now = now.addSecs(60);
    ASSERT_NE(time(now), time(before));
    ASSERT_NE(date(now), date(before));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.Time->text() == time(now); }, 3000))
        << bar.Time->text().toStdString();
    EXPECT_EQ(bar.Date->text(), date(now));
}

// A status text that names the report's path grows with the home folder: in
// one of 200 characters it is longer than the panel can hold, which then
// shows its start with "…", and its tip the whole text.
TEST_F(MainWindowTest, AStatusTextTooWideForThePanelEndsInAnEllipsisAndIsWholeInItsTip) {
    const QString longHome = home_.Path() + '/' + QString(200 - home_.Path().size() - 1, 'w');
    ASSERT_TRUE(QDir().mkpath(longHome));
    qputenv("HOME", longHome.toLocal8Bit()); // put back with the temporary home
    drive_.WalkTo(Page::Result);
    const QString whole = drive_.Status();
    ASSERT_EQ(whole, "Completer Design is avilabel in " + longHome + "/Halvory.txt file");
    const auto* info = window_.statusBar()->findChild<QLabel*>("info");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->text().endsWith(QChar(0x2026))) << info->text().toStdString();
    EXPECT_TRUE(whole.startsWith(info->text().chopped(1)));
    EXPECT_LE(info->fontMetrics().horizontalAdvance(info->text()), info->contentsRect().width());
    EXPECT_EQ(info->toolTip(), whole);

    drive_.Click("Command13"); // a text that fits needs no tip
    EXPECT_EQ(info->text(), "Enter Parameters in Field");
    EXPECT_TRUE(info->toolTip().isEmpty());
}

// Where two shown controls share a place only the front one is seen, and takes
// the click.
TEST_F(MainWindowTest, FrontControlsCoverTheOnesBehindThemOnTheAssumptionsPage) {
    drive_.WalkTo(Page::Assumptions);
    QWidget* surface = window_.centralWidget();
    struct Covering {
        const char* Front;
        const char* Behind;
    };
    for (const Covering& c : {Covering{.Front = "Text4", .Behind = "Text1"},
                              Covering{.Front = "Text5", .Behind = "Text2"},
                              Covering{.Front = "Text6", .Behind = "Text3"},
                              Covering{.Front = "Command10", .Behind = "Command9"},
                              Covering{.Front = "Command11", .Behind = "Command5"}}) {
        SCOPED_TRACE(c.Front);
        const QWidget* seen = drive_.Control(c.Behind);
        const QPoint centre = seen->geometry().center();
        EXPECT_EQ(surface->childAt(centre), drive_.Control(c.Front));
    }
}

TEST_F(MainWindowTest, EnterOnAFocusedButtonPressesIt) {
    drive_.TypeInto("Text1", "230");
    drive_.PressEnter();
    drive_.Type("1");
    drive_.PressEnter();
    drive_.Type("50");
    drive_.PressTab();
    ASSERT_EQ(drive_.FocusName(), "Command5");
    drive_.PressKeypadEnter();
    EXPECT_EQ(drive_.Status(), "To change parameter enter the value , else click Next");
    EXPECT_EQ(window_.CurrentPage(), Page::Assumptions);
}

TEST_F(MainWindowTest, KeypadEnterCarriesTheEnterChainAsReturnDoes) {
    drive_.TypeInto("Text1", "230");
    drive_.PressKeypadEnter();
    EXPECT_EQ(drive_.FocusName(), "Text2");
    drive_.Type("1");
    drive_.PressKeypadEnter();
    EXPECT_EQ(drive_.FocusName(), "Text3");
}

TEST_F(MainWindowTest, EnterBeforeAnyBoxChangedDoesNothing) {
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), "Text1");
    EXPECT_EQ(drive_.Box("Text1")->text(), "");
    EXPECT_EQ(drive_.Status(), "Enter Chock Operating voltage");
}

// Enter acts for the box typed in last, wherever the focus is among the boxes.
TEST_F(MainWindowTest, EnterPressesTheButtonOfTheBoxThatChangedLast) {
    drive_.TypeInto("Text3", "50");
    drive_.TypeInto("Text1", "230");
    drive_.TypeInto("Text3", "60"); // Text3 changed last
    drive_.TypeInto("Text2", "");   // already empty: no change
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), "Command9");
}

TEST_F(MainWindowTest, TabFollowsTheWindowsOrderOverShownControls) {
    const auto tabRound = [&](int presses) {
        QStringList visited;
        for (int i = 0; i < presses; ++i) {
            drive_.PressTab();
            visited.push_back(drive_.FocusName());
        }
        return visited;
    };
    drive_.FillRating("230", "1", "50");
    drive_.TypeInto("Text1", "230");
    EXPECT_EQ(tabRound(5), QStringList({"Text2", "Text3", "Command5", "Command9", "Text1"}));

    drive_.Click("Command5");
    drive_.TypeInto("Text4", "4");
    EXPECT_EQ(tabRound(6),
              QStringList({"Text5", "Text6", "Command10", "Command11", "Text8", "Text11"}));

    drive_.Click("Command11");
    ASSERT_EQ(drive_.FocusName(), "Text9");
    // The wire table is loaded, so ">>" is disabled and Tab passes it by.
    EXPECT_EQ(tabRound(4), QStringList({"Text10", "EI", "Command2", "Text9"}));
}

// The help window is made once the first frame is out, hidden, without
// being asked for; a window not shown yet makes it when first asked.
TEST_F(MainWindowTest, TheHelpWindowIsMadeHiddenOnceTheWindowIsShown) {
    ASSERT_TRUE(QTest::qWaitFor([] { return MadeHelp() != nullptr; }));
    EXPECT_FALSE(MadeHelp()->isVisible());
    EXPECT_EQ(MadeHelp(), &window_.Help()) << "the same window, not a second one";

    RecordingOpener opener;
    const MainWindow unshown(opener);
    const HelpWindow& asked = unshown.Help();
    EXPECT_EQ(asked.objectName(), "Form2");
    EXPECT_FALSE(asked.isVisible());
    EXPECT_EQ(&asked, &unshown.Help());
}

// The first table page's texts are drawn ahead once the first frame is out,
// out of sight: the hidden grid still holds no table, and the title no text.
TEST_F(MainWindowTest, WhatIsReadiedAfterTheFirstFrameChangesNothingShown) {
    // The help window is made in the same moment, just before.
    ASSERT_TRUE(QTest::qWaitFor([] { return MadeHelp() != nullptr; }));
    const auto* grid = qobject_cast<const QTableWidget*>(drive_.Control("EI"));
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(grid->rowCount(), 28);
    EXPECT_EQ(grid->columnCount(), 8);
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            EXPECT_EQ(grid->item(r, c), nullptr);
        }
    }
    EXPECT_EQ(drive_.Label("Label1")->text(), "");
    EXPECT_EQ(window_.CurrentPage(), Page::Rating);
    EXPECT_EQ(drive_.Status(), "Enter Chock Operating voltage");
}

// The surface's controls from back to front (the grid raised over its
// buttons), and those Tab stops on, in the order of the focus chain from the
// grid on.
QStringList Stacking(const MainWindow& window) {
    QStringList names;
    for (const QWidget* child :
         window.centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        names.push_back(child->objectName());
    }
    return names;
}

QStringList TabChain(const MainWindow& window) {
    QStringList names;
    const QWidget* first = window.findChild<QWidget*>(QStringLiteral("EI"));
    const QWidget* w = first;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && !w->objectName().isEmpty()) {
            names.push_back(w->objectName());
        }
        w = w->nextInFocusChain();
    } while (w != first);
    return names;
}

// The table viewer is made once the first frame is out, unasked, and joins
// the window's stacking and tab order in the places it has when a test asks
// for one of its controls before the window is shown.
TEST_F(MainWindowTest, TheTableViewerJoinsOnceShownAsWhenAskedForFirst) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_.findChild<QWidget*>("EI") != nullptr; }));

    RecordingOpener opener;
    MainWindow asked(opener);
    EXPECT_EQ(asked.findChild<QWidget*>("EI"), nullptr) << "made before the first frame";
    ASSERT_NE(asked.Control(QStringLiteral("EI")), nullptr);

    const QStringList stacking = Stacking(window_);
    EXPECT_EQ(stacking.mid(stacking.indexOf("Label1")),
              QStringList({"Label1", "Command1", "Command2", "EI", "Image1", "Label2_0", "Label2_1",
                           "Label2_2", "Label2_3", "Label2_4", "Label2_5", "Label2_6"}));
    EXPECT_EQ(Stacking(asked), stacking);
    EXPECT_EQ(TabChain(window_),
              QStringList({"EI",        "Command1",  "Command2", "Text1", "Text2",  "Text3",
                           "Command5",  "Command9",  "Text4",    "Text5", "Text6",  "Command10",
                           "Command11", "Text7",     "Text8",    "Text9", "Text10", "Text11",
                           "Command13", "Command15", "Command14"}));
    EXPECT_EQ(TabChain(asked), TabChain(window_));
    EXPECT_EQ(drive_.Control("EI")->accessibleName(), "Reference table");
}

TEST_F(MainWindowTest, F1AnywhereInTheWindowShowsTheHelp) {
    QWidget& help = window_.Help();
    EXPECT_FALSE(help.isVisible());
    QTest::keyPress(drive_.Box("Text1"), Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.objectName(), "Form2");
    QTest::keyRelease(drive_.Box("Text1"), Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(drive_.Box("Text1")->text(), "") << "F1 types nothing";

    help.close();
    drive_.WalkTo(Page::Conductor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    drive_.PressKey(Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
}

TEST_F(MainWindowTest, DoubleClickOnTheBareSurfaceShowsTheHelpButNotOnAControl) {
    QWidget& help = window_.Help();
    drive_.DoubleClickAt(drive_.Control("Label8")->geometry().center());
    EXPECT_FALSE(help.isVisible());
    drive_.DoubleClickAt(drive_.Button("Command9")->geometry().center());
    EXPECT_FALSE(help.isVisible());

    // Right of the help area, below the frame, between the buttons' rows.
    const QPoint bare(340, 300);
    ASSERT_EQ(window_.centralWidget()->childAt(bare), nullptr);
    drive_.DoubleClickAt(bare);
    EXPECT_TRUE(help.isVisible());
}

TEST_F(MainWindowTest, AClickOnTheHelpAreaShowsTheHelpInTheFirstDesignOnly) {
    QWidget& help = window_.Help();
    QWidget* surface = window_.centralWidget();
    QWidget* label3 = drive_.Control("Label3");
    const QPoint helpArea(40, 300); // left of the buttons, below the frame
    ASSERT_EQ(surface->childAt(helpArea), label3);
    QTest::mouseClick(label3, Qt::LeftButton, Qt::NoModifier, label3->mapFrom(surface, helpArea));
    EXPECT_TRUE(help.isVisible());
    help.close();

    drive_.WalkTo(Page::Result);
    drive_.Click("Command13");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    // The help area is gone: a click there lands on the bare surface.
    ASSERT_EQ(surface->childAt(helpArea), nullptr);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, helpArea);
    EXPECT_FALSE(help.isVisible());
}

TEST_F(MainWindowTest, ClosingTheWindowShowsTheDisclaimerWhoseEndQuitsTheProgram) {
    QWidget& disclaimer = window_.Disclaimer();
    EXPECT_FALSE(disclaimer.isVisible());
    window_.close();
    EXPECT_FALSE(window_.isVisible());
    EXPECT_TRUE(disclaimer.isVisible());
    EXPECT_EQ(disclaimer.objectName(), "Form1");

    // The end of the program is the end of the application's event loop.
    QTimer::singleShot(0, &disclaimer, [&] { Q_EMIT window_.Disclaimer().EndRequested(); });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    failsafe.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace halvory::testing
