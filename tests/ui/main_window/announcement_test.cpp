// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// Each status text is announced to assistive technology as it is set: the
// info panel's name changes to the whole text, once, and once more when the
// same text is set again. Run by tests/support/with-assistive-technology on a
// desktop whose accessibility is on; what the window sends is recorded here
// instead of reaching a screen reader.

namespace halvory::testing {
namespace {

struct Heard {
    QAccessible::Event Type;
    QObject* Object;
    QString Name; // the object's accessible name when the event was sent
};

std::vector<Heard>& Log() {
    static std::vector<Heard> log;
    return log;
}

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* accessible = event->accessibleInterface();
    Log().push_back({event->type(), event->object(),
                     accessible != nullptr ? accessible->text(QAccessible::Name) : QString()});
}

class AnnouncementTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            << "the platform's accessibility is off: run under with-assistive-technology";
        // No window manager runs on the test's display to activate the
        // window, so it asks for the focus itself.
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        QAccessible::installUpdateHandler(Record);
        Log().clear();
    }
    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

    // The status texts announced since the last call, in order.
    QStringList Announced() {
        const QObject* info = window_.statusBar()->findChild<QLabel*>("info");
        QStringList names;
        for (const Heard& heard : Log()) {
            if (heard.Object == info && heard.Type == QAccessible::NameChanged) {
                names << heard.Name;
            }
        }
        Log().clear();
        return names;
    }
};

TEST_F(AnnouncementTest, EachStatusTextIsAnnouncedOnceAsItIsSet) {
    drive_.ClickInto(ControlId::Text2);
    EXPECT_EQ(Announced(), QStringList{"Enter Chock Operating Current"});

    drive_.FillRating(ExampleDesign::Voltage, ExampleDesign::Current, ExampleDesign::Frequency);
    Announced();
    drive_.Click(ControlId::Command5);
    EXPECT_EQ(Announced(), QStringList{"To change parameter enter the value , else click Next"});

    drive_.Click(ControlId::Command11);
    EXPECT_EQ(Announced(),
              QStringList{"Select the conductor and enter both nominal and coated diameter."});
}

// A second rejection of the same choice sets the same text again, and the
// designer hears it again.
TEST_F(AnnouncementTest, TheSameRejectionIsAnnouncedEachTime) {
    drive_.WalkTo(Page::Conductor);
    drive_.TypeInto(ControlId::Text9, "0.1"); // thinner than the required diameter
    Announced();
    drive_.PressEnter();
    drive_.PressEnter();
    const QString rejected = "Error: Nominal diammeter of selected conductor is not valid.";
    EXPECT_EQ(Announced(), QStringList({rejected, rejected}));
}

// A text too long for the panel (the completion message in a home folder of
// 200 characters) is elided on the panel but announced whole.
TEST_F(AnnouncementTest, ATextTooWideForThePanelIsAnnouncedWhole) {
    const QString longHome = home_.Path() + '/' + QString(200 - home_.Path().size() - 1, 'w');
    ASSERT_TRUE(QDir().mkpath(longHome));
    qputenv("HOME", longHome.toLocal8Bit()); // put back with the temporary home
    drive_.WalkTo(Page::Window);
    drive_.Type(ExampleDesign::WindowArea);
    Announced();
    drive_.PressEnter();
    const QStringList announced = Announced();
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.front(), drive_.Status());
    EXPECT_EQ(announced.front(),
              "Completer Design is avilabel in " + longHome + "/Halvory.txt file");
    EXPECT_TRUE(window_.statusBar()->findChild<QLabel*>("info")->text().endsWith(QChar(0x2026)));
}

} // namespace
} // namespace halvory::testing
