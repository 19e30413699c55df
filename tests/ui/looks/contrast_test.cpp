// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"
#include "ui/looks/colour.h"
#include "ui/windows/disclaimer_window.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <string>
#include <utility>

// The entry boxes' text reads on their ground: the contrast ratio of the
// colours the boxes are painted with, worked out as the web's accessibility
// guidelines do, is at least 4.5 to 1, the least they ask of body text. So
// does every text drawn on a ground that does not follow the user's palette,
// under a light palette and a dark one alike.

namespace halvory::testing {
namespace {

constexpr double LeastContrast = 4.5;

// The ratio the tests measure by, at colours whose ratios the guidelines'
// own tools give.
TEST(ContrastRatio, IsTheGuidelinesRatio) {
    struct Case {
        QColor A, B;
        double Ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {Qt::black, Qt::black, 1.0},
        {Qt::red, Qt::black, 5.25},
        {QColor(0x32, 0x32, 0x32), Qt::black, 1.64},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {Qt::blue, Qt::black, 2.44},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.005)
            << c.A.name().toStdString() << " and " << c.B.name().toStdString();
    }
}

const ControlId EntryBoxes[] = {ControlId::Text1,  ControlId::Text2, ControlId::Text3,
                                ControlId::Text4,  ControlId::Text5, ControlId::Text6,
                                ControlId::Text7,  ControlId::Text8, ControlId::Text9,
                                ControlId::Text10, ControlId::Text11};

using ContrastTest = WindowTest;

TEST_F(ContrastTest, EveryEntryBoxsTextReadsOnItsGround) {
    for (const ControlId name : EntryBoxes) {
        SCOPED_TRACE(EntryOf(name).Name);
        const QPalette palette = drive_.Box(name)->palette();
        // The window with the focus and one without it.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = palette.color(group, QPalette::Text);
            const QColor ground = palette.color(group, QPalette::Base);
            const double ratio = ContrastRatio(text, ground);
            EXPECT_GE(ratio, LeastContrast)
                << text.name().toStdString() << " on " << ground.name().toStdString();
            if (group == QPalette::Active &&
                (name == ControlId::Text1 || name == ControlId::Text7)) {
                std::cout << EntryOf(name).Name << ": " << text.name().toStdString() << " on "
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
        EXPECT_EQ(drive.Box(ControlId::Text7)->palette().color(QPalette::Text),
                  user.color(QPalette::Window));
        EXPECT_EQ(drive.Control(ControlId::Shape1)->palette().color(QPalette::WindowText),
                  user.color(QPalette::WindowText));
        for (const ControlId name : EntryBoxes) {
            if (name == ControlId::Text7) {
                continue; // its text is the user's menu colour
            }
            const QPalette palette = drive.Box(name)->palette();
            EXPECT_GE(ContrastRatio(palette.color(QPalette::Text), palette.color(QPalette::Base)),
                      LeastContrast)
                << name;
        }
    }
    QApplication::setPalette(earlier);
}

// The application's palette while this object lives.
class PaletteScope {
public:
    explicit PaletteScope(const QPalette& palette) { QApplication::setPalette(palette); }
    ~PaletteScope() { QApplication::setPalette(earlier_); }
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

private:
    const QPalette earlier_ = QApplication::palette();
};

QPalette WithColours(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    QPalette palette = QApplication::palette();
    for (const auto& [role, colour] : colours) {
        palette.setColor(role, colour);
    }
    return palette;
}

// A dark theme as a desktop gives it (Adwaita's dark variant), whose menu
// colour, a dark grey, is the result box's text colour.
QPalette DarkPalette() {
    return WithColours({{QPalette::Window, QColor(0x32, 0x32, 0x32)},
                        {QPalette::WindowText, QColor(0xee, 0xee, 0xec)},
                        {QPalette::Base, QColor(0x2d, 0x2d, 0x2d)},
                        {QPalette::Text, QColor(0xee, 0xee, 0xec)},
                        {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                        {QPalette::ButtonText, QColor(0xee, 0xee, 0xec)},
                        {QPalette::Mid, QColor(0x24, 0x24, 0x24)},
                        {QPalette::Shadow, QColor(0x1b, 0x1b, 0x1b)},
                        {QPalette::Highlight, QColor(0x15, 0x53, 0x9e)},
                        {QPalette::HighlightedText, QColor(0xff, 0xff, 0xff)}});
}

// A light theme whose selected text is dark on a pale highlight.
QPalette PaleHighlightPalette() {
    return WithColours({{QPalette::Highlight, QColor(0xc0, 0xd8, 0xf0)},
                        {QPalette::HighlightedText, QColor(0x10, 0x10, 0x10)}});
}

QPalette ThePalette() {
    return QApplication::palette();
}

struct PaletteCase {
    const char* Name;
    QPalette (*Make)();
};

void PrintTo(const PaletteCase& palette, std::ostream* out) {
    *out << palette.Name;
}

const PaletteCase Palettes[] = {
    {"light", ThePalette},
    {"dark", DarkPalette},
    {"pale highlight", PaleHighlightPalette},
};

// The highest contrast of any pixel of the picture against the ground: that
// of the text's own colour where a glyph is drawn in full.
double TextContrast(const QImage& picture, const QColor& ground) {
    double most = 1.0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            most = std::max(most, ContrastRatio(QColor(picture.pixel(x, y)), ground));
        }
    }
    return most;
}

std::string Describe(const QColor& text, const QColor& ground) {
    return text.name().toStdString() + " on " + ground.name().toStdString();
}

class ContrastUnderAPalette : public ::testing::TestWithParam<PaletteCase> {
protected:
    LocaleScope locale_{AmericanEnglish()};
    TemporaryHome home_;
    RecordingOpener opener_;
    PaletteScope palette_{GetParam().Make()};
};

// The inductance, on the result page, and every box as the designer reaches
// it: the boxes' ground is fixed black, and the result box's text follows the
// palette's menu colour where it reads there.
TEST_P(ContrastUnderAPalette, EveryBoxsTextReadsOnItsFixedGround) {
    ShownWindow shown(opener_);
    ASSERT_TRUE(shown.Active);
    shown.Drive.WalkTo(Page::Result);
    for (const ControlId name : EntryBoxes) {
        SCOPED_TRACE(EntryOf(name).Name);
        const QPalette palette = shown.Drive.Box(name)->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = palette.color(group, QPalette::Text);
            const QColor ground = palette.color(group, QPalette::Base);
            EXPECT_EQ(ground, QColor(Qt::black));
            EXPECT_GE(ContrastRatio(text, ground), LeastContrast) << Describe(text, ground);
        }
    }
    const QColor menu = QApplication::palette().color(QPalette::Window);
    if (ContrastRatio(menu, Qt::black) >= LeastContrast) {
        EXPECT_EQ(shown.Drive.Box(ControlId::Text7)->palette().color(QPalette::Text), menu);
    }

    // As drawn: the inductance in the box, on the box's ground, inside the
    // frame the style draws around it.
    QLineEdit* inductance = shown.Drive.Box(ControlId::Text7);
    ASSERT_FALSE(inductance->text().isEmpty());
    const QImage drawn = inductance->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    const QRect inside = inductance->rect().adjusted(4, 4, -4, -4);
    const QImage text = drawn.copy(QRect(inside.topLeft() * scale, inside.size() * scale));
    EXPECT_GE(TextContrast(text, Qt::black), LeastContrast) << inductance->text().toStdString();
}

// The disclaimer's ground is fixed black but for its text box's light yellow.
// Its title keeps its own dark green, the same under every palette.
TEST_P(ContrastUnderAPalette, EveryDisclaimerTextReadsOnItsFixedGround) {
    DisclaimerWindow disclaimer;
    const QColor ground = disclaimer.palette().color(QPalette::Window);
    ASSERT_EQ(ground, QColor(Qt::black));
    const QImage drawn = disclaimer.grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    for (const QLabel* label : {disclaimer.Label2, disclaimer.Label3}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QColor text = label->palette().color(QPalette::WindowText);
        EXPECT_GE(ContrastRatio(text, ground), LeastContrast) << Describe(text, ground);
        const QRect place = label->geometry();
        const QImage shownThere = drawn.copy(QRect(place.topLeft() * scale, place.size() * scale));
        EXPECT_GE(TextContrast(shownThere, ground), LeastContrast);
    }
    const QPalette box = disclaimer.Text1->palette();
    EXPECT_GE(ContrastRatio(box.color(QPalette::Text), box.color(QPalette::Base)), LeastContrast)
        << Describe(box.color(QPalette::Text), box.color(QPalette::Base));
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastUnderAPalette, ::testing::ValuesIn(Palettes),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
} // namespace halvory::testing
