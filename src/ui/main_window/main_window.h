// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/design_record.h"
#include "report/report_opener.h"
#include "ui/controls/controls.h"
#include "ui/main_window/page.h"
#include "ui/main_window/status_bar.h"

#include <QMainWindow>

#include <memory>

namespace halvory {

class BuildSheetWindow;
class DefaultButton;
class DisclaimerWindow;
class DoubleClickGuard;
class HelpWindow;
class PageFlow;
class TableViewer;

// ch1, the program's working window, in which a whole design is done.
//
// It is a wizard of five pages (page.h) that are not widgets of their own: one
// fixed set of controls, made from the control table (control_table.h), is
// shown, hidden, re-captioned and moved by each page's look (page_looks.cpp).
// The window never computes: each step of the page flow (page_flow.cpp) reads
// the page's boxes, runs one stage of the design on the window's one
// DesignRecord, and shows the next page or tells what went wrong. Every prompt
// and message goes to the "info" panel of the status bar; there are no message
// boxes. Tab and Enter follow the keyboard's tables (keyboard.cpp); F1, a
// double-click on the bare surface and the help area open the help window, and
// closing the window shows the disclaimer, whose click ends the program.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // The status bar's clock panels read the clock given, the system's unless a
    // test gives its own.
    explicit MainWindow(ReportOpener& opener, QWidget* parent = nullptr,
                        StatusBar::Clock clock = StatusBar::SystemClock);
    ~MainWindow() override;

    const DesignRecord& Record() const { return record_; }
    QString StatusText() const;
    // The page the window shows, for the tests and for assistive technology.
    Page CurrentPage() const;
    // Made, hidden, once the first frame is out, or at its first need if that
    // comes first.
    HelpWindow& Help() const;
    // A control of the window by its id; the table viewer's are made for it
    // if the first frame is not out yet.
    QWidget* Control(ControlId id);
    // Built at its first need: the closing of this window, which shows it.
    DisclaimerWindow& Disclaimer() const;
    // "Build Sheet", built when "&Build sheet" is first pressed; none before.
    BuildSheetWindow* Sheet() const { return sheet_.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void ConnectEnterKey();
    void ConnectHelpAndEnd();
    // The keyboard and the guard against double-clicks take in the controls
    // just built.
    void ConnectControls(Built when);
    void ConnectBuildSheet();
    void OpenBuildSheet();
    // Its controls are built once the first frame is out, or at the first
    // need if that comes first, and connected as those built with the window.
    TableViewer& Viewer();

    ReportOpener& opener_;
    DesignRecord record_;
    // Top-level windows of their own: they outlive the closing of this one.
    mutable std::unique_ptr<HelpWindow> help_;
    mutable std::unique_ptr<DisclaimerWindow> disclaimer_;
    std::unique_ptr<BuildSheetWindow> sheet_;
    QWidget* const surface_;
    StatusBar* const status_;
    Controls controls_;
    TableViewer* viewer_ = nullptr;
    DefaultButton* enter_ = nullptr;
    DoubleClickGuard* doubleClicks_ = nullptr;
    PageFlow* flow_ = nullptr;
    bool shownBefore_ = false;
};

} // namespace halvory
