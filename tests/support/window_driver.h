// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/test_support.h"
#include "ui/controls/controls.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/page.h"

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

class QLabel;
class QLineEdit;
class QPushButton;

// Drives the real main window the way a designer does, with Qt Test's key and
// mouse events on the offscreen platform: typing into a box, Enter, clicks,
// access keys, and the whole example design up to a given page.

namespace halvory {

// A control's id in a test's messages: its object name.
inline std::ostream& operator<<(std::ostream& out, ControlId id) {
    return out << EntryOf(id).Name;
}

} // namespace halvory

namespace halvory::testing {

QStringList Sorted(QStringList names);

// A control's object name, as assistive technology and FocusName() know it.
QString NameOf(ControlId id);
// The object names of controls, in their order.
QStringList NamesOf(std::initializer_list<ControlId> ids);

using halvory::Page;

// The design of 230 V, 1 A and 50 Hz with the proposed assumptions, a conductor
// of 0.75 mm (0.808 mm coated) and a lamination of 725.805 mm^2.
struct ExampleDesign {
    static inline const QString Voltage = QStringLiteral("230");
    static inline const QString Current = QStringLiteral("1");
    static inline const QString Frequency = QStringLiteral("50");
    static inline const QString NominalDiameter = QStringLiteral("0.75");
    static inline const QString CoatedDiameter = QStringLiteral("0.808");
    static inline const QString WindowArea = QStringLiteral("725.805");
};

class WindowDriver {
public:
    explicit WindowDriver(MainWindow& window) : window_(window) {}

    // A control of the window by its id; a test fails when it is not built.
    QWidget* Control(ControlId id) const;
    // The control as the class of widget it is: Get<ControlId::Text9>() is a
    // QLineEdit*.
    template <ControlId Id> WidgetOf<Id>* Get() const {
        return qobject_cast<WidgetOf<Id>*>(Control(Id));
    }
    // A control that a table of cases names, as the widget a test needs; a
    // test fails when it is another kind.
    QLineEdit* Box(ControlId id) const;
    QPushButton* Button(ControlId id) const;
    QLabel* Label(ControlId id) const;
    bool Shown(ControlId id) const;

    // Clicks into the box, leaving its text as it is.
    void ClickInto(ControlId box);
    // Clicks into the box and replaces its text by typing, as a user does.
    void TypeInto(ControlId box, const QString& text);
    // Types voltage, current and frequency into the rating boxes, each
    // reached by a click, as TypeInto does.
    void FillRating(const QString& voltage, const QString& current, const QString& frequency);
    // Types into whatever has the focus.
    void Type(const QString& text);
    void PressEnter();
    void PressKeypadEnter();
    void PressTab();
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(ControlId button);
    void DoubleClickAt(const QPoint& surfacePosition);
    // An access key (Alt+letter); returns once the animated press has clicked.
    void PressAlt(Qt::Key letter);

    QString FocusName() const;
    // The names of the controls shown on the window's surface, sorted; an
    // Enter button out of sight counts as shown.
    QStringList ShownControls() const;
    // Whether the window's outer frame stands at the centre of its screen.
    bool Centred() const;
    QString Status() const { return window_.StatusText(); }

    // Walks the example design from the rating page at start to the page
    // asked for, by keys and clicks; a test fails when the window is not on
    // that page at the end.
    void WalkTo(Page page);
    // The same walk from the page the window is on, which comes before the
    // page asked for.
    void ContinueTo(Page page);

    // Shown and in front at its centre, where a user's click would land.
    bool UserCanClick(const QWidget* control) const;

private:
    void WalkOn(Page from, Page to);
    void ExpectOn(Page page) const;

    MainWindow& window_;
};

// A main window of its own, shown and active, for a table of cases that each
// need a fresh start.
// The application's font this many times as large for the scope's life, as a
// larger desktop font makes it, and the earlier one again after, also when a
// test fails inside it.
class LargerFontScope {
public:
    explicit LargerFontScope(double factor);
    ~LargerFontScope();
    LargerFontScope(const LargerFontScope&) = delete;
    LargerFontScope& operator=(const LargerFontScope&) = delete;

private:
    const QFont earlier_;
};

struct ShownWindow {
    explicit ShownWindow(ReportOpener& opener, StatusBar::Clock clock = StatusBar::SystemClock);
    MainWindow Window;
    WindowDriver Drive{Window};
    bool Active = false; // a test asserts it before driving the window
};

// A fresh main window for each test, shown and active, with a recording
// opener, a temporary home folder and the en_US locale.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;

    LocaleScope locale_{AmericanEnglish()};
    TemporaryHome home_;
    TemporarySettings settings_;
    RecordingOpener opener_;
    MainWindow window_{opener_};
    WindowDriver drive_{window_};
};

} // namespace halvory::testing
