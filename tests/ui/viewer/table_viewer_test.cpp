// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/twips.h"
#include "ui/viewer/stamping_sketch.h"
#include "ui/viewer/table_expectations.h"
#include "ui/viewer/table_viewer.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The viewer on a plain surface standing in for the main window. The switch
// buttons lie beneath the grid, so the user presses them from the keyboard:
// Tab from the grid onto the button, then Space.

namespace halvory {
namespace {

class Viewer : public ::testing::Test {
protected:
    Viewer() { surface.resize(TwipsSize(11500, 8000)); }
    ~Viewer() override { surface.close(); }

    // The grid and its buttons as the page flow shows them, on an active window.
    void ShowGrid() {
        viewer.EI->show();
        viewer.Command1->show();
        viewer.Command2->show();
        surface.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&surface));
    }

    // Tab from the grid until the focus is on the button, as a user would.
    void TabFromGridTo(QPushButton* button) {
        viewer.EI->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(viewer.EI->hasFocus());
        for (int tabs = 0; tabs < 3 && !button->hasFocus(); ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_TRUE(button->hasFocus()) << button->text().toStdString();
    }

    void PressBySpace(QPushButton* button) {
        TabFromGridTo(button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }

    // The viewer's rows of the control table, built as the main window builds
    // them once its first frame is out.
    static Controls ViewerControls(QWidget& surface) {
        Controls controls;
        controls.Build(&surface, Built::AfterFirstFrame, &TableViewer::CreateControl);
        return controls;
    }

    QWidget surface;
    Controls controls = ViewerControls(surface);
    TableViewer viewer{controls, &surface};
};

// Runs everything the last action left to the event loop, timers included,
// until a pass of the loop finds nothing to do.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 100 && dispatcher->processEvents(QEventLoop::AllEvents); ++pass) {
    }
}

// Counts the paint events a widget receives while it lives.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget* watched) : watched_(watched) { watched->installEventFilter(this); }
    ~PaintCount() override { watched_->removeEventFilter(this); }
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;

    int Paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    QWidget* const watched_;
};

TEST_F(Viewer, StartsHiddenAndEmptyWithBothButtonsEnabled) {
    for (const QWidget* w :
         {static_cast<const QWidget*>(viewer.Label1), static_cast<const QWidget*>(viewer.EI),
          static_cast<const QWidget*>(viewer.Command1),
          static_cast<const QWidget*>(viewer.Command2),
          static_cast<const QWidget*>(viewer.Image1)}) {
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
    for (const QLabel* letter : viewer.Label2) {
        EXPECT_TRUE(letter->isHidden());
    }
    EXPECT_TRUE(viewer.Command1->isEnabled());
    EXPECT_TRUE(viewer.Command2->isEnabled());
    // The stamping table's extent, so the first load finds every cell it replaces.
    EXPECT_EQ(viewer.EI->rowCount(), 28);
    EXPECT_EQ(viewer.EI->columnCount(), 8);
    for (int r = 0; r < viewer.EI->rowCount(); ++r) {
        for (int c = 0; c < viewer.EI->columnCount(); ++c) {
            EXPECT_EQ(viewer.EI->item(r, c), nullptr);
        }
    }
}

// The two actions show the title; every other control keeps its visibility.
TEST_F(Viewer, ActionsShowTheTitleAndNothingElse) {
    for (void (TableViewer::*show)() :
         {&TableViewer::ShowWireTable, &TableViewer::ShowStampingTable}) {
        viewer.Label1->hide();
        (viewer.*show)();
        EXPECT_FALSE(viewer.Label1->isHidden());
        EXPECT_TRUE(viewer.EI->isHidden());
        EXPECT_TRUE(viewer.Command1->isHidden());
        EXPECT_TRUE(viewer.Command2->isHidden());
        EXPECT_TRUE(viewer.Image1->isHidden());
        for (const QLabel* letter : viewer.Label2) {
            EXPECT_TRUE(letter->isHidden());
        }
    }
}

// A sequence of presses: 'W' is ">>" (the wire table), 'S' is "<<" (the
// stamping table). An enabled button is pressed from the keyboard; a disabled
// one only by the page flow in code, as on the ConductorPage of a new design.
class Switching : public Viewer, public ::testing::WithParamInterface<std::string> {};

TEST_P(Switching, EndsWithExactlyTheLastChosenTable) {
    ShowGrid();
    for (const char press : GetParam()) {
        QPushButton* button = press == 'W' ? viewer.Command1 : viewer.Command2;
        if (button->isEnabled()) {
            PressBySpace(button);
        } else if (press == 'W') {
            viewer.ShowWireTable();
        } else {
            viewer.ShowStampingTable();
        }
    }
    if (GetParam().back() == 'W') {
        ExpectWireTable(ControlsOf(viewer));
    } else {
        ExpectStampingTable(ControlsOf(viewer));
    }
}

INSTANTIATE_TEST_SUITE_P(AnyOrder, Switching,
                         ::testing::Values("W", "S", "WS", "SW", "WW", "SS", "WSW", "SWS", "WSSW",
                                           "SWWS", "SWSWSWW", "WSWSWSS"),
                         [](const auto& info) { return info.param; });

// A new design enters the ConductorPage with the wire table still loaded and
// scrolled away: it is loaded afresh, from its top-left corner.
TEST_F(Viewer, WireTableLoadedAgainOpensAtItsTop) {
    ShowGrid();
    viewer.ShowStampingTable();
    viewer.ShowWireTable();
    viewer.EI->setFocus();
    QTest::keyClick(viewer.EI, Qt::Key_End, Qt::ControlModifier);
    ASSERT_GT(viewer.EI->verticalScrollBar()->value(), 0);

    viewer.ShowWireTable();

    ExpectWireTable(ControlsOf(viewer));
    EXPECT_EQ(viewer.EI->verticalScrollBar()->value(), 0);
    EXPECT_EQ(viewer.EI->horizontalScrollBar()->value(), 0);
}

TEST_F(Viewer, TabFromTheGridReachesTheEnabledButtonAndSpaceSwitches) {
    ShowGrid();
    viewer.ShowWireTable();

    // ">>" is disabled, so Tab passes over it to "<<".
    TabFromGridTo(viewer.Command2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ExpectStampingTable(ControlsOf(viewer));
    // The focus returns to the grid, to read the table just loaded.
    EXPECT_TRUE(viewer.EI->hasFocus());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(viewer.Command1->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ExpectWireTable(ControlsOf(viewer));
    EXPECT_TRUE(viewer.EI->hasFocus());
}

// The buttons are inside the grid's rectangle and beneath it: a click there
// lands on the grid and switches nothing.
TEST_F(Viewer, GridCoversTheSwitchButtons) {
    ShowGrid();
    viewer.ShowWireTable();
    for (const QPushButton* button : {viewer.Command1, viewer.Command2}) {
        EXPECT_TRUE(viewer.EI->geometry().contains(button->geometry()));
        const QWidget* hit = surface.childAt(button->geometry().center());
        EXPECT_TRUE(hit == viewer.EI || viewer.EI->isAncestorOf(hit))
            << button->text().toStdString();
    }
    QTest::mouseClick(surface.windowHandle(), Qt::LeftButton, {},
                      viewer.Command2->geometry().center());
    ExpectWireTable(ControlsOf(viewer));
}

TEST_F(Viewer, CellsCannotBeEdited) {
    ShowGrid();
    viewer.ShowWireTable();
    QTableWidgetItem* cell = viewer.EI->item(0, 0);
    const QPoint centre = viewer.EI->visualItemRect(cell).center();
    QTest::mouseDClick(viewer.EI->viewport(), Qt::LeftButton, {}, centre);
    QTest::keyClick(viewer.EI, Qt::Key_F2);
    QTest::keyClicks(viewer.EI, "9");
    QTest::keyClick(viewer.EI, Qt::Key_Return);

    EXPECT_EQ(cell->text(), "0.050");
    const QLineEdit* editor = viewer.EI->findChild<QLineEdit*>();
    EXPECT_TRUE(editor == nullptr || !editor->isVisible());
    ExpectWireTable(ControlsOf(viewer));
}

// Both tables are larger than the grid: the keyboard reaches the last cell,
// which then stands wholly in view.
TEST_F(Viewer, ScrollsToTheLastRowAndColumn) {
    ShowGrid();
    for (void (TableViewer::*show)() :
         {&TableViewer::ShowWireTable, &TableViewer::ShowStampingTable}) {
        (viewer.*show)();
        EXPECT_EQ(viewer.EI->verticalScrollBar()->value(), 0);
        EXPECT_EQ(viewer.EI->horizontalScrollBar()->value(), 0);
        viewer.EI->setFocus();
        QTest::keyClick(viewer.EI, Qt::Key_End, Qt::ControlModifier);
        const QModelIndex last = viewer.EI->currentIndex();
        EXPECT_EQ(last.row(), viewer.EI->rowCount() - 1);
        EXPECT_EQ(last.column(), viewer.EI->columnCount() - 1);
        EXPECT_GT(viewer.EI->verticalScrollBar()->value(), 0);
        EXPECT_GT(viewer.EI->horizontalScrollBar()->value(), 0);
        EXPECT_TRUE(viewer.EI->viewport()->rect().contains(viewer.EI->visualRect(last)));
    }
}

// The designer waits for the grid to be painted after a switch: once, with the
// new table laid out in full, not once more for each part of the layout Qt
// defers (the new column widths, the scroll bars' ranges).
TEST_F(Viewer, ASwitchPaintsTheGridOnce) {
    ShowGrid();
    viewer.ShowWireTable();
    Settle();
    for (QPushButton* button : {viewer.Command2, viewer.Command1, viewer.Command2}) {
        TabFromGridTo(button);
        Settle();
        PaintCount paints(viewer.EI->viewport());
        QTest::keyClick(button, Qt::Key_Space);
        Settle();
        EXPECT_EQ(paints.Paints, 1) << button->text().toStdString();
    }
}

// The grid draws each cell from a text laid out once; what it draws must be
// exactly what Qt's own delegate draws: the texts at their places, and the
// focus frame of the current cell, at the top-left corner and at the far end
// of each table.
TEST_F(Viewer, CellsLookExactlyAsQtsOwnDelegateDrawsThem) {
    ShowGrid();
    const auto grabWith = [this](QAbstractItemDelegate* delegate) {
        QAbstractItemDelegate* own = viewer.EI->itemDelegate();
        if (delegate != nullptr) {
            viewer.EI->setItemDelegate(delegate);
        }
        const QImage picture = viewer.EI->viewport()->grab().toImage();
        viewer.EI->setItemDelegate(own);
        return picture;
    };
    QStyledItemDelegate qtsOwn;
    for (void (TableViewer::*show)() :
         {&TableViewer::ShowWireTable, &TableViewer::ShowStampingTable}) {
        (viewer.*show)();
        struct View {
            const char* what;
            bool focused;
            bool atEnd;
        };
        for (const View view :
             {View{.what = "unfocused", .focused = false, .atEnd = false},
              View{.what = "focused", .focused = true, .atEnd = false},
              View{.what = "scrolled to the last cell", .focused = true, .atEnd = true}}) {
            if (view.focused) {
                viewer.EI->setFocus(Qt::TabFocusReason);
            } else {
                viewer.EI->clearFocus();
            }
            ASSERT_EQ(viewer.EI->hasFocus(), view.focused);
            if (view.atEnd) {
                QTest::keyClick(viewer.EI, Qt::Key_End, Qt::ControlModifier);
            }
            Settle();
            const QImage drawn = grabWith(nullptr);
            EXPECT_EQ(drawn, grabWith(&qtsOwn))
                << viewer.Label1->text().toStdString() << ", " << view.what;
        }
    }
}

TEST_F(Viewer, TitleIsAnUnderlinedSerifFace) {
    const QFont font = viewer.Label1->font();
    EXPECT_TRUE(font.underline());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
    // The family resolved may carry its foundry: "C059 [UKWN]".
    const QString face = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
    EXPECT_TRUE(
        QStringList({"PosterBodoni BT", "C059", "URW Bookman", "DejaVu Serif", "Liberation Serif"})
            .contains(face))
        << face.toStdString();
}

// The letters stand over the sketch beside the dimensions they name, in
// front of it, blue and bold.
TEST_F(Viewer, LettersStandOverTheSketchAtTheirPlaces) {
    struct Place {
        const char* letter;
        int x;
        int y;
    };
    // Top-left corners on the sketch, in its pixels.
    constexpr Place places[] = {
        {.letter = "A", .x = 115, .y = 125}, {.letter = "B", .x = 115, .y = 200},
        {.letter = "C", .x = 67, .y = 111},  {.letter = "D", .x = 32, .y = 126},
        {.letter = "E", .x = 115, .y = 43},  {.letter = "E", .x = 162, .y = 176},
        {.letter = "D", .x = 199, .y = 126}};
    viewer.Image1->show();
    for (QLabel* letter : viewer.Label2) {
        letter->show();
    }
    surface.show();
    EXPECT_EQ(viewer.Image1->geometry(), QRect(8, 24, 243, 245));
    for (std::size_t i = 0; i < viewer.Label2.size(); ++i) {
        const QLabel* letter = viewer.Label2[i];
        SCOPED_TRACE(testing::Message() << "Label2(" << i << ")");
        EXPECT_EQ(letter->text(), places[i].letter);
        const QPoint onSketch = letter->pos() - viewer.Image1->pos();
        EXPECT_NEAR(onSketch.x(), places[i].x, 1);
        EXPECT_NEAR(onSketch.y(), places[i].y, 1);
        EXPECT_EQ(letter->size(), QSize(25, 25));
        EXPECT_EQ(letter->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_TRUE(letter->font().bold());
        EXPECT_DOUBLE_EQ(letter->font().pointSizeF(), 12);
        EXPECT_EQ(surface.childAt(letter->geometry().center()), letter);
    }
}

} // namespace
} // namespace halvory
