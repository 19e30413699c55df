// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/disclaimer_window.h"

#include "ui/looks/accessible.h"
#include "ui/looks/centre_on_screen.h"
#include "ui/looks/colour.h"
#include "ui/looks/faces.h"
#include "ui/looks/program_icon.h"
#include "ui/looks/system_colours.h"
#include "ui/looks/twips.h"
#include "ui/windows/locked_text.h"
#include "version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace halvory {
namespace {

// Borderless and captionless, so without a close box, and kept out of the
// taskbar as a tool window.
constexpr Qt::WindowFlags DisclaimerFlags = Qt::Tool | Qt::FramelessWindowHint;

constexpr QSize ClientSize = TwipsSize(5565, 3780);
constexpr QRect Label1Place = TwipsRect(1800, 120, 2295, 375);
constexpr QPoint Line1From = TwipsPoint(1680, 480);
constexpr QPoint Line1To = TwipsPoint(3720, 480);
constexpr QRect Text1Place = TwipsRect(120, 600, 5295, 1575);
constexpr QRect Label3Place = TwipsRect(1440, 2350, 3015, 855);
constexpr QRect Label2Place = TwipsRect(1080, 3240, 3735, 495);

constexpr QColor TitleGreen{0, 128, 0};
constexpr QColor LightYellow{255, 255, 128};

const char* const DisclaimerLines[] = {
    "The information and formulas used in this program have been gathered",
    "from a wide variety of reputable sources. Reasonable care has been",
    "taken in preparing and testing the program; even so, the Halvory",
    "developers give no warranty, expressed or implied, as to the accuracy",
    "or reliability of its data or calculations. Many of its tables and",
    "formulas give approximate or typical results, which will not suit",
    "every application. The software is meant for trained engineers and is",
    "no substitute for sound professional judgment. The user alone must",
    "validate the data and decide whether the results are accurate and",
    "suitable for a given purpose. No guarantee of accuracy or of fitness",
    "for any purpose is given. Compare the data with other sources or",
    "methods before using it. The Halvory developers are not liable for",
    "any direct, indirect, consequential or incidental damages arising from",
    "the use of the data or calculations, and in no case for more than the",
    "price paid for the software. To use the software you must accept",
    "these terms.",
};

// Who wrote the program and where to write to.
QString Credits() {
    return QStringLiteral("Halvory v") + QLatin1String(Version) +
           QStringLiteral(" by the Halvory developers\n"
                          "Write to: the Halvory project\n"
                          "All comments welcome.");
}
// Where Halvory is to be had: the address its package and metainfo use. It
// does not fit on the line after the words, and the label, two lines high,
// wraps it onto the second.
QString DownloadNote() {
    return QStringLiteral("       Free Download For Electrical Engineers at  ") +
           QLatin1String(WebAddress);
}

// A caption of the window's surface: it takes no clicks of its own, so a click
// on it is a click on the window.
void SetUpLabel(QLabel* label, const char* name, const QRect& place, const QFont& font,
                const QColor& colour) {
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetColour(label, QPalette::WindowText, colour);
}

// System colour 5, the window background, and 14, the highlighted text.
QColor WindowBackgroundColour() {
    return QApplication::palette().color(QPalette::Base);
}
QColor HighlightedTextColour() {
    return QApplication::palette().color(QPalette::HighlightedText);
}

} // namespace

DisclaimerWindow::DisclaimerWindow(QWidget* parent)
    : QWidget(parent, DisclaimerFlags), Label1(new QLabel(this)), Text1(new QPlainTextEdit(this)),
      Label2(new QLabel(this)), Label3(new QLabel(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Halvory"));
    setWindowIcon(ProgramIcon());
    setFixedSize(ClientSize);
    SetColour(this, QPalette::Window, WindowFrameColour());
    setAutoFillBackground(true);
    // A tool window does not keep the program running by itself; this one
    // must, for as long as it is shown after the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, true);

    const QFont plain = InstalledFace(PlainFaces(), QFont::SansSerif, 8.25);
    SetUpLabel(Label1, "Label1", Label1Place,
               InstalledFace(TitleCapitalFaces(), QFont::Serif, 12, true), TitleGreen);
    Label1->setText(QStringLiteral("DISCLAIMER"));
    SetUpLabel(Label3, "Label3", Label3Place, plain, Qt::white);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setText(Credits());
    // On the window's fixed ground, in a colour that reads there.
    SetUpLabel(Label2, "Label2", Label2Place, plain,
               ReadableOn(WindowFrameColour(), HighlightedTextColour()));
    Label2->setText(DownloadNote());

    SetUpLockedText(*Text1, Text1Place);
    SetLockedTextFace(*Text1);
    Describe(Text1, QStringLiteral("Disclaimer"),
             QStringLiteral("The terms of use; read only. A click outside this text ends the "
                            "program."));
    SetColour(Text1, QPalette::Base, LightYellow);
    SetColour(Text1, QPalette::Text, Qt::black);
    Text1->setPlainText(DisclaimerText());
}

const QString& DisclaimerWindow::DisclaimerText() {
    static const QString text = WithCrLf(DisclaimerLines);
    return text;
}

void DisclaimerWindow::ShowCentred() {
    endRequested_ = false;
    Text1->moveCursor(QTextCursor::Start);
    CentreOnScreen(*this);
    show();
    raise();
    activateWindow();
}

void DisclaimerWindow::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release comes back here and completes the click.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void DisclaimerWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->accept();
    RequestEnd();
}

void DisclaimerWindow::closeEvent(QCloseEvent* event) {
    // Closed from the keyboard although it has no close box: the program ends
    // as on a click, and never runs on without a window.
    event->accept();
    RequestEnd();
}

void DisclaimerWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Line1, the rule under the title.
    QPainter painter(this);
    painter.setPen(QPen(WindowBackgroundColour(), 0));
    painter.drawLine(Line1From, Line1To);
}

void DisclaimerWindow::RequestEnd() {
    if (endRequested_) {
        return;
    }
    endRequested_ = true;
    Q_EMIT EndRequested();
}

} // namespace halvory
