// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/design_stages.h"
#include "report/design_report.h"
#include "report/save_design_report.h"
#include "report/status_texts.h"
#include "support/window_driver.h"
#include "ui/main_window/pages.h"
#include "ui/main_window/status_bar.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The look of every page, run once at 96 dpi and once at QT_SCALE_FACTOR=2:
// every caption and status text whole, the grid opaque in front of the
// buttons beneath it, the window at its sizes in logical pixels.

namespace halvory::testing {
namespace {

// Walks the example design on from the page it stands on to the next one.
void WalkOn(WindowDriver& drive, Page page) {
    switch (page) {
    case Page::Rating:
        return;
    case Page::Assumptions:
        drive.WalkTo(Page::Assumptions);
        return;
    case Page::Conductor:
        drive.Click(ControlId::Command11);
        return;
    case Page::Window:
        drive.TypeInto(ControlId::Text9, ExampleDesign::NominalDiameter);
        drive.PressEnter();
        drive.Type(ExampleDesign::CoatedDiameter);
        drive.PressEnter();
        return;
    case Page::Result:
        drive.Type(ExampleDesign::WindowArea);
        drive.PressEnter();
        return;
    }
}

class LookTest : public WindowTest {
protected:
    QLabel* Info() const { return window_.statusBar()->findChild<QLabel*>("info"); }

    // Walks the example design on from the page it stands on.
    void WalkOnTo(Page page) { WalkOn(drive_, page); }
};

// A window's clock standing still at a moment of 2027, so that the clock
// panels, and what they leave for the status text, do not depend on the day
// a test runs.
StatusBar::Clock StandingAt(int month, int day) {
    return [at = QDateTime(QDate(2027, month, day), QTime(23, 59, 59))] {
        return at;
    };
}

// Every minute of the day and every day of the clocks' year in the locale's
// short formats, as the clock panels show them.
QStringList EveryTimeOfTheDay(const QLocale& locale) {
    QStringList times;
    for (int minute = 0; minute < 24 * 60; ++minute) {
        times << locale.toString(QTime(minute / 60, minute % 60), QLocale::ShortFormat);
    }
    return times;
}

QStringList EveryDateOf2027(const QLocale& locale) {
    QStringList dates;
    for (QDate day(2027, 1, 1); day.year() == 2027; day = day.addDays(1)) {
        dates << locale.toString(day, QLocale::ShortFormat);
    }
    return dates;
}

// The widest of the texts in the panel's face.
int WidestIn(const QLabel* panel, const QStringList& texts) {
    const QFontMetrics metrics(panel->font());
    int width = 0;
    for (const QString& text : texts) {
        width = std::max(width, metrics.horizontalAdvance(text));
    }
    return width;
}

struct PageTexts {
    const char* Name;
    Page At;
    std::vector<QString> Texts; // every fixed status text the page can show
};

// A status text the page sets stands whole in the info panel, however narrow
// the window: no "…", no tip needed.
TEST_F(LookTest, EveryFixedStatusTextFitsTheInfoPanelOfItsPage) {
    const std::vector<PageTexts> pages{
        {.Name = "rating",
         .At = Page::Rating,
         .Texts = {status::EnterParameters(), status::VoltagePrompt(), status::CurrentPrompt(),
                   status::FrequencyPrompt(), status::DataInEmptyFields(),
                   status::NotANumber("Voltage"), status::NotANumber("Current"),
                   status::NotANumber("Frequency")}},
        {.Name = "assumptions",
         .At = Page::Assumptions,
         .Texts = {status::ChangeAssumptions(), status::EnterParameters(),
                   status::NotANumber("Turns per volt"), status::NotANumber("Bmax"),
                   status::NotANumber("Stacking factor"), status::NotANumber("Current density"),
                   status::NotANumber("Number of air gaps")}},
        {.Name = "conductor",
         .At = Page::Conductor,
         .Texts = {status::SelectConductor(), status::SelectCoatedDiameter(),
                   status::NominalDiameterRejected(), status::CoatedDiameterRejected(),
                   status::NotANumber("Nominal diameter"), status::NotANumber("Coated diameter")}},
        {.Name = "window",
         .At = Page::Window,
         .Texts = {status::SelectLamination(), status::WindowAreaRejected(),
                   status::NotANumber("Selected window area")}},
        {.Name = "result",
         .At = Page::Result,
         .Texts = {status::DesignComplete(home_.ReportFile())}},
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

// Every failure a stage can word, as the status bar shows it, by the page
// where it is shown: the stages run in page order over extreme values, each
// on what the ones before it stored, and a coated diameter goes on only with
// an accepted nominal one, as on the window.
struct StageFailures {
    std::set<QString> Rating, Assumptions, Conductor, Window;
};

StageFailures EveryStageFailure() {
    static constexpr double Values[] = {0,    -1,    -0.9,  1e-310, 1e-200, 1e-155, 1e-30,
                                        0.5,  0.9,   1,     2,      2.3,    50,     230,
                                        1e20, 1e200, 1e300, 1e303,  1.5e308};
    std::mt19937 random(2024);
    const auto pick = [&] {
        return Values[std::uniform_int_distribution<std::size_t>(0, std::size(Values) - 1)(random)];
    };
    const auto text = [](const StageResult& result) {
        return status::StageFailed(QString::fromStdString(DescribeFailure(*result.Failure)));
    };
    StageFailures found;
    for (int i = 0; i < 400000; ++i) {
        DesignRecord r;
        const StageResult rating = ProposeTurnsPerVolt(r, pick(), pick(), pick());
        if (rating.Failed()) {
            found.Rating.insert(text(rating));
            continue;
        }
        const double turnsPerVolt = i % 4 == 0 ? r.TurnsPerVolt : pick();
        const StageResult sizing =
            SizeCoreAndWinding(r, turnsPerVolt, pick(), pick(), pick(), pick());
        if (sizing.Failed()) {
            found.Assumptions.insert(text(sizing));
            continue;
        }
        const double nominal = i % 2 == 0 ? r.CalculatedDiameter * 1.01 : pick();
        if (!AcceptNominalDiameter(r, nominal).Accepted()) {
            continue;
        }
        const StageResult coated = AcceptCoatedDiameter(r, i % 3 == 0 ? nominal : pick());
        if (coated.Failed()) {
            found.Conductor.insert(text(coated));
        }
        if (!coated.Accepted()) {
            continue;
        }
        const StageResult area = AcceptWindowArea(r, i % 2 == 0 ? r.RequiredWindowArea : pick());
        if (area.Failed()) {
            found.Window.insert(text(area));
        }
    }
    return found;
}

// The reasons the system gives for a report it could not save.
std::vector<QString> SaveFailureReasons() {
    std::vector<QString> reasons{QStringLiteral("Filename refers to a directory")};
    for (const int error : {ENOENT, EACCES, ENOSPC, EIO, EROFS, EDQUOT, ENAMETOOLONG, EPERM}) {
        reasons.push_back(QString::fromLocal8Bit(std::strerror(error)));
    }
    return reasons;
}

// HOME at a folder whose path is as long as asked, while this object lives.
class HomeOfLength {
public:
    explicit HomeOfLength(int length) : earlier_(qgetenv("HOME")) {
        QString path = base_.path() + QStringLiteral("/w");
        // Padded with the widest small letter.
        path += QString(std::max<qsizetype>(0, length - path.size()), QLatin1Char('w'));
        EXPECT_EQ(path.size(), length);
        EXPECT_TRUE(QDir().mkpath(path));
        qputenv("HOME", path.toLocal8Bit());
        path_ = path;
    }
    ~HomeOfLength() { qputenv("HOME", earlier_); }
    HomeOfLength(const HomeOfLength&) = delete;
    HomeOfLength& operator=(const HomeOfLength&) = delete;
    QString Path() const { return path_; }

private:
    QTemporaryDir base_{QStringLiteral("/tmp/look")};
    QByteArray earlier_;
    QString path_;
};

struct MessageLocale {
    const char* Name;
    QLocale Locale;
};

void PrintTo(const MessageLocale& locale, std::ostream* out) {
    *out << locale.Name;
}

// The messages the program words itself: a box without a number, a stage
// that cannot work its result out, a report that cannot be saved. Each is
// read whole in the info panel of the page that shows it, beside the clock
// panels of the locale, with a home folder of 40 characters.
class SelfWordedMessageTest : public ::testing::TestWithParam<MessageLocale> {
protected:
    LocaleScope locale_{GetParam().Locale};
    HomeOfLength home_{40};
    RecordingOpener opener_;
};

TEST_P(SelfWordedMessageTest, EachIsReadWholeInTheInfoPanelOfItsPage) {
    const StageFailures failures = EveryStageFailure();
    // Every kind of failure of each stage was met.
    EXPECT_GE(failures.Rating.size(), 1u);
    EXPECT_GE(failures.Assumptions.size(), 12u);
    EXPECT_GE(failures.Conductor.size(), 4u);
    EXPECT_GE(failures.Window.size(), 7u);

    std::vector<QString> notSaved{status::DesignComplete(ReportPath()),
                                  status::ReportNotWritten(NoHomeForReport())};
    for (const QString& reason : SaveFailureReasons()) {
        notSaved.push_back(status::ReportNotWritten(ReportNotSaved(reason, ReportPath())));
    }

    const auto with = [](std::vector<QString> texts, const std::set<QString>& more) {
        texts.insert(texts.end(), more.begin(), more.end());
        return texts;
    };
    const std::vector<PageTexts> pages{
        {.Name = "rating",
         .At = Page::Rating,
         .Texts = with({status::NotANumber("Voltage"), status::NotANumber("Current"),
                        status::NotANumber("Frequency")},
                       failures.Rating)},
        {.Name = "assumptions",
         .At = Page::Assumptions,
         .Texts =
             with({status::NotANumber("Turns per volt"), status::NotANumber("Bmax"),
                   status::NotANumber("Stacking factor"), status::NotANumber("Current density"),
                   status::NotANumber("Number of air gaps")},
                  failures.Assumptions)},
        {.Name = "conductor",
         .At = Page::Conductor,
         .Texts =
             with({status::NotANumber("Nominal diameter"), status::NotANumber("Coated diameter")},
                  failures.Conductor)},
        {.Name = "window",
         .At = Page::Window,
         .Texts = with(with({status::NotANumber("Selected window area")}, failures.Window),
                       failures.Conductor)},
        {.Name = "result", .At = Page::Result, .Texts = notSaved},
    };

    // The clock panels of a date of the year, whatever the system's clock says.
    ShownWindow shown(opener_, StandingAt(12, 31));
    ASSERT_TRUE(shown.Active);
    QLabel* info = shown.Window.statusBar()->findChild<QLabel*>("info");
    ASSERT_NE(info, nullptr);
    for (const PageTexts& page : pages) {
        if (page.At != Page::Rating) {
            WalkOn(shown.Drive, page.At);
        }
        SCOPED_TRACE(page.Name);
        const int room = info->contentsRect().width();
        int widest = 0;
        for (const QString& text : page.Texts) {
            const int width = info->fontMetrics().horizontalAdvance(text);
            widest = std::max(widest, width);
            EXPECT_LE(width, room) << text.toStdString();
        }
        std::cout << GetParam().Name << ", " << page.Name << " page: " << page.Texts.size()
                  << " messages, the widest " << widest << " of " << room << " pixels" << std::endl;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, SelfWordedMessageTest,
                         ::testing::Values(MessageLocale{.Name = "C", .Locale = QLocale::c()},
                                           MessageLocale{.Name = "de_DE", .Locale = German()}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The clock panels are as wide as the widest time of the day and the widest
// date of the clock's year need, and no wider, on a short date (the 4th of
// January) as on a long one (the 28th of December): one width all year.
TEST_F(LookTest, TimeAndDatePanelsHoldTheirTextsWhole) {
    const QStringList times = EveryTimeOfTheDay(QLocale());
    const QStringList dates = EveryDateOf2027(QLocale());
    std::optional<std::pair<int, int>> widths;
    for (const auto& [month, day] : {std::pair{1, 4}, std::pair{12, 28}}) {
        SCOPED_TRACE("on " + std::to_string(month) + "/" + std::to_string(day));
        ShownWindow shown(opener_, StandingAt(month, day));
        ASSERT_TRUE(shown.Active);
        const QStatusBar* bar = shown.Window.statusBar();
        std::pair<int, int> these;
        for (const auto& [name, texts, width] :
             {std::tuple{"time", times, &these.first}, std::tuple{"date", dates, &these.second}}) {
            const auto* panel = bar->findChild<QLabel*>(name);
            ASSERT_NE(panel, nullptr) << name;
            const int needed = WidestIn(panel, texts);
            *width = panel->contentsRect().width();
            EXPECT_LE(needed, *width) << name;
            EXPECT_LE(*width, needed + 12) << name << " is wider than it needs";
        }
        widths = widths.value_or(these);
        EXPECT_EQ(these, *widths) << "the same widths all year";
    }
}

// Each clock panel keeps one width all year, in every locale Qt knows: as
// wide as the widest time of the day or date of this year in the locale's
// short formats needs, with the same small room beyond it in every locale.
TEST(ClockPanels, FitTheWidestTimeAndDateOfTheYearInEveryLocale) {
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 100);
    std::optional<int> room;
    for (const QLocale& locale : locales) {
        const LocaleScope scope(locale);
        const StatusBar bar(nullptr, StandingAt(12, 31));
        for (const auto& [panel, texts] : {std::pair{bar.Time, EveryTimeOfTheDay(locale)},
                                           std::pair{bar.Date, EveryDateOf2027(locale)}}) {
            const int beyond = panel->contentsRect().width() - WidestIn(panel, texts);
            room = room.value_or(beyond);
            EXPECT_EQ(beyond, *room) << locale.name().toStdString() << ", "
                                     << panel->objectName().toStdString() << " panel";
        }
    }
    EXPECT_GE(room.value_or(0), 1) << "a glyph reaching into the next pixel must not be cut";
}

// A page and the name a failure gives it.
struct NamedPage {
    const char* Name;
    Page At;
};

TEST_F(LookTest, EveryCaptionAndTitleIsWholeOnEveryPage) {
    QWidget* surface = window_.centralWidget();
    for (const auto& [name, page] : {NamedPage{.Name = "rating", .At = Page::Rating},
                                     NamedPage{.Name = "assumptions", .At = Page::Assumptions},
                                     NamedPage{.Name = "conductor", .At = Page::Conductor},
                                     NamedPage{.Name = "window", .At = Page::Window},
                                     NamedPage{.Name = "result", .At = Page::Result}}) {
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
    const std::vector<ControlId> beneath{ControlId::Command1,  ControlId::Command2,
                                         ControlId::Command3,  ControlId::Command4,
                                         ControlId::Command12, ControlId::Command14};
    QWidget* surface = window_.centralWidget();
    for (const auto& [name, page] : {NamedPage{.Name = "conductor", .At = Page::Conductor},
                                     NamedPage{.Name = "window", .At = Page::Window},
                                     NamedPage{.Name = "result", .At = Page::Result}}) {
        if (page == Page::Conductor) {
            drive_.WalkTo(Page::Conductor);
        } else {
            WalkOnTo(page);
        }
        SCOPED_TRACE(name);
        const QWidget* grid = drive_.Control(ControlId::EI);
        ASSERT_NE(grid, nullptr);
        const QPixmap before = surface->grab();
        const qreal ratio = before.devicePixelRatio();
        const QRect area(grid->geometry().topLeft() * ratio, grid->size() * ratio);

        std::vector<ControlId> hidden;
        QStringList hiddenNames;
        for (const ControlId button : beneath) {
            QWidget* control = drive_.Control(button);
            if (control != nullptr && control->isVisible()) {
                control->hide();
                hidden.push_back(button);
                hiddenNames << NameOf(button);
            }
        }
        ASSERT_FALSE(hidden.empty());
        const QImage without = surface->grab().toImage().copy(area);
        for (const ControlId button : hidden) {
            drive_.Control(button)->show();
        }
        EXPECT_EQ(before.toImage().copy(area), without) << hiddenNames.join(' ').toStdString();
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
