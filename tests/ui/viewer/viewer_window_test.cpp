// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"
#include "ui/viewer/reference_grid.h"
#include "ui/viewer/table_expectations.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The viewer inside the real main window, walked through the page flow with
// keys and clicks: what is shown at each moment, which table the grid holds,
// and switching from the keyboard on the last three pages.

namespace halvory {
namespace {

using halvory::testing::NameOf;
using halvory::testing::Page;

const std::vector<ControlId> TableControls{ControlId::Label1, ControlId::EI, ControlId::Command1,
                                           ControlId::Command2};
const std::vector<ControlId> SketchControls{
    ControlId::Image1,   ControlId::Label2_0, ControlId::Label2_1, ControlId::Label2_2,
    ControlId::Label2_3, ControlId::Label2_4, ControlId::Label2_5, ControlId::Label2_6};

class ViewerInWindow : public halvory::testing::WindowTest {
protected:
    ViewerControls Viewer() const {
        return {drive_.Label(ControlId::Label1), Grid(), drive_.Button(ControlId::Command1),
                drive_.Button(ControlId::Command2)};
    }

    QTableWidget* Grid() const { return drive_.Get<ControlId::EI>(); }

    void ExpectShown(const std::vector<ControlId>& ids, bool shown) const {
        for (const ControlId id : ids) {
            EXPECT_EQ(drive_.Shown(id), shown) << EntryOf(id).Name;
        }
    }

    // Into the grid with a click, Tab to the enabled switch button, then the key.
    void SwitchFromKeyboard(ControlId button, Qt::Key key) {
        QTableWidget* grid = Grid();
        ASSERT_NE(grid, nullptr);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::EI));
        drive_.PressTab();
        ASSERT_EQ(drive_.FocusName(), NameOf(button));
        drive_.PressKey(key);
    }
};

TEST_F(ViewerInWindow, StaysHiddenUntilTheConductorPage) {
    ExpectShown(TableControls, false);
    ExpectShown(SketchControls, false);

    drive_.WalkTo(Page::Assumptions);
    ExpectShown(TableControls, false);
    ExpectShown(SketchControls, false);

    drive_.Click(ControlId::Command10); // "<<<"
    ExpectShown(TableControls, false);
    ExpectShown(SketchControls, false);

    drive_.Click(ControlId::Command5);  // ">>>" on the rating page, whose boxes kept their texts
    drive_.Click(ControlId::Command11); // ">>>" on the assumptions page
    ASSERT_EQ(drive_.FocusName(), NameOf(ControlId::Text9));
    ExpectShown(TableControls, true);
    ExpectShown(SketchControls, false);
    ExpectWireTable(Viewer());
}

TEST_F(ViewerInWindow, RejectedCoatedDiameterChangesNothingInTheViewer) {
    drive_.WalkTo(Page::Conductor);
    drive_.TypeInto(ControlId::Text9, halvory::testing::ExampleDesign::NominalDiameter);
    drive_.PressEnter();
    drive_.Type("0.74"); // below the required diameter
    drive_.PressEnter();

    ASSERT_EQ(drive_.Status(), "Error: Coated diammeter of selected conductor is not valid");
    ExpectShown(TableControls, true);
    ExpectShown(SketchControls, false);
    ExpectWireTable(Viewer());
}

// The window page and the result page show the stamping table with the
// sketch; either key switches from the keyboard, and the sketch and the
// status text stay as they are.
struct LastPages {
    const char* name;
    Page page;
    Qt::Key toWire;
    Qt::Key toStamping;
};

void PrintTo(const LastPages& pages, std::ostream* os) {
    *os << pages.name;
}

class SwitchingInWindow : public ViewerInWindow, public ::testing::WithParamInterface<LastPages> {};

TEST_P(SwitchingInWindow, ShowsEitherTableAndKeepsTheSketch) {
    drive_.WalkTo(GetParam().page);
    const QString status = drive_.Status();
    ExpectShown(TableControls, true);
    ExpectShown(SketchControls, true);
    ExpectStampingTable(Viewer());

    SwitchFromKeyboard(ControlId::Command1, GetParam().toWire);
    ExpectWireTable(Viewer());
    ExpectShown(SketchControls, true);

    SwitchFromKeyboard(ControlId::Command2, GetParam().toStamping);
    ExpectStampingTable(Viewer());
    ExpectShown(SketchControls, true);
    EXPECT_EQ(drive_.Status(), status);
}

INSTANTIATE_TEST_SUITE_P(LastPages, SwitchingInWindow,
                         ::testing::Values(LastPages{.name = "WindowPage",
                                                     .page = Page::Window,
                                                     .toWire = Qt::Key_Space,
                                                     .toStamping = Qt::Key_Return},
                                           LastPages{.name = "ResultPage",
                                                     .page = Page::Result,
                                                     .toWire = Qt::Key_Return,
                                                     .toStamping = Qt::Key_Space}),
                         [](const auto& info) { return std::string(info.param.name); });

// "&New" hides the viewer and the grid keeps its table; the next conductor
// page shows exactly the wire table from its top, whether or not the grid held
// it already (then ">>" is still disabled, yet pressing it in code loads it).
class NewDesign : public ViewerInWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(NewDesign, NextConductorPageShowsTheWireTableFromItsTop) {
    const bool switchedToWire = GetParam();
    drive_.WalkTo(Page::Result);
    if (switchedToWire) {
        SwitchFromKeyboard(ControlId::Command1, Qt::Key_Space);
    }
    // Read down to the table's last row, leaving the grid scrolled.
    QTableWidget* grid = Grid();
    ASSERT_NE(grid, nullptr);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    drive_.PressKey(Qt::Key_End, Qt::ControlModifier);
    ASSERT_GT(grid->verticalScrollBar()->value(), 0);

    drive_.Click(ControlId::Command13); // "&New"
    ExpectShown(TableControls, false);
    ExpectShown(SketchControls, false);
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Grid()->rowCount(), switchedToWire ? 75 : 28);
    EXPECT_EQ(Grid()->columnCount(), switchedToWire ? 5 : 8);

    drive_.WalkTo(Page::Conductor);
    ExpectShown(TableControls, true);
    ExpectShown(SketchControls, false);
    ExpectWireTable(Viewer());
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(GridHolding, NewDesign, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? "WireTable" : "StampingTable";
                         });

// The sketch as the window paints it, with its blue letters in front of it.
TEST_F(ViewerInWindow, SketchIsPaintedWithItsLettersInFront) {
    drive_.WalkTo(Page::Window);
    QWidget* sketch = drive_.Control(ControlId::Image1);
    ASSERT_NE(sketch, nullptr);
    QWidget* surface = sketch->parentWidget();
    const QPixmap pixmap = surface->grab();
    const QImage image = pixmap.toImage();
    const int scale = qRound(pixmap.devicePixelRatio());
    const auto at = [&](QPoint onSurface) {
        return QColor(image.pixel(onSurface * scale));
    };

    const QPoint origin = sketch->pos();
    EXPECT_EQ(at(origin + QPoint(8, 120)), QColor(255, 255, 0)) << "frame";
    EXPECT_EQ(at(origin + QPoint(180, 40)), QColor(255, 0, 0)) << "I piece";
    EXPECT_EQ(at(origin + QPoint(73, 150)), QColor(0, 255, 0)) << "dimension C";
    for (auto id = SketchControls.begin() + 1; id != SketchControls.end(); ++id) {
        const QLabel* letter = drive_.Label(*id);
        ASSERT_NE(letter, nullptr);
        int blue = 0;
        const QRect r = letter->geometry();
        for (int y = r.top() * scale; y <= r.bottom() * scale; ++y) {
            for (int x = r.left() * scale; x <= r.right() * scale; ++x) {
                const QColor c(image.pixel(x, y));
                blue += c.blue() > 200 && c.red() < 60 && c.green() < 60 ? 1 : 0;
            }
        }
        EXPECT_GT(blue, 10) << EntryOf(*id).Name << " is not drawn in blue over the sketch";
    }
}

} // namespace
} // namespace halvory
