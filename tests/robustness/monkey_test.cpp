// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/design_report.h"
#include "report/number_text.h"
#include "robustness/window_invariants.h"
#include "support/window_driver.h"
#include "ui/sheet/sheet_window.h"
#include "ui/windows/disclaimer_window.h"
#include "ui/windows/help_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <random>

// A monkey in front of the real window: a seeded random mix of typing (digits,
// letters, signs, separators, very long texts), Enter, Tab, access keys, F1,
// clicks at random places and on every control, and double-clicks there and
// on the buttons, with now and then the step a designer would take, so that
// every page is reached again and again. After every event the window must
// show the controls of the page it is on, a status text the program can show,
// and any report on disk must be the report of the design as it was when it
// was saved.
//
// HALVORY_MONKEY_SEED replays a run (the seed is printed at the start and in
// a failure); HALVORY_MONKEY_EVENTS sets the number of actions per locale.

namespace halvory::robustness {
namespace {

using testing::NameOf;

constexpr int DefaultActions = 12000;

std::uint64_t EnvNumber(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtoull(text, nullptr, 10) : otherwise;
}

// Who wrote each entry box's text last: the user, whose last edit the box
// still holds, or the program (a proposal, a result, a box emptied).
class BoxAuthors {
public:
    explicit BoxAuthors(const MainWindow& window) {
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
            QObject::connect(box, &QLineEdit::textEdited, &context_,
                             [this, box](const QString& text) { typed_[box] = text; });
        }
    }

    bool TypedByUser(const QLineEdit* box) const {
        const auto typed = typed_.find(box);
        return typed != typed_.end() && typed->second == box->text();
    }

private:
    QObject context_; // ends the connections with the monkey
    std::map<const QLineEdit*, QString> typed_;
};

class Monkey {
public:
    Monkey(MainWindow& window, RecordingOpener& opener, std::uint64_t seed)
        : window_(&window), opener_(opener), drive_(std::in_place, window), authors_(window),
          random_(seed) {}

    // One random action of a user; returns what it was, for the replay log.
    QString Act();

    // Everything that must hold after any event; false with the reason.
    bool Holds(QString& why);

    int Events() const { return events_; }
    int Checks() const { return checks_; }
    int Saves() const { return saves_; }
    int HelpOpened() const { return helpOpened_; }
    int SheetOpened() const { return sheetOpened_; }
    int DeadEnds() const { return deadEnds_; }
    const std::map<Page, int>& Visits() const { return visits_; }

private:
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    double Between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    QWidget* FocusTarget() const;
    QString RandomText(int length);
    QString Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString Type(const QString& text);
    QString Paste(const QString& text);
    QString ClickAnywhere(bool twice);
    QString ClickAControl();
    QString DoubleClickAButton();
    QString DesignerStep();
    QString TypeNumber(ControlId box, double value);
    double Shown(ControlId label) const;
    void CloseHelp();
    void CloseSheet();
    void BackToMainWindow(const char* from);

    MainWindow* window_;
    RecordingOpener& opener_;
    std::optional<WindowDriver> drive_;
    BoxAuthors authors_;
    std::mt19937_64 random_;
    Page page_ = Page::Rating;
    bool helpAreaGone_ = false;
    qsizetype opened_ = 0;
    std::optional<QByteArray> report_;
    int events_ = 0;
    int checks_ = 0;
    int saves_ = 0;
    int helpOpened_ = 0;
    int sheetOpened_ = 0;
    int deadEnds_ = 0;
    std::map<Page, int> visits_;
};

QWidget* Monkey::FocusTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && window_->isAncestorOf(focus) ? focus : window_;
}

QString Monkey::RandomText(int length) {
    static const QString digits = QStringLiteral("0123456789");
    static const QString marks = QStringLiteral(".,-+eE ' ");
    static const QString letters = QStringLiteral("abcxyzAINnfQ");
    QString text;
    for (int i = 0; i < length; ++i) {
        const int kind = Pick(10);
        const QString& from = kind < 6 ? digits : kind < 9 ? marks : letters;
        text += from[Pick(static_cast<int>(from.size()))];
    }
    return text;
}

QString Monkey::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(FocusTarget(), key, modifiers);
    ++events_;
    return QStringLiteral("key %1 mod %2").arg(key, 0, 16).arg(modifiers.toInt(), 0, 16);
}

QString Monkey::Type(const QString& text) {
    QTest::keyClicks(FocusTarget(), text);
    events_ += static_cast<int>(text.size());
    return QStringLiteral("type \"%1\"").arg(text.left(40));
}

QString Monkey::Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    Key(Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste %1 characters").arg(text.size());
}

QString Monkey::ClickAnywhere(bool twice) {
    const QPoint at(Pick(window_->width()), Pick(window_->height()));
    // Each half of a double-click lands on whatever lies there by then: the
    // first click may have changed the page.
    const auto under = [&] {
        QWidget* target = window_->childAt(at);
        return target != nullptr ? target : window_;
    };
    QWidget* first = under();
    QString done =
        QStringLiteral("click at %1,%2 on %3").arg(at.x()).arg(at.y()).arg(first->objectName());
    if (!twice) {
        QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->mapFrom(window_, at));
        ++events_;
        return done;
    }
    // Through the window, as the window system sends a double-click: both
    // halves at once by the clock Qt tells double-clicks by.
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    events_ += 2;
    return done + QStringLiteral(", again on ") + under()->objectName();
}

// A click where a user can click: on a shown control that nothing covers.
QString Monkey::ClickAControl() {
    QList<QWidget*> clickable;
    for (QWidget* control :
         window_->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->objectName().isEmpty() && drive_->UserCanClick(control)) {
            clickable << control;
        }
    }
    if (clickable.isEmpty()) {
        return QStringLiteral("no control to click");
    }
    QWidget* control = clickable[Pick(static_cast<int>(clickable.size()))];
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    ++events_;
    return QStringLiteral("click %1").arg(control->objectName());
}

// A double-click on a button a user can click, as the window system sends
// it. It takes one step: ">>>" shows the next page and goes no further, and
// "<<<" leaves the rating as it was, though the next page's buttons lie where
// the second half lands.
QString Monkey::DoubleClickAButton() {
    QList<QPushButton*> clickable;
    for (QPushButton* button : window_->centralWidget()->findChildren<QPushButton*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (drive_->UserCanClick(button) && button->isEnabled()) {
            clickable << button;
        }
    }
    if (clickable.isEmpty()) {
        return QStringLiteral("no button to double-click");
    }
    QPushButton* button = clickable[Pick(static_cast<int>(clickable.size()))];
    const QString name = button->objectName();
    QStringList rating;
    for (const ControlId box : {ControlId::Text1, ControlId::Text2, ControlId::Text3}) {
        rating << drive_->Box(box)->text();
    }
    const Page before = page_;
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       button->mapTo(window_, button->rect().center()));
    events_ += 2;
    const Page after = window_->CurrentPage();
    if ((name == NameOf(ControlId::Command5) || name == NameOf(ControlId::Command11)) &&
        static_cast<int>(after) > static_cast<int>(before) + 1) {
        ADD_FAILURE() << "a double-click on " << name.toStdString() << " of the "
                      << PageName(before) << " went on to the " << PageName(after);
    }
    if (name == NameOf(ControlId::Command10)) {
        QStringList now;
        for (const ControlId box : {ControlId::Text1, ControlId::Text2, ControlId::Text3}) {
            now << drive_->Box(box)->text();
        }
        if (now != rating) {
            ADD_FAILURE() << "a double-click on <<< emptied the rating";
        }
    }
    return QStringLiteral("double-click %1").arg(name);
}

double Monkey::Shown(ControlId label) const {
    const QLabel* shown = drive_->Label(label);
    return TextToNumber(shown->text()).value_or(1);
}

QString Monkey::TypeNumber(ControlId box, double value) {
    const QString name = NameOf(box);
    if (!drive_->UserCanClick(drive_->Box(box))) {
        return QStringLiteral("%1 out of reach").arg(name);
    }
    drive_->TypeInto(box, NumberToText(value));
    drive_->PressEnter();
    events_ += 4;
    return QStringLiteral("%1 %2, Enter").arg(name, NumberToText(value));
}

// What a designer would do next on the page shown, with values around the
// right ones, so that the monkey keeps reaching the later pages.
QString Monkey::DesignerStep() {
    switch (page_) {
    case Page::Rating: {
        static constexpr std::array<double, 6> volts{230, 110, 12, 415, 24, 1000};
        static constexpr std::array<double, 5> amps{1, 0.5, 2, 10, 0.1};
        static constexpr std::array<double, 3> hertz{50, 60, 400};
        drive_->TypeInto(ControlId::Text1, NumberToText(volts[Pick(volts.size())]));
        drive_->TypeInto(ControlId::Text2, NumberToText(amps[Pick(amps.size())]));
        drive_->TypeInto(ControlId::Text3, NumberToText(hertz[Pick(hertz.size())]));
        drive_->Click(ControlId::Command5);
        events_ += 13;
        return QStringLiteral("designer: rating and >>>");
    }
    case Page::Assumptions: {
        if (Chance(0.3)) {
            drive_->Click(ControlId::Command10);
            ++events_;
            return QStringLiteral("designer: <<<");
        }
        // Boxes the monkey typed garbage into get a sound value again; what
        // the program proposed stays as it is, so that ">>>" reads it.
        struct Sound {
            ControlId Box;
            double Value;
        };
        const std::array<Sound, 5> sound{{{.Box = ControlId::Text4, .Value = 4},
                                          {.Box = ControlId::Text5, .Value = Between(0.8, 1.4)},
                                          {.Box = ControlId::Text6, .Value = 2.3},
                                          {.Box = ControlId::Text8, .Value = 0.9},
                                          {.Box = ControlId::Text11, .Value = 2}}};
        for (const auto& [box, value] : sound) {
            if (authors_.TypedByUser(drive_->Box(box)) && !TextToNumber(drive_->Box(box)->text()) &&
                drive_->UserCanClick(drive_->Box(box))) {
                drive_->TypeInto(box, NumberToText(value));
                events_ += 4;
            }
        }
        drive_->Click(ControlId::Command11);
        ++events_;
        return QStringLiteral("designer: >>>");
    }
    case Page::Conductor: {
        // A design without current needs a diameter of 0, which any wire passes.
        const double required = Shown(ControlId::Label15);
        const double nominal = (required > 0 ? required : 0.5) * Between(0.95, 1.3);
        QString done = TypeNumber(ControlId::Text9, nominal);
        if (page_ == Page::Conductor) {
            done +=
                QStringLiteral("; ") + TypeNumber(ControlId::Text10, nominal * Between(0.98, 1.2));
        }
        return QStringLiteral("designer: ") + done;
    }
    case Page::Window:
        // A design that no window area can finish (no air gaps, no flux
        // density, no voltage) offers "&New" as its way out.
        if (drive_->Shown(ControlId::Command13) && Chance(0.5)) {
            drive_->Click(ControlId::Command13);
            ++events_;
            ++deadEnds_;
            return QStringLiteral("designer: &New out of a design that cannot be finished");
        }
        return QStringLiteral("designer: ") +
               TypeNumber(ControlId::Text7, Shown(ControlId::Label15) * Between(0.95, 1.5));
    case Page::Result:
        if (Chance(0.5)) {
            drive_->Click(ControlId::Command13);
            ++events_;
            return QStringLiteral("designer: &New");
        }
        drive_->PressAlt(Qt::Key_S);
        ++events_;
        return QStringLiteral("designer: Alt+S");
    }
    return {};
}

QString Monkey::Act() {
    static constexpr std::array<Qt::Key, 12> editing{
        Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,     Qt::Key_Right,
        Qt::Key_Home,      Qt::Key_End,    Qt::Key_Space,    Qt::Key_Escape,
        Qt::Key_Up,        Qt::Key_Down,   Qt::Key_PageDown, Qt::Key_Insert};
    static constexpr std::array<Qt::Key, 4> accessKeys{Qt::Key_C, Qt::Key_N, Qt::Key_S, Qt::Key_X};
    const int roll = Pick(1000);
    QString done;
    if (roll < 220) {
        if (Chance(0.3)) {
            Key(Qt::Key_A, Qt::ControlModifier);
        }
        done = Type(RandomText(1 + Pick(Chance(0.1) ? 200 : 8)));
    } else if (roll < 235) {
        // Far longer than any number, with line breaks now and then.
        QString text = RandomText(1000 + Pick(20000));
        if (Chance(0.5)) {
            text.insert(Pick(static_cast<int>(text.size())), QStringLiteral("\n7\r\n"));
        }
        done = Paste(text);
    } else if (roll < 380) {
        done = Key(Chance(0.8) ? Qt::Key_Return : Qt::Key_Enter,
                   Chance(0.2) ? Qt::KeypadModifier : Qt::NoModifier);
    } else if (roll < 460) {
        done = Chance(0.7) ? Key(Qt::Key_Tab) : Key(Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (roll < 485) {
        // An access key animates its button's press, which lands a tenth of a
        // second later, amid whatever the monkey does next.
        const Qt::Key letter = accessKeys[Pick(accessKeys.size())];
        Key(letter, Qt::AltModifier);
        done = QStringLiteral("Alt+%1").arg(QChar(letter));
    } else if (roll < 500) {
        done = Key(Qt::Key_F1);
    } else if (roll < 640) {
        done = ClickAnywhere(false);
    } else if (roll < 655) {
        done = ClickAnywhere(true);
    } else if (roll < 675) {
        done = DoubleClickAButton();
    } else if (roll < 800) {
        done = ClickAControl();
    } else if (roll < 880) {
        done = Key(editing[Pick(editing.size())], Chance(0.2) ? Qt::ShiftModifier : Qt::NoModifier);
    } else {
        done = DesignerStep();
    }
    QCoreApplication::processEvents();
    CloseHelp();
    CloseSheet();
    return done;
}

// F1, a double-click on the bare surface and the help area open the help
// window; the monkey closes it again and comes back to the main window, so
// that help windows never pile up and the keys keep going to the main window.
void Monkey::CloseHelp() {
    if (!window_->Help().isVisible()) {
        return;
    }
    ++helpOpened_;
    window_->Help().close();
    BackToMainWindow("the help");
}

// Alt+B or a click on "&Build sheet" opens the build sheet; it is closed
// again the same way.
void Monkey::CloseSheet() {
    if (window_->Sheet() == nullptr || !window_->Sheet()->isVisible()) {
        return;
    }
    ++sheetOpened_;
    window_->Sheet()->close();
    BackToMainWindow("the build sheet");
}

void Monkey::BackToMainWindow(const char* from) {
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_, 2000)) {
        ADD_FAILURE() << "the main window did not become active again after " << from;
    }
}

bool Monkey::Holds(QString& why) {
    ++checks_;
    if (!window_->isVisible() || window_->Disclaimer().isVisible()) {
        why = QStringLiteral("the main window was closed");
        return false;
    }
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        if (top != window_ && top->isVisible() && type != Qt::ToolTip) {
            why = QStringLiteral("another window is open: ") + top->objectName();
            return false;
        }
    }
    // Every press the monkey made is released again by the end of its action.
    for (const QPushButton* button : window_->findChildren<QPushButton*>()) {
        if (button->isDown()) {
            why = button->objectName() + QStringLiteral(" is left pressed");
            return false;
        }
    }
    page_ = window_->CurrentPage();
    if (!ShowsItsPage(*window_, helpAreaGone_, why)) {
        return false;
    }
    ++visits_[page_];
    helpAreaGone_ = helpAreaGone_ || page_ == Page::Conductor;
    if (!ShowsItsRecord(*window_, page_, why)) {
        return false;
    }
    // A box the program filled holds a number as the designer's locale
    // writes it, or nothing: what it proposed, ">>>" must read back.
    for (const QLineEdit* box : window_->findChildren<const QLineEdit*>()) {
        const QString text = box->text();
        if (!authors_.TypedByUser(box) && !text.isEmpty() && !TextToNumber(text)) {
            why = QStringLiteral("the program filled %1 with \"%2\", which is no number here")
                      .arg(box->objectName(), text.left(40));
            return false;
        }
    }
    const QString status = window_->StatusText();
    if (!IsProgramStatusText(status)) {
        why = QStringLiteral("a status text the program cannot show: \"%1\"").arg(status.left(200));
        return false;
    }

    const std::optional<QByteArray> onDisk = FileBytes(ReportPath());
    if (opener_.Opened.size() != opened_) {
        // Saved by this event: the report of the record now, which the event
        // left as the save found it, and that of a finished design.
        saves_ += static_cast<int>(opener_.Opened.size() - opened_);
        opened_ = opener_.Opened.size();
        if (onDisk != DesignReportText(window_->Record())) {
            why = QStringLiteral("the saved report is not the report of the design");
            return false;
        }
        if (!IsFinishedDesign(window_->Record(), why)) {
            why = QStringLiteral("a report was saved of an unfinished design: ") + why;
            return false;
        }
        report_ = onDisk;
    } else if (onDisk != report_) {
        why = QStringLiteral("the report on disk changed without a save");
        return false;
    }
    return true;
}

struct MonkeyRun {
    const char* Name;
    QLocale Locale;
};

void PrintTo(const MonkeyRun& run, std::ostream* out) {
    *out << run.Name;
}

class MonkeyTest : public ::testing::TestWithParam<MonkeyRun> {
protected:
    LocaleScope locale_{GetParam().Locale};
    TemporaryHome home_;
    RecordingOpener opener_;
};

TEST_P(MonkeyTest, EveryEventLeavesOnePageATrueStatusAndTrueReports) {
    auto window = std::make_unique<MainWindow>(opener_);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    const std::uint64_t seed = EnvNumber("HALVORY_MONKEY_SEED", std::random_device{}());
    const auto actions = static_cast<int>(EnvNumber("HALVORY_MONKEY_EVENTS", DefaultActions));
    std::cout << "monkey seed " << seed << " (HALVORY_MONKEY_SEED=" << seed << " replays it), "
              << actions << " actions, locale " << GetParam().Name << std::endl;

    Monkey monkey(*window, opener_, seed);
    std::deque<QString> lastActions;
    QString why;
    ASSERT_TRUE(monkey.Holds(why)) << "at start: " << why.toStdString();
    for (int i = 0; i < actions; ++i) {
        lastActions.push_back(monkey.Act());
        if (lastActions.size() > 25) {
            lastActions.pop_front();
        }
        if (!monkey.Holds(why) || HasFailure()) {
            std::string log;
            for (const QString& done : lastActions) {
                log += "\n  " + done.toStdString();
            }
            FAIL() << "after action " << i << " of seed " << seed << ": " << why.toStdString()
                   << "\nlast actions:" << log;
        }
    }
    std::cout << "monkey: " << actions << " actions, " << monkey.Events() << " events, "
              << monkey.Checks() << " checks of every invariant, " << monkey.Saves()
              << " reports saved and checked, help opened " << monkey.HelpOpened() << " times, "
              << "the build sheet " << monkey.SheetOpened() << " times, " << monkey.DeadEnds()
              << " designs that could not be finished left by \"&New\"; pages seen after an "
                 "action:";
    for (const auto& [page, count] : monkey.Visits()) {
        std::cout << ' ' << PageName(page) << ' ' << count;
    }
    std::cout << std::endl;
    if (actions >= DefaultActions) {
        EXPECT_EQ(monkey.Visits().size(), 5u) << "the monkey did not reach every page";
        EXPECT_GT(monkey.Saves(), 0) << "the monkey never finished a design";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, MonkeyTest,
    ::testing::Values(
        MonkeyRun{.Name = "en_US", .Locale = QLocale(QLocale::English, QLocale::UnitedStates)},
        MonkeyRun{.Name = "de_DE", .Locale = QLocale(QLocale::German, QLocale::Germany)}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace halvory::robustness
