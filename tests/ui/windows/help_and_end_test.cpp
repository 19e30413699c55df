// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks go through the window, as a user's do, so that they land on whatever
// lies in front at the place clicked.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/window_driver.h"
#include "ui/looks/program_icon.h"
#include "ui/windows/disclaimer_window.h"
#include "ui/windows/help_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace halvory::testing {
namespace {

// The help text as its window shows it, one line after another.
QString ShownHelpText() {
    return QString(HelpWindow::HelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The program as main() runs it: the end comes from the disclaimer alone,
// never from the last window closing.
class HelpAndEndTest : public WindowTest {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        WindowTest::SetUp();
    }
    void TearDown() override {
        window_.Help().hide();
        window_.Disclaimer().hide();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    HelpWindow& help() { return window_.Help(); }
    DisclaimerWindow& disclaimer() { return window_.Disclaimer(); }

    void ExpectHelpInFront() {
        EXPECT_TRUE(help().isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&help()));
        EXPECT_EQ(help().Text1->toPlainText(), ShownHelpText());
        EXPECT_EQ(help().Text1->verticalScrollBar()->value(), 0);
    }

    void BackToTheMainWindow() {
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    // The system's close command for a window, as its close box, its system
    // menu and Alt+F4 all send it.
    static void CloseFromTheSystem(QWidget& window) {
        ASSERT_NE(window.windowHandle(), nullptr);
        window.windowHandle()->close();
    }

    // Runs the application's event loop, as main() does, with `then` as its
    // first event; returns the loop's exit status, 1 if nothing ended it.
    static int RunProgram(const std::function<void()>& then) {
        QTimer::singleShot(0, qApp, then);
        QTimer failsafe;
        failsafe.setSingleShot(true);
        QObject::connect(&failsafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        failsafe.start(5000);
        return QApplication::exec();
    }
};

// F1, whichever control of the window has the focus.
struct FocusCase {
    const char* kind;
    Page page;
    ControlId control;
};

class HelpFromF1Test : public HelpAndEndTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(HelpFromF1Test, F1OpensTheHelpAndASecondF1BringsItToTheFront) {
    const FocusCase& focus = GetParam();
    drive_.WalkTo(focus.page);
    // Tab round the window to the control, as a user would.
    for (int tabs = 0; tabs < 30 && drive_.FocusName() != NameOf(focus.control); ++tabs) {
        drive_.PressTab();
    }
    ASSERT_EQ(drive_.FocusName(), NameOf(focus.control));
    QWidget* control = QApplication::focusWidget();
    const QLineEdit* box = qobject_cast<QLineEdit*>(control);
    const QString boxText = box != nullptr ? box->text() : QString();
    const QString status = drive_.Status();

    EXPECT_FALSE(help().isVisible());
    drive_.PressKey(Qt::Key_F1);
    ExpectHelpInFront();
    EXPECT_EQ(help().windowIcon().pixmap(QSize(32, 32)).toImage(),
              HelpIcon().pixmap(QSize(32, 32)).toImage());
    EXPECT_TRUE(window_.isVisible()) << "not modal: the main window stays as it was";
    EXPECT_EQ(drive_.Status(), status);
    if (box != nullptr) {
        EXPECT_EQ(box->text(), boxText) << "F1 types nothing";
    }

    BackToTheMainWindow();
    EXPECT_EQ(QApplication::focusWidget(), control);
    drive_.PressKey(Qt::Key_F1);
    ExpectHelpInFront();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HelpFromF1Test,
    ::testing::Values(
        FocusCase{.kind = "RatingBox", .page = Page::Rating, .control = ControlId::Text2},
        FocusCase{.kind = "Button", .page = Page::Rating, .control = ControlId::Command9},
        FocusCase{.kind = "AssumptionBox", .page = Page::Assumptions, .control = ControlId::Text5},
        FocusCase{.kind = "Grid", .page = Page::Conductor, .control = ControlId::EI},
        FocusCase{.kind = "SwitchButton", .page = Page::Conductor, .control = ControlId::Command2},
        FocusCase{.kind = "WindowAreaBox", .page = Page::Window, .control = ControlId::Text7}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.kind); });

TEST_F(HelpAndEndTest, ClosedHelpComesBackWithTheSameTextOnTheNextF1) {
    drive_.PressKey(Qt::Key_F1);
    ExpectHelpInFront();
    CloseFromTheSystem(help());
    EXPECT_FALSE(help().isVisible());
    BackToTheMainWindow();
    drive_.PressKey(Qt::Key_F1);
    ExpectHelpInFront();
}

// A mouse action on the main window's surface, at a place given in the
// surface's pixels, and whether it opens the help.
struct MouseCase {
    const char* what;
    QPoint at;
    bool doubleClick;
    bool opens;
};

class HelpFromTheMouseTest : public HelpAndEndTest,
                             public ::testing::WithParamInterface<MouseCase> {};

TEST_P(HelpFromTheMouseTest, OnTheFirstPage) {
    const MouseCase& mouse = GetParam();
    QWidget* surface = window_.centralWidget();
    if (mouse.doubleClick) {
        QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, mouse.at);
    } else {
        QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, mouse.at);
    }
    if (mouse.opens) {
        ExpectHelpInFront();
    } else {
        EXPECT_FALSE(help().isVisible());
    }
}

// The help area covers the left part of the page up to 4575 twips; right of
// it, below the frame and between the buttons' rows, the surface is bare.
INSTANTIATE_TEST_SUITE_P(
    Places, HelpFromTheMouseTest,
    ::testing::Values(
        MouseCase{.what = "DoubleClickOnTheBareSurface",
                  .at = {340, 300},
                  .doubleClick = true,
                  .opens = true},
        MouseCase{.what = "ClickOnTheBareSurface",
                  .at = {340, 300},
                  .doubleClick = false,
                  .opens = false},
        MouseCase{
            .what = "ClickOnTheHelpArea", .at = {40, 300}, .doubleClick = false, .opens = true},
        MouseCase{.what = "ClickOnTheHelpAreaBesideTheFrame",
                  .at = {5, 100},
                  .doubleClick = false,
                  .opens = true},
        MouseCase{
            .what = "DoubleClickOnAButton", .at = {180, 345}, .doubleClick = true, .opens = false},
        MouseCase{.what = "ClickOnABox", .at = {205, 80}, .doubleClick = false, .opens = false}),
    [](const ::testing::TestParamInfo<MouseCase>& info) { return std::string(info.param.what); });

TEST_F(HelpAndEndTest, TheHelpAreaOpensTheHelpInTheFirstDesignOnly) {
    QWidget* surface = window_.centralWidget();
    const QPoint helpArea(40, 300);
    ASSERT_EQ(surface->childAt(helpArea), drive_.Control(ControlId::Label3));
    drive_.WalkTo(Page::Result);
    drive_.Click(ControlId::Command13); // "&New"
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, helpArea);
    EXPECT_FALSE(help().isVisible());
    // The other ways still open it.
    QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(340, 300));
    ExpectHelpInFront();
}

class ClosingTest : public HelpAndEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClosingTest, ShowsTheDisclaimerCentredAndAClickOnItsTitleEndsTheProgram) {
    const bool helpOpen = GetParam();
    if (helpOpen) {
        drive_.PressKey(Qt::Key_F1);
        ExpectHelpInFront();
    }
    EXPECT_FALSE(disclaimer().isVisible());
    CloseFromTheSystem(window_);
    EXPECT_FALSE(window_.isVisible());
    EXPECT_TRUE(disclaimer().isVisible());
    EXPECT_EQ(help().isVisible(), helpOpen) << "the help stays as it was";
    EXPECT_TRUE(QTest::qWaitForWindowActive(&disclaimer()));
    const QRect screen = disclaimer().screen()->geometry();
    const QRect outer = disclaimer().frameGeometry();
    EXPECT_EQ(outer.left(), screen.left() + (screen.width() - outer.width()) / 2);
    EXPECT_EQ(outer.top(), screen.top() + (screen.height() - outer.height()) / 2);

    // The help can no longer be asked for.
    QTest::keyClick(&disclaimer(), Qt::Key_F1);
    EXPECT_EQ(help().isVisible(), helpOpen);

    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    const int status = RunProgram([this] {
        QLabel* title = disclaimer().Label1;
        QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(quitting.count(), 1);
    EXPECT_FALSE(help().isVisible());
    EXPECT_FALSE(disclaimer().isVisible());
    EXPECT_FALSE(window_.isVisible());
}

INSTANTIATE_TEST_SUITE_P(HelpWindow, ClosingTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Open" : "Closed");
                         });

TEST_F(HelpAndEndTest, AClickInTheDisclaimerTextKeepsItAndClosingItByKeyboardEnds) {
    drive_.PressKey(Qt::Key_F1);
    ExpectHelpInFront();
    CloseFromTheSystem(window_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&disclaimer()));

    bool stillThereAfterTheTextClick = false;
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    const int status = RunProgram([&] {
        QPlainTextEdit* text = disclaimer().Text1;
        QTest::mouseClick(text->viewport(), Qt::LeftButton, Qt::NoModifier,
                          text->viewport()->rect().center());
        QTimer::singleShot(100, qApp, [&] {
            stillThereAfterTheTextClick = disclaimer().isVisible() && quitting.isEmpty();
            CloseFromTheSystem(disclaimer());
        });
    });
    EXPECT_TRUE(stillThereAfterTheTextClick);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(quitting.count(), 1);
    EXPECT_FALSE(help().isVisible());
    EXPECT_FALSE(disclaimer().isVisible());
}

} // namespace
} // namespace halvory::testing
