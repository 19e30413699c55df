// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"
#include "ui/pages.h"
#include "ui/status_bar.h"
#include "ui/status_texts.h"

#include <QDate>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTime>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// The look of every page, run once at 96 dpi and once at QT_SCALE_FACTOR=2:
// every caption and status text whole, the grid opaque in front of the
// buttons beneath it, the window at its sizes in logical pixels.

namespace halvory::testing {
namespace {

class LookTest : public WindowTest {
protected:
    QLabel* Info() const { return window_.statusBar()->findChild<QLabel*>("info"); }

    // Walks the example design on from the page it stands on.
    void WalkOnTo(Page page) {
        switch (page) {
        case Page::Rating:
            return;
        case Page::Assumptions:
            drive_.WalkTo(Page::Assumptions);
            return;
        case Page::Conductor:
            drive_.Click("Command11");
            return;
        case Page::Window:
            drive_.TypeInto("Text9", ExampleDesign::NominalDiameter);
            drive_.PressEnter();
            drive_.Type(ExampleDesign::CoatedDiameter);
            drive_.PressEnter();
            return;
        case Page::Result:
            drive_.Type(ExampleDesign::WindowArea);
            drive_.PressEnter();
            return;
        }
    }
};

struct PageTexts {
    const char* Name;
    Page At;
    std::vector<QString> Texts; // every fixed status text the page can show
};

// A status text the page sets stands whole in the info panel, however narrow
// the window: no "…", no tip needed.
TEST_F(LookTest, EveryFixedStatusTextFitsTheInfoPanelOfItsPage) {
    const std::vector<PageTexts> pages{
        {"rating",
         Page::Rating,
         {status::EnterParameters(), status::VoltagePrompt(), status::CurrentPrompt(),
          status::FrequencyPrompt(), status::DataInEmptyFields(), status::NotANumber("Voltage"),
          status::NotANumber("Current"), status::NotANumber("Frequency")}},
        {"assumptions",
         Page::Assumptions,
         {status::ChangeAssumptions(), status::EnterParameters(),
          status::NotANumber("Turns per volt"), status::NotANumber("Bmax"),
          status::NotANumber("Stacking factor"), status::NotANumber("Current density"),
          status::NotANumber("Number of air gaps")}},
        {"conductor",
         Page::Conductor,
         {status::SelectConductor(), status::SelectCoatedDiameter(),
          status::NominalDiameterRejected(), status::CoatedDiameterRejected(),
          status::NotANumber("Nominal diameter"), status::NotANumber("Coated diameter")}},
        {"window",
         Page::Window,
         {status::SelectLamination(), status::WindowAreaRejected(),
          status::NotANumber("Selected window area")}},
        {"result", Page::Result, {status::DesignComplete(home_.ReportFile())}},
    };
    QLabel* info = Info();
    ASSERT_NE(info, nullptr);
    for (const PageTexts& page : pages) {
        WalkOnTo(page.At);
        SCOPED_TRACE(page.Name);
        // The text the page came with, as the panel shows it.
        EXPECT_EQ(info->text(), drive_.Status());
        EXPECT_TRUE(info->toolTip().isEmpty());
        const int room = info->contentsRect().width();
        for (const QString& text : page.Texts) {
            EXPECT_LE(info->fontMetrics().horizontalAdvance(text), room) << text.toStdString();
        }
    }
}

// The clock panels are as wide as their texts need and no wider.
TEST_F(LookTest, TimeAndDatePanelsHoldTheirTextsWhole) {
    for (const char* name : {"time", "date"}) {
        const auto* panel = window_.statusBar()->findChild<QLabel*>(name);
        ASSERT_NE(panel, nullptr) << name;
        const int needed = panel->fontMetrics().horizontalAdvance(panel->text());
        EXPECT_LE(needed, panel->contentsRect().width()) << name;
        EXPECT_LE(panel->contentsRect().width(), needed + 12) << name << " is wider than it needs";
    }
}

// Each clock panel keeps one width all year, in every locale Qt knows: as
// wide as the widest time of the day or date of this year in the locale's
// short formats needs, with the same small room beyond it in every locale.
TEST(ClockPanels, FitTheWidestTimeAndDateOfTheYearInEveryLocale) {
    const auto widest = [](const QLabel* panel, const QStringList& texts) {
        const QFontMetrics metrics(panel->font());
        int width = 0;
        for (const QString& text : texts) {
            width = std::max(width, metrics.horizontalAdvance(text));
        }
        return width;
    };
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 100);
    std::optional<int> room;
    for (const QLocale& locale : locales) {
        const LocaleScope scope(locale);
        const StatusBar bar;
        QStringList times;
        for (int minute = 0; minute < 24 * 60; ++minute) {
            times << locale.toString(QTime(minute / 60, minute % 60), QLocale::ShortFormat);
        }
        QStringList dates;
        const QDate first(QDate::currentDate().year(), 1, 1);
        for (QDate day = first; day.year() == first.year(); day = day.addDays(1)) {
            dates << locale.toString(day, QLocale::ShortFormat);
        }
        for (const auto& [panel, texts] :
             {std::pair{bar.Time, times}, std::pair{bar.Date, dates}}) {
            const int beyond = panel->contentsRect().width() - widest(panel, texts);
            room = room.value_or(beyond);
            EXPECT_EQ(beyond, *room) << locale.name().toStdString() << ", "
                                     << panel->objectName().toStdString() << " panel";
        }
    }
    EXPECT_GE(room.value_or(0), 1) << "a glyph reaching into the next pixel must not be cut";
}

TEST_F(LookTest, EveryCaptionAndTitleIsWholeOnEveryPage) {
    QWidget* surface = window_.centralWidget();
    for (const auto& [name, page] : {std::pair{"rating", Page::Rating},
                                     {"assumptions", Page::Assumptions},
                                     {"conductor", Page::Conductor},
                                     {"window", Page::Window},
                                     {"result", Page::Result}}) {
        WalkOnTo(page);
        for (const QLabel* label : surface->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) {
                continue;
            }
            SCOPED_TRACE(std::string(name) + " " + label->objectName().toStdString());
            const QFontMetrics metrics(label->font());
            const int textWidth = metrics.horizontalAdvance(label->text());
            EXPECT_GE(label->width(), textWidth);
            EXPECT_GE(label->height(), metrics.height());
            EXPECT_LE(label->x() + textWidth, surface->width());
        }
    }
}

// Where buttons lie beneath the grid, the grid hides them to the last device
// pixel: its picture is the same with the buttons hidden.
TEST_F(LookTest, NothingBeneathTheGridShowsThroughIt) {
    const QStringList beneath{"Command1", "Command2",  "Command3",
                              "Command4", "Command12", "Command14"};
    QWidget* surface = window_.centralWidget();
    for (const auto& [name, page] : {std::pair{"conductor", Page::Conductor},
                                     {"window", Page::Window},
                                     {"result", Page::Result}}) {
        if (page == Page::Conductor) {
            drive_.WalkTo(Page::Conductor);
        } else {
            WalkOnTo(page);
        }
        SCOPED_TRACE(name);
        const QWidget* grid = drive_.Control("EI");
        ASSERT_NE(grid, nullptr);
        const QPixmap before = surface->grab();
        const qreal ratio = before.devicePixelRatio();
        const QRect area(grid->geometry().topLeft() * ratio, grid->size() * ratio);

        QStringList hidden;
        for (const QString& button : beneath) {
            QWidget* control = drive_.Control(button);
            if (control != nullptr && control->isVisible()) {
                control->hide();
                hidden << button;
            }
        }
        ASSERT_FALSE(hidden.isEmpty());
        const QImage without = surface->grab().toImage().copy(area);
        for (const QString& button : hidden) {
            drive_.Control(button)->show();
        }
        EXPECT_EQ(before.toImage().copy(area), without) << hidden.join(' ').toStdString();
    }
}

// Both sizes of the window are the design's own in logical pixels at any
// scale: the client area at start, the outer size from the conductor page on.
TEST_F(LookTest, WindowHasItsSizesInLogicalPixels) {
    EXPECT_EQ(window_.size(), StartClientSize);
    drive_.WalkTo(Page::Conductor);
    EXPECT_EQ(window_.frameGeometry().size(), TablesOuterSize);
}

} // namespace
} // namespace halvory::testing
