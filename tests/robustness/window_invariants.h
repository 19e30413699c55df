// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"
#include "support/window_driver.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What must hold of the main window after any event whatever, as the random
// and the long-use tests check it: it shows the controls of the page it says
// it shows, its status text is one the program can show, and a saved report is
// the correct report of a finished design.

namespace halvory::robustness {

// What the robustness tests take from the window tests' support, named once.
using halvory::testing::ExampleDesign;
using halvory::testing::LocaleScope;
using halvory::testing::Page;
using halvory::testing::RecordingOpener;
using halvory::testing::TemporaryHome;
using halvory::testing::WindowDriver;
using halvory::testing::WindowTest;

// True when the controls shown are those of the window's current page;
// otherwise false, with the reason in `why`. `helpAreaGone` says that a
// conductor page has been shown, after which the help area never comes back.
bool ShowsItsPage(const MainWindow& window, bool helpAreaGone, QString& why);

const char* PageName(Page page);

// One of the page flow's texts, or one of the program's error forms: a box
// that holds no number, a stage that cannot work its result out, a report
// that cannot be written.
bool IsProgramStatusText(const QString& text);

// True when the record is a finished design that the five stages give again,
// field for field, from its own inputs: what a report of it must show.
bool IsFinishedDesign(const DesignRecord& record, QString& why);

// The window shows the numbers of its record where the page shows any.
bool ShowsItsRecord(const MainWindow& window, Page page, QString& why);

// The bytes of a file, such as the report, or nothing when there is none.
std::optional<QByteArray> FileBytes(const QString& path);

} // namespace halvory::robustness
