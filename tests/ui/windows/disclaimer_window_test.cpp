// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks go through the window, as a user's do, so that they land on whatever
// lies at the place clicked rather than on the widget named.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/test_support.h"
#include "ui/looks/system_colours.h"
#include "ui/windows/disclaimer_window.h"
#include "ui/windows/text_lines.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace halvory {
namespace {

// Checks the disclaimer window's looks, its wording and the ways in which it asks for the program
// to end. The fixture gives each test a window of its own. Tests of layout, colours, fonts and
// wording read the window without showing it; those that click, type, or judge line breaks or the
// place on the screen call ShowAndActivate first. The tests of the end put a QSignalSpy on
// EndRequested before they act, then count the signals. One table of clicks runs a single test
// body at many places in the window.
class DisclaimerTest : public ::testing::Test {
protected:
    // Hidden rather than closed: hide() sends no close event, and closing this window is itself a
    // request for the end.
    void TearDown() override { disclaimer_.hide(); }

    // Input tests need the window active, not merely visible, before they send clicks or keys. A
    // failed ASSERT in here returns from this helper only; the calling test goes on with its next
    // line.
    void ShowAndActivate() {
        disclaimer_.ShowCentred();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&disclaimer_));
    }

    DisclaimerWindow disclaimer_;
};

// Reads flags and attributes that are set by the time the constructor returns, so the window need
// not be shown.
TEST_F(DisclaimerTest, IsABorderlessToolWindowThatKeepsTheProgramRunning) {
    EXPECT_EQ(disclaimer_.objectName(), "Form1");
    EXPECT_TRUE(disclaimer_.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(disclaimer_.windowType(), Qt::Tool) << "kept out of the taskbar";
    // Qt sets this attribute by default for windows of type Qt::Window, not for Qt::Tool, so the
    // window has to set it for itself.
    EXPECT_TRUE(disclaimer_.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(disclaimer_.windowModality(), Qt::NonModal);
    EXPECT_FALSE(disclaimer_.windowIcon().isNull());
    // 5565 x 3780 twips.
    EXPECT_EQ(disclaimer_.minimumSize(), QSize(371, 252));
    // Equal minimum and maximum sizes make the window fixed. At 15 twips to the pixel, 5565 / 15 =
    // 371 and 3780 / 15 = 252.
    EXPECT_EQ(disclaimer_.maximumSize(), QSize(371, 252));
}

// Centring is measured against the whole screen, not the area left free by panels. The halves are
// integer divisions: on a screen 800 wide, (800 - 371) / 2 gives 214, with the odd pixel left over
// on the right.
TEST_F(DisclaimerTest, ShowsCentredOnTheScreen) {
    ShowAndActivate();
    const QRect screen = disclaimer_.screen()->geometry();
    const QRect outer = disclaimer_.frameGeometry();
    // With no border, the frame is exactly as large as the window's own area.
    EXPECT_EQ(outer.size(), QSize(371, 252));
    EXPECT_EQ(outer.left(), screen.left() + (screen.width() - 371) / 2);
    EXPECT_EQ(outer.top(), screen.top() + (screen.height() - 252) / 2);
}

// Places are in the window's logical pixels. Label3 ends at 157 + 57 = 214, two pixels above
// Label2's top at 216, so moving either by more than that makes them overlap.
TEST_F(DisclaimerTest, ControlsStandAtTheirPlaces) {
    struct Place {
        QWidget* control;
        const char* name;
        QRect pixels;
    };
    const Place places[] = {
        {.control = disclaimer_.Label1, .name = "Label1", .pixels = QRect(120, 8, 153, 25)},
        {.control = disclaimer_.Text1, .name = "Text1", .pixels = QRect(8, 40, 353, 105)},
        {.control = disclaimer_.Label3, .name = "Label3", .pixels = QRect(96, 157, 201, 57)},
    };
    for (const Place& place : places) {
        EXPECT_EQ(place.control->objectName(), place.name);
        EXPECT_EQ(place.control->geometry(), place.pixels) << place.name;
    }
    EXPECT_EQ(disclaimer_.Label2->objectName(), "Label2");
    EXPECT_EQ(disclaimer_.Label2->geometry(), QRect(72, 216, 249, 33));
}

TEST_F(DisclaimerTest, IsPaintedInItsColours) {
    // grab() renders the window into a pixmap without its being on the screen. The image is in
    // device pixels, so the places below are multiplied by its ratio: at a ratio of 2, (180, 32)
    // is read at (360, 64).
    const QImage image = disclaimer_.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    // Compared as 8-bit colours, which is what the screen gets.
    const auto pixel = [&](int x, int y) {
        return QColor(image.pixel(qRound(x * scale), qRound(y * scale)));
    };
    // QColor keeps 16 bits a channel and compares them all. Going through rgb() cuts the expected
    // colour to 8 bits, as the image has already done to the painted one.
    const QColor ground = QColor(WindowFrameColour().rgb());
    EXPECT_EQ(pixel(3, 3), ground) << "the ground";
    EXPECT_EQ(pixel(3, 240), ground);
    // Line1, the rule from 1680 to 3720 twips under the title, 480 down.
    const QColor rule = QColor(QApplication::palette().color(QPalette::Base).rgb());
    // In pixels the rule runs from 1680 / 15 = 112 to 3720 / 15 = 248, at 480 / 15 = 32 down. The
    // samples at 113 and 247 lie just inside its ends, and the one at 100 further below lies clear
    // of the left end.
    EXPECT_EQ(pixel(113, 32), rule);
    EXPECT_EQ(pixel(180, 32), rule);
    EXPECT_EQ(pixel(247, 32), rule);
    EXPECT_EQ(pixel(180, 34), ground) << "the rule is one pixel thick";
    EXPECT_EQ(pixel(100, 32), ground) << "and no longer than its ends";

    EXPECT_EQ(disclaimer_.Text1->palette().color(QPalette::Base), QColor(255, 255, 128));
    EXPECT_EQ(pixel(12, 142), QColor(255, 255, 128)) << "the text box's ground";
    EXPECT_EQ(disclaimer_.Label1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(disclaimer_.Label3->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(disclaimer_.Label2->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::HighlightedText));
    // The labels must let the ground show through. Label1 covers columns 120 to 272 and rows 8 to
    // 32, so the rule's row passes through it, and a filled label could hide part of the rule.
    for (const QLabel* label : {disclaimer_.Label1, disclaimer_.Label2, disclaimer_.Label3}) {
        EXPECT_FALSE(label->autoFillBackground()) << label->objectName().toStdString();
    }
}

// font.family() is the face asked for, QFontInfo the one Qt really found. startsWith still accepts
// a found name that carries more after the requested one.
TEST_F(DisclaimerTest, TitleIsBoldTwelvePointInAnInstalledSerifFace) {
    const QFont font = disclaimer_.Label1->font();
    EXPECT_EQ(disclaimer_.Label1->text(), "DISCLAIMER");
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.0);
    // "Lithograph" is not to be had on Debian: the face is one that is.
    EXPECT_TRUE(QFontInfo(font).family().startsWith(font.family())) << "the face asked for is used";
    EXPECT_TRUE(QFontDatabase::families().contains(QFontInfo(font).family()));
}

// The download note names where Halvory is to be had, the address its
// package and metainfo use, after two spaces. Too long for one line of its
// label, it wraps there: the words on the first line, indented by their
// leading spaces, and the address whole on the second.
TEST_F(DisclaimerTest, DownloadNoteEndsWithTheWebAddressWholeOnItsSecondLine) {
    const QLabel* note = disclaimer_.Label2;
    const QString words = QString(7, u' ') + "Free Download For Electrical Engineers at";
    const QString address = "https://halvory.example.org";
    EXPECT_EQ(note->text(), words + "  " + address);
    ASSERT_TRUE(note->wordWrap());

    // Laid out as the label lays out a plain text that wraps, in its width.
    QTextLayout layout(note->text(), note->font());
    QTextOption option(note->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    // Setting the width is what decides how much text a line takes, so it must come before the
    // line's length is read and before the next line is created. createLine() returns an invalid
    // line once the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(note->width());
        lines << note->text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    // The two spaces before the address count as part of the first line, since the break falls
    // after them.
    EXPECT_EQ(lines, QStringList({words + "  ", address}));
}

// Measures each text wrapped within its label's width. Too many lines show up as excess height,
// and a single word wider than the label as excess width.
TEST_F(DisclaimerTest, EveryLabelsTextFitsItsPlace) {
    for (const QLabel* label : {disclaimer_.Label1, disclaimer_.Label2, disclaimer_.Label3}) {
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(QRect(QPoint(), label->size()),
                              int(label->alignment()) | Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), label->width()) << label->objectName().toStdString();
        EXPECT_LE(needed.height(), label->height()) << label->objectName().toStdString();
    }
}

TEST_F(DisclaimerTest, TextSaysEveryPointInOrderInLinesOfAboutSeventyCharacters) {
    const QString text = DisclaimerWindow::DisclaimerText();
    // The text ends with a line end, so the split yields one empty piece after it, which
    // removeLast() drops. Any carriage return or line feed still inside a piece is one that was
    // not part of a pair.
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r'));
        EXPECT_LE(line.size(), 72) << line.toStdString();
    }
    EXPECT_GE(lines.size(), 10);

    // The points in the order they are made; the words may run across lines.
    const QString flowing = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const char* const points[] = {
        "wide variety of reputable sources",
        "Reasonable care",
        "testing",
        "no warranty, expressed or implied",
        "accuracy or reliability of its data or calculations",
        "approximate or typical results",
        "not suit every application",
        "trained engineers",
        "no substitute for sound professional judgment",
        "The user alone must validate the data",
        "accurate and suitable for a given purpose",
        "No guarantee of accuracy or of fitness for any purpose",
        "Compare the data with other sources or methods before using it",
        "not liable for any direct, indirect, consequential or incidental damages",
        "in no case for more than the price paid for the software",
        "you must accept these terms",
    };
    qsizetype from = 0;
    for (const char* point : points) {
        const qsizetype at = flowing.indexOf(QString::fromLatin1(point), from);
        EXPECT_GE(at, 0) << "missing or out of order: " << point;
        // The next search starts where this point was found, which enforces the order. A point not
        // found leaves the start alone, so one failure does not hide the result for the points
        // after it.
        if (at >= 0) {
            from = at;
        }
    }
    // The window has not been shown here, so the box must hold its text from construction on. The
    // final line end leaves one empty line at the bottom, taken off before the comparison.
    QStringList shown = ShownLines(*disclaimer_.Text1);
    EXPECT_EQ(shown.takeLast(), QString());
    EXPECT_EQ(shown, lines);
}

// Looks for fragments that mail and web addresses share, in either case, so new wording in the
// credits must avoid them even inside other words.
TEST_F(DisclaimerTest, CreditsNameTheHalvoryDevelopersAndNoAddressOfAnyone) {
    const QString credits = disclaimer_.Label3->text();
    EXPECT_TRUE(credits.contains(QStringLiteral("the Halvory developers")));
    EXPECT_TRUE(credits.endsWith(QStringLiteral("All comments welcome.")));
    for (const char* address : {"@", "http", "www", ".com", ".org", ".net"}) {
        EXPECT_FALSE(credits.contains(QString::fromLatin1(address), Qt::CaseInsensitive))
            << credits.toStdString();
    }
}

TEST_F(DisclaimerTest, EveryLineOfTheTextShowsUnbroken) {
    ShowAndActivate();
    EXPECT_EQ(BrokenLines(*disclaimer_.Text1), QStringList());
}

TEST_F(DisclaimerTest, TheTextBoxIsLockedButScrolls) {
    ShowAndActivate();
    QPlainTextEdit* box = disclaimer_.Text1;
    box->setFocus();
    const QString before = box->toPlainText();
    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->toPlainText(), before);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Without something to scroll, the checks after this would say nothing.
    ASSERT_GT(box->verticalScrollBar()->maximum(), 0);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(box->verticalScrollBar()->value(), 0);
    // The last line has come into view.
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect()));
}

// Where a user clicks, in the window's pixels, and whether that ends the program.
struct Click {
    // Also used as the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* where;
    QPoint at;
    Qt::MouseButton button;
    bool ends;
};

class DisclaimerClickTest : public DisclaimerTest, public ::testing::WithParamInterface<Click> {};

TEST_P(DisclaimerClickTest, EndsTheProgramOnlyOutsideTheTextBox) {
    const Click& click = GetParam();
    ShowAndActivate();
    // The spy records only signals sent after it is made, so it has to stand before the click.
    QSignalSpy ends(&disclaimer_, &DisclaimerWindow::EndRequested);
    QTest::mouseClick(&disclaimer_, click.button, Qt::NoModifier, click.at);
    EXPECT_EQ(ends.count(), click.ends ? 1 : 0);
}

// Each point must stay inside the control it is named for when the layout changes. Text1 spans
// columns 8 to 360, so 355 falls near its right edge, on the scroll bar; (350, 245) is bare
// because Label2 ends at 72 + 249 = 321.
INSTANTIATE_TEST_SUITE_P(
    Places, DisclaimerClickTest,
    ::testing::Values(
        Click{.where = "Surface", .at = {20, 20}, .button = Qt::LeftButton, .ends = true},
        Click{.where = "SurfaceBelowTheCredits",
              .at = {350, 245},
              .button = Qt::LeftButton,
              .ends = true},
        Click{.where = "Line1", .at = {180, 32}, .button = Qt::LeftButton, .ends = true},
        Click{.where = "Label1Title", .at = {190, 18}, .button = Qt::LeftButton, .ends = true},
        Click{.where = "Label3Credits", .at = {196, 165}, .button = Qt::LeftButton, .ends = true},
        Click{.where = "Label2Download", .at = {120, 222}, .button = Qt::LeftButton, .ends = true},
        Click{.where = "Text1", .at = {100, 90}, .button = Qt::LeftButton, .ends = false},
        Click{.where = "Text1ScrollBar", .at = {355, 120}, .button = Qt::LeftButton, .ends = false},
        Click{.where = "SurfaceWithTheRightButton",
              .at = {20, 20},
              .button = Qt::RightButton,
              .ends = false}),
    [](const ::testing::TestParamInfo<Click>& info) { return std::string(info.param.where); });

// Qt sends the release to the widget that took the press, so the surface sees no click of its own
// even though the button comes up over it.
TEST_F(DisclaimerTest, APressInTheTextBoxReleasedOutsideItEndsNothing) {
    ShowAndActivate();
    QSignalSpy ends(&disclaimer_, &DisclaimerWindow::EndRequested);
    QTest::mousePress(&disclaimer_, Qt::LeftButton, Qt::NoModifier, QPoint(100, 90));
    QTest::mouseRelease(&disclaimer_, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(ends.count(), 0);
}

TEST_F(DisclaimerTest, ClosingItFromTheKeyboardAsksForTheEnd) {
    ShowAndActivate();
    QSignalSpy ends(&disclaimer_, &DisclaimerWindow::EndRequested);
    // The window system's close command, which Alt+F4 sends although the
    // window has no close box.
    ASSERT_NE(disclaimer_.windowHandle(), nullptr);
    disclaimer_.windowHandle()->close();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(disclaimer_.isVisible());
}

// Nothing in this test quits on the signal, so the window goes on receiving events after the first
// click and has to remember that it has already asked.
TEST_F(DisclaimerTest, TheEndIsAskedForOnceWhateverFollowsTheFirstClick) {
    ShowAndActivate();
    QSignalSpy ends(&disclaimer_, &DisclaimerWindow::EndRequested);
    QTest::mouseClick(&disclaimer_, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // A second click, and the closing of every window as the program ends.
    QTest::mouseClick(&disclaimer_, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    disclaimer_.windowHandle()->close();
    EXPECT_EQ(ends.count(), 1);
}

} // namespace
} // namespace halvory
