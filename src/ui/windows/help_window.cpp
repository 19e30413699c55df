// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/help_window.h"

#include "ui/looks/accessible.h"
#include "ui/looks/program_icon.h"
#include "ui/looks/twips.h"
#include "ui/windows/locked_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace halvory {
namespace {

// A fixed single border: a caption bar with a close box, no maximise.
constexpr Qt::WindowFlags HelpWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                            Qt::WindowCloseButtonHint;

constexpr QSize ClientSize = TwipsSize(5550, 3870);
constexpr QRect Text1Place = TwipsRect(0, 0, 5535, 3855);

// The lines of the help text, exactly as written: leading and trailing spaces
// and typing slips are part of it.
const char* const HelpLines[] = {
    "   ",
    "                                                  Halvory",
    "",
    "Choke is normally used in many electrical appliances. Design of chock is ",
    "similar to that of design of a single phase transformer. The above software ",
    "makes it further simpler.",
    "",
    "Design Data:",
    "It is expected that user should enter the Voltage, current and operating ",
    "frequency of chock as a primary data.",
    "The next step will assumptions, user can change them as per his/her ",
    "requirements. But the assumptions shown are based on some ground, choke ",
    "can be considered as a transformer with 1: 1 ratio and output Q/2.  Winding ",
    "design as well as selection of E-I laminations are depends on designer. Rest ",
    "of the part is easy to workout. Although it is possible to make the software ",
    "complete stand alone, but it is designing hence to maintain that sprit I ",
    "believed the designer involvement is important. The software is practical one, ",
    "the results of designing may or may not be up to industrial standards.",
    "",
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, HelpWindowFlags), Text1(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("How To Use"));
    setWindowIcon(HelpIcon());
    setFixedSize(ClientSize);

    SetUpLockedText(*Text1, Text1Place);
    Describe(Text1, QStringLiteral("How To Use"),
             QStringLiteral("How a choke is designed with Halvory; read only."));
    // The face and the text, a font to load and a text to lay out, wait for
    // the first showing, which many runs of the program never come to.
}

const QString& HelpWindow::HelpText() {
    static const QString text = WithCrLf(HelpLines);
    return text;
}

void HelpWindow::ShowHelp() {
    if (!isVisible() && furnished_) {
        LoadText();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::showEvent(QShowEvent* event) {
    if (!furnished_) {
        furnished_ = true;
        SetLockedTextFace(*Text1);
        LoadText();
    }
    QWidget::showEvent(event);
}

void HelpWindow::LoadText() {
    // Each CR LF ends one line (one block) of the text box.
    Text1->setPlainText(HelpText());
    Text1->moveCursor(QTextCursor::Start);
}

} // namespace halvory
