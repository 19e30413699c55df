// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/test_support.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/page.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class QLabel;
class QLineEdit;
class QPushButton;

// Drives the real main window the way a designer does, with Qt Test's key and
// mouse events on the offscreen platform: typing into a box, Enter, clicks,
// access keys, and the whole example design up to a given page.

namespace halvory::testing {

QStringList Sorted(QStringList names);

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

    // A control of the window by its name; a test fails when there is none.
    QWidget* Control(const QString& name) const;
    QLineEdit* Box(const QString& name) const;
    QPushButton* Button(const QString& name) const;
    QLabel* Label(const QString& name) const;
    bool Shown(const QString& name) const;

    // Clicks into the box, leaving its text as it is.
    void ClickInto(const QString& box);
    // Clicks into the box and replaces its text by typing, as a user does.
    void TypeInto(const QString& box, const QString& text);
    // Types voltage, current and frequency into the rating boxes, each
    // reached by a click, as TypeInto does.
    void FillRating(const QString& voltage, const QString& current, const QString& frequency);
    // Types into whatever has the focus.
    void Type(const QString& text);
    void PressEnter();
    void PressKeypadEnter();
    void PressTab();
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(const QString& button);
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
