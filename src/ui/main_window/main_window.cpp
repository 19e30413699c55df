// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window/main_window.h"

#include "ui/looks/centre_on_screen.h"
#include "ui/looks/colour.h"
#include "ui/looks/program_icon.h"
#include "ui/looks/system_colours.h"
#include "ui/main_window/default_button.h"
#include "ui/main_window/double_click_guard.h"
#include "ui/main_window/help_triggers.h"
#include "ui/main_window/keyboard.h"
#include "ui/main_window/page_flow.h"
#include "ui/main_window/pages.h"
#include "ui/main_window/status_bar.h"
#include "ui/sheet/sheet_window.h"
#include "ui/start_up/after_first_frame.h"
#include "ui/viewer/table_viewer.h"
#include "ui/windows/disclaimer_window.h"
#include "ui/windows/help_window.h"
#include "version.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace halvory {
namespace {

// A fixed single border: a caption bar with minimise and close, no maximise.
constexpr Qt::WindowFlags FixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                             Qt::WindowMinimizeButtonHint;

} // namespace

MainWindow::MainWindow(ReportOpener& opener, QWidget* parent, StatusBar::Clock clock)
    : QMainWindow(parent, FixedWindowFlags), opener_(opener), surface_(new QWidget(this)),
      status_(new StatusBar(this, std::move(clock))) {
    BuildWindow();
    ConnectEnterKey();
    ConnectHelpAndEnd();
    // It starts on the rating page.
    flow_ =
        new PageFlow({*this, controls_, [this]() -> TableViewer& { return Viewer(); }, *status_},
                     record_, opener_, this);
    ConnectBuildSheet();
    // What the first page does not show, done while the user reads it: the
    // table viewer is made and its grid laid out, the help window is made,
    // and the faces and glyphs of the first table page, which the rating and
    // assumption pages do not use, are readied so that its step does not wait
    // for them. The drawing ahead draws the grid's texts, so it comes last.
    AfterFirstFrame(*this, *this, [this] {
        Viewer().EI->LayOutAhead();
        Help();
        flow_->DrawAhead();
    });
}

MainWindow::~MainWindow() = default;

QString MainWindow::StatusText() const {
    return status_->StatusText();
}

Page MainWindow::CurrentPage() const {
    return flow_->CurrentPage();
}

void MainWindow::BuildWindow() {
    setObjectName(QStringLiteral("ch1"));
    setWindowTitle(QStringLiteral("Halvory v") + QLatin1String(Version));
    // The built-in icon: the theme holds the same pictures, but looking them
    // up there is slow, and the start has a budget (docs/performance.md).
    setWindowIcon(ProgramIcon());
    SetColour(this, QPalette::Window, ScrollBarColour());

    surface_->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface_);
    setStatusBar(status_);
    controls_.Build(surface_, Built::WithWindow, &TableViewer::CreateControl);
}

void MainWindow::ConnectEnterKey() {
    enter_ = new DefaultButton(this);
    // The second half of a double-click never presses the next page's button.
    doubleClicks_ = new DoubleClickGuard(*this);
    ConnectControls(Built::WithWindow);
}

void MainWindow::ConnectControls(Built when) {
    ConnectKeyboard(controls_, *enter_, when);
    // A button a user can click is one that Tab reaches too.
    for (const ControlEntry& entry : control_table::Rows) {
        auto* button = qobject_cast<QPushButton*>(controls_[entry.Id]);
        if (entry.When == when && button != nullptr && button->focusPolicy() != Qt::NoFocus) {
            doubleClicks_->Watch(button);
        }
    }
}

// The viewer's controls are the last rows of the control table, built on the
// same surface, and so come after the others in its children: in the
// stacking and to assistive technology, as if built with the window.
TableViewer& MainWindow::Viewer() {
    if (viewer_ == nullptr) {
        controls_.Build(surface_, Built::AfterFirstFrame, &TableViewer::CreateControl);
        viewer_ = new TableViewer(controls_, surface_);
        ConnectControls(Built::AfterFirstFrame);
        if (isVisible()) {
            // As showing the window polished every control, hidden or not.
            for (const ControlEntry& entry : control_table::Rows) {
                if (entry.When == Built::AfterFirstFrame) {
                    controls_[entry.Id]->ensurePolished();
                }
            }
        }
    }
    return *viewer_;
}

QWidget* MainWindow::Control(ControlId id) {
    Viewer();
    return controls_[id];
}

// One sheet window at a time, made when first asked for. A design finished
// while it is open is shown there at once; one finished while it is closed,
// when it is opened again.
void MainWindow::ConnectBuildSheet() {
    connect(flow_, &PageFlow::BuildSheetAsked, this, &MainWindow::OpenBuildSheet);
    connect(flow_, &PageFlow::DesignFinished, this, [this] {
        if (sheet_ && sheet_->isVisible()) {
            sheet_->ShowDesign(record_);
        }
    });
}

void MainWindow::OpenBuildSheet() {
    if (!sheet_) {
        sheet_ = std::make_unique<BuildSheetWindow>();
        sheet_->setWindowIcon(windowIcon());
    }
    sheet_->ShowDesign(record_);
    sheet_->show();
    sheet_->raise();
    sheet_->activateWindow();
}

void MainWindow::ConnectHelpAndEnd() {
    new HelpTriggers(this, surface_, controls_[ControlId::Label3], [this] { Help().ShowHelp(); });
}

HelpWindow& MainWindow::Help() const {
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
        help_->hide();
    }
    return *help_;
}

// Built when this window closes, the only time it is seen, and not at start.
DisclaimerWindow& MainWindow::Disclaimer() const {
    if (!disclaimer_) {
        disclaimer_ = std::make_unique<DisclaimerWindow>();
        connect(disclaimer_.get(), &DisclaimerWindow::EndRequested, this,
                [] { QCoreApplication::quit(); });
    }
    return *disclaimer_;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Centred once more when first shown, and again once the frame is known.
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        CentreOnceFramed(*this);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Nothing cancels the closing; the design in progress is lost. The
    // disclaimer comes on the screen this window was on, which need not be
    // the first: it alone ends the program, so it must be seen.
    // The build sheet is this window's design, which is gone with it.
    if (sheet_) {
        sheet_->close();
    }
    DisclaimerWindow& disclaimer = Disclaimer();
    disclaimer.setScreen(screen());
    disclaimer.ShowCentred();
    event->accept();
}

} // namespace halvory
