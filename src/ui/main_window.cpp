// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "ui/centre_on_screen.h"
#include "ui/control_table.h"
#include "ui/default_button.h"
#include "ui/disclaimer_window.h"
#include "ui/double_click_guard.h"
#include "ui/help_triggers.h"
#include "ui/help_window.h"
#include "ui/page_flow.h"
#include "ui/pages.h"
#include "ui/program_icon.h"
#include "ui/status_bar.h"
#include "ui/system_colours.h"
#include "ui/table_viewer.h"
#include "version.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace halvory {
namespace {

// A fixed single border: a caption bar with minimise and close, no maximise.
constexpr Qt::WindowFlags FixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                             Qt::WindowMinimizeButtonHint;

} // namespace

MainWindow::MainWindow(ReportOpener& opener, QWidget* parent)
    : QMainWindow(parent, FixedWindowFlags), opener_(opener), help_(std::make_unique<HelpWindow>()),
      surface_(new QWidget(this)), status_(new StatusBar(this)) {
    // The help window exists, hidden, from the start.
    help_->hide();
    BuildWindow();
    ConnectEnterKey();
    ConnectHelpAndEnd();
    flow_ = new PageFlow({*this, controls_, *viewer_, *status_}, record_, opener_, this);

    setFixedSize(StartClientSize);
    CentreOnScreen(*this);
    ShowStartPage({*this, controls_, *viewer_, *status_});
}

MainWindow::~MainWindow() = default;

QString MainWindow::StatusText() const {
    return status_->StatusText();
}

void MainWindow::BuildWindow() {
    setObjectName(QStringLiteral("ch1"));
    setWindowTitle(QStringLiteral("Halvory v") + QLatin1String(Version));
    // The built-in icon, not the installed theme's: the package installs
    // these very pictures in the theme, and on X11 looking the icon up there
    // parses the whole index of the hicolor theme at every start, about a
    // fifth of the time to the first frame.
    setWindowIcon(ProgramIcon());
    QPalette background = palette();
    background.setColor(QPalette::Window, ScrollBarColour());
    setPalette(background);

    surface_->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface_);
    setStatusBar(status_);
    controls_ = BuildControls(surface_);
    viewer_ = new TableViewer(surface_);
    ArrangeStackingAndTabOrder(controls_, *viewer_);
}

void MainWindow::ConnectEnterKey() {
    const MainControls& c = controls_;
    enter_ = new DefaultButton(this);
    enter_->Bind(c.Text1, c.Command6);
    enter_->Bind(c.Text2, c.Command7);
    enter_->Bind(c.Text3, c.Command8);
    enter_->Bind(c.Text9, c.Command3);
    enter_->Bind(c.Text10, c.Command4);
    enter_->Bind(c.Text7, c.Command12);
    for (QLineEdit* box : {c.Text4, c.Text5, c.Text6, c.Text8, c.Text11}) {
        enter_->WatchBox(box);
    }
    // The second half of a double-click never presses the next page's button.
    auto* doubleClicks = new DoubleClickGuard(*this);
    for (QPushButton* button : {c.Command5, c.Command9, c.Command10, c.Command11, c.Command13,
                                c.Command14, viewer_->Command1, viewer_->Command2}) {
        enter_->WatchButton(button);
        doubleClicks->Watch(button);
    }
}

void MainWindow::ConnectHelpAndEnd() {
    new HelpTriggers(this, surface_, controls_.Label3, [this] { help_->ShowHelp(); });
}

// The disclaimer is seen only once this window closes, so it is not built
// with it: its text box, faces and icon would lengthen every start.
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
    // Nothing cancels the closing; the design in progress is lost.
    Disclaimer().ShowCentred();
    event->accept();
}

} // namespace halvory
