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
    EXPECT_EQ(
        drive_.ShownControls(),
        Sorted(NamesOf({ControlId::Label3, ControlId::Shape1, ControlId::Label7, ControlId::Label4,
                        ControlId::Label5, ControlId::Label6, ControlId::Label8, ControlId::Label9,
                        ControlId::Label10, ControlId::Text1, ControlId::Text2, ControlId::Text3,
                        ControlId::Command9, ControlId::Command5, ControlId::Command6,
                        ControlId::Command7, ControlId::Command8})));
    EXPECT_EQ(drive_.Label(ControlId::Label7)->text(), "Enter The Following Parameters:");
    EXPECT_EQ(drive_.Label(ControlId::Label4)->text(), "Voltage : ");
    EXPECT_EQ(drive_.Label(ControlId::Label6)->text(), "Frequancy :");
    EXPECT_EQ(drive_.Button(ControlId::Command9)->text(), "&Clear");
    EXPECT_EQ(drive_.Control(ControlId::Shape1)->height(), Px(2200));

    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text1));
    EXPECT_EQ(drive_.Status(), "Enter Chock Operating voltage");
    EXPECT_TRUE(drive_.Button(ControlId::Command5)->isEnabled());
    EXPECT_EQ(opener_.Opened, QStringList());
}

TEST_F(MainWindowTest, EnterButtonsLieOutOfSightAndTabNeverStopsOnThem) {
    for (const ControlId name : {ControlId::Command6, ControlId::Command7, ControlId::Command8,
                                 ControlId::Command3, ControlId::Command4, ControlId::Command12}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(drive_.Button(name)->focusPolicy(), Qt::NoFocus);
    }
    // Beyond the right edge while the window has its start size.
    for (const ControlId name : {ControlId::Command6, ControlId::Command7, ControlId::Command8}) {
        EXPECT_GE(drive_.Control(name)->x(), window_.width()) << name;
    }
}

struct FontCase {
    ControlId Control;
    double Points;
    bool Underlined;
};

TEST_F(MainWindowTest, CaptionsAndBoxesAreInBoldLiberationSansAtTheirSizes) {
    const FontCase cases[] = {
        {.Control = ControlId::Label7, .Points = 9.75, .Underlined = true},
        {.Control = ControlId::Label4, .Points = 9.75, .Underlined = false},
        {.Control = ControlId::Label8, .Points = 8.25, .Underlined = false},
        {.Control = ControlId::Label9, .Points = 8.25, .Underlined = false},
        {.Control = ControlId::Label10, .Points = 8.25, .Underlined = false},
        {.Control = ControlId::Label14, .Points = 9.75, .Underlined = true},
        {.Control = ControlId::Label18, .Points = 9.75, .Underlined = false},
        {.Control = ControlId::Text1, .Points = 12, .Underlined = false},
        {.Control = ControlId::Text4, .Points = 12, .Underlined = false},
        {.Control = ControlId::Text11, .Points = 12, .Underlined = false},
        {.Control = ControlId::Text7, .Points = 9.75, .Underlined = false},
        {.Control = ControlId::Text9, .Points = 9.75, .Underlined = false},
        {.Control = ControlId::Text10, .Points = 9.75, .Underlined = false},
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
    for (const ControlId name :
         {ControlId::Text1, ControlId::Text2, ControlId::Text3, ControlId::Text4, ControlId::Text5,
          ControlId::Text6, ControlId::Text8, ControlId::Text9, ControlId::Text10,
          ControlId::Text11}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(drive_.Box(name)->palette().color(QPalette::Text), QColor(Qt::red));
    }
    EXPECT_NE(drive_.Box(ControlId::Text7)->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(drive_.Box(ControlId::Text1)->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(drive_.Box(ControlId::Text9)->alignment().testFlag(Qt::AlignLeft));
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

    drive_.Click(ControlId::Command13); // a text that fits needs no tip
    EXPECT_EQ(info->text(), "Enter Parameters in Field");
    EXPECT_TRUE(info->toolTip().isEmpty());
}

// Where two shown controls share a place only the front one is seen, and takes
// the click.
TEST_F(MainWindowTest, FrontControlsCoverTheOnesBehindThemOnTheAssumptionsPage) {
    drive_.WalkTo(Page::Assumptions);
    QWidget* surface = window_.centralWidget();
    struct Covering {
        ControlId Front;
        ControlId Behind;
    };
    for (const Covering& c :
         {Covering{.Front = ControlId::Text4, .Behind = ControlId::Text1},
          Covering{.Front = ControlId::Text5, .Behind = ControlId::Text2},
          Covering{.Front = ControlId::Text6, .Behind = ControlId::Text3},
          Covering{.Front = ControlId::Command10, .Behind = ControlId::Command9},
          Covering{.Front = ControlId::Command11, .Behind = ControlId::Command5}}) {
        SCOPED_TRACE(c.Front);
        const QWidget* seen = drive_.Control(c.Behind);
        const QPoint centre = seen->geometry().center();
        EXPECT_EQ(surface->childAt(centre), drive_.Control(c.Front));
    }
}

TEST_F(MainWindowTest, EnterOnAFocusedButtonPressesIt) {
    drive_.TypeInto(ControlId::Text1, "230");
    drive_.PressEnter();
    drive_.Type("1");
    drive_.PressEnter();
    drive_.Type("50");
    drive_.PressTab();
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Command5));
    drive_.PressKeypadEnter();
    EXPECT_EQ(drive_.Status(), "To change parameter enter the value , else click Next");
    EXPECT_EQ(window_.CurrentPage(), Page::Assumptions);
}

TEST_F(MainWindowTest, KeypadEnterCarriesTheEnterChainAsReturnDoes) {
    drive_.TypeInto(ControlId::Text1, "230");
    drive_.PressKeypadEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text2));
    drive_.Type("1");
    drive_.PressKeypadEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text3));
}

TEST_F(MainWindowTest, EnterBeforeAnyBoxChangedDoesNothing) {
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Text1));
    EXPECT_EQ(drive_.Box(ControlId::Text1)->text(), "");
    EXPECT_EQ(drive_.Status(), "Enter Chock Operating voltage");
}

// Enter acts for the box typed in last, wherever the focus is among the boxes.
TEST_F(MainWindowTest, EnterPressesTheButtonOfTheBoxThatChangedLast) {
    drive_.TypeInto(ControlId::Text3, "50");
    drive_.TypeInto(ControlId::Text1, "230");
    drive_.TypeInto(ControlId::Text3, "60"); // Text3 changed last
    drive_.TypeInto(ControlId::Text2, "");   // already empty: no change
    drive_.PressEnter();
    EXPECT_EQ(drive_.FocusName(), NameOf(ControlId::Command9));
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
    drive_.TypeInto(ControlId::Text1, "230");
    EXPECT_EQ(tabRound(5), NamesOf({ControlId::Text2, ControlId::Text3, ControlId::Command5,
                                    ControlId::Command9, ControlId::Text1}));

    drive_.Click(ControlId::Command5);
    drive_.TypeInto(ControlId::Text4, "4");
    EXPECT_EQ(tabRound(6), NamesOf({ControlId::Text5, ControlId::Text6, ControlId::Command10,
                                    ControlId::Command11, ControlId::Text8, ControlId::Text11}));

    drive_.Click(ControlId::Command11);
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Text9));
    // The wire table is loaded, so ">>" is disabled and Tab passes it by.
    EXPECT_EQ(tabRound(4),
              NamesOf({ControlId::Text10, ControlId::EI, ControlId::Command2, ControlId::Text9}));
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
    const auto* grid = qobject_cast<const QTableWidget*>(drive_.Control(ControlId::EI));
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(grid->rowCount(), 28);
    EXPECT_EQ(grid->columnCount(), 8);
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            EXPECT_EQ(grid->item(r, c), nullptr);
        }
    }
    EXPECT_EQ(drive_.Label(ControlId::Label1)->text(), "");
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
    const QWidget* first = window.findChild<QWidget*>(NameOf(ControlId::EI));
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
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return window_.findChild<QWidget*>(NameOf(ControlId::EI)) != nullptr; }));

    RecordingOpener opener;
    MainWindow asked(opener);
    EXPECT_EQ(asked.findChild<QWidget*>(NameOf(ControlId::EI)), nullptr)
        << "made before the first frame";
    ASSERT_NE(asked.Control(ControlId::EI), nullptr);

    const QStringList stacking = Stacking(window_);
    EXPECT_EQ(stacking.mid(stacking.indexOf(NameOf(ControlId::Label1))),
              NamesOf({ControlId::Label1, ControlId::Command1, ControlId::Command2, ControlId::EI,
                       ControlId::Image1, ControlId::Label2_0, ControlId::Label2_1,
                       ControlId::Label2_2, ControlId::Label2_3, ControlId::Label2_4,
                       ControlId::Label2_5, ControlId::Label2_6}));
    EXPECT_EQ(Stacking(asked), stacking);
    EXPECT_EQ(TabChain(window_),
              NamesOf({ControlId::EI,        ControlId::Command1,  ControlId::Command2,
                       ControlId::Text1,     ControlId::Text2,     ControlId::Text3,
                       ControlId::Command5,  ControlId::Command9,  ControlId::Text4,
                       ControlId::Text5,     ControlId::Text6,     ControlId::Command10,
                       ControlId::Command11, ControlId::Text7,     ControlId::Text8,
                       ControlId::Text9,     ControlId::Text10,    ControlId::Text11,
                       ControlId::Command13, ControlId::Command15, ControlId::Command14}));
    EXPECT_EQ(TabChain(asked), TabChain(window_));
    EXPECT_EQ(drive_.Control(ControlId::EI)->accessibleName(), "Reference table");
}

TEST_F(MainWindowTest, F1AnywhereInTheWindowShowsTheHelp) {
    QWidget& help = window_.Help();
    EXPECT_FALSE(help.isVisible());
    QTest::keyPress(drive_.Box(ControlId::Text1), Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.objectName(), "Form2");
    QTest::keyRelease(drive_.Box(ControlId::Text1), Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(drive_.Box(ControlId::Text1)->text(), "") << "F1 types nothing";

    help.close();
    drive_.WalkTo(Page::Conductor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    drive_.PressKey(Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
}

TEST_F(MainWindowTest, DoubleClickOnTheBareSurfaceShowsTheHelpButNotOnAControl) {
    QWidget& help = window_.Help();
    drive_.DoubleClickAt(drive_.Control(ControlId::Label8)->geometry().center());
    EXPECT_FALSE(help.isVisible());
    drive_.DoubleClickAt(drive_.Button(ControlId::Command9)->geometry().center());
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
    QWidget* label3 = drive_.Control(ControlId::Label3);
    const QPoint helpArea(40, 300); // left of the buttons, below the frame
    ASSERT_EQ(surface->childAt(helpArea), label3);
    QTest::mouseClick(label3, Qt::LeftButton, Qt::NoModifier, label3->mapFrom(surface, helpArea));
    EXPECT_TRUE(help.isVisible());
    help.close();

    drive_.WalkTo(Page::Result);
    drive_.Click(ControlId::Command13);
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
