// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

// The entry boxes' text reads on their ground: the contrast ratio of the
// colours the boxes are painted with, worked out as the web's accessibility
// guidelines do, is at least 4.5 to 1, the least they ask of body text.

namespace halvory::testing {
namespace {

// The relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double LeastContrast = 4.5;

const char* const EntryBoxes[] = {"Text1", "Text2", "Text3", "Text4",  "Text5", "Text6",
                                  "Text7", "Text8", "Text9", "Text10", "Text11"};

using ContrastTest = WindowTest;

TEST_F(ContrastTest, EveryEntryBoxsTextReadsOnItsGround) {
    for (const char* name : EntryBoxes) {
        SCOPED_TRACE(name);
        const QPalette palette = drive_.Box(name)->palette();
        // The window with the focus and one without it.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = palette.color(group, QPalette::Text);
            const QColor ground = palette.color(group, QPalette::Base);
            const double ratio = Contrast(text, ground);
            EXPECT_GE(ratio, LeastContrast)
                << text.name().toStdString() << " on " << ground.name().toStdString();
            if (group == QPalette::Active &&
                (QString(name) == "Text1" || QString(name) == "Text7")) {
                std::cout << name << ": " << text.name().toStdString() << " on "
                          << ground.name().toStdString() << ", contrast " << ratio << ":1"
                          << std::endl;
            }
        }
    }
}

// The boxes keep their own ground whatever the user's palette; the rest of
// the window follows it.
TEST(ContrastUnderAUserPalette, TheBoxesReadAndTheRestFollowsThePalette) {
    const QPalette earlier = QApplication::palette();
    QPalette user = earlier;
    user.setColor(QPalette::Mid, QColor(0x40, 0x60, 0x80));
    user.setColor(QPalette::Shadow, QColor(0xd0, 0xd0, 0xd0)); // a light shadow
    user.setColor(QPalette::Window, QColor(0xf8, 0xf0, 0xe0));
    user.setColor(QPalette::WindowText, QColor(0x20, 0x10, 0x00));
    QApplication::setPalette(user);
    {
        RecordingOpener opener;
        MainWindow window(opener);
        WindowDriver drive(window);
        EXPECT_EQ(window.palette().color(QPalette::Window), user.color(QPalette::Mid));
        EXPECT_EQ(drive.Box("Text7")->palette().color(QPalette::Text),
                  user.color(QPalette::Window));
        EXPECT_EQ(drive.Control("Shape1")->palette().color(QPalette::WindowText),
                  user.color(QPalette::WindowText));
        for (const char* name : EntryBoxes) {
            if (QString(name) == "Text7") {
                continue; // its text is the user's menu colour
            }
            const QPalette palette = drive.Box(name)->palette();
            EXPECT_GE(Contrast(palette.color(QPalette::Text), palette.color(QPalette::Base)),
                      LeastContrast)
                << name;
        }
    }
    QApplication::setPalette(earlier);
}

} // namespace
} // namespace halvory::testing
