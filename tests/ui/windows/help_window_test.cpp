// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_support.h"
#include "ui/looks/program_icon.h"
#include "ui/windows/help_window.h"
#include "ui/windows/text_lines.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace halvory {
namespace {

// The help text line by line, built here from its description: how many
// spaces lead a line, and the words that follow.
QStringList ExpectedLines() {
    // Compared character for character, so the spelling and the spaces at the line ends count and
    // must change together with the window's own text. There are 19 entries, with empty strings
    // for blank lines; the last one is blank too.
    return {
        QString(3, u' '),
        QString(50, u' ') + QStringLiteral("Halvory"),
        QString(),
        QStringLiteral("Choke is normally used in many electrical appliances. Design of chock is "),
        QStringLiteral(
            "similar to that of design of a single phase transformer. The above software "),
        QStringLiteral("makes it further simpler."),
        QString(),
        QStringLiteral("Design Data:"),
        QStringLiteral("It is expected that user should enter the Voltage, current and operating "),
        QStringLiteral("frequency of chock as a primary data."),
        QStringLiteral("The next step will assumptions, user can change them as per his/her "),
        QStringLiteral("requirements. But the assumptions shown are based on some ground, choke "),
        QStringLiteral(
            "can be considered as a transformer with 1: 1 ratio and output Q/2.  Winding "),
        QStringLiteral(
            "design as well as selection of E-I laminations are depends on designer. Rest "),
        QStringLiteral(
            "of the part is easy to workout. Although it is possible to make the software "),
        QStringLiteral("complete stand alone, but it is designing hence to maintain that sprit I "),
        QStringLiteral(
            "believed the designer involvement is important. The software is practical one, "),
        QStringLiteral("the results of designing may or may not be up to industrial standards."),
        QString(),
    };
}

// Gives each test a fresh HelpWindow, not yet shown, so a test can look at the window either
// before or after its first showing.
class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override { help_.close(); }

    // Goes through ShowHelp, the window's own way of appearing, and waits until it is active: a
    // box gets keyboard focus only in an active window.
    void ShowAndActivate() {
        help_.ShowHelp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help_));
    }

    HelpWindow help_;
};

TEST_F(HelpWindowTest, IsAFixedCaptionedWindowOfItsOwnWithTheHelpIcon) {
    EXPECT_EQ(help_.objectName(), "Form2");
    EXPECT_EQ(help_.windowTitle(), "How To Use");
    EXPECT_TRUE(help_.isWindow());
    EXPECT_EQ(help_.windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = help_.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));

    // 5550 x 3870 twips of client area, fixed; the text box fills it.
    EXPECT_EQ(help_.minimumSize(), QSize(370, 258));
    // Equal limits fix the size: 5550 / 15 = 370 and 3870 / 15 = 258. The box inside is one pixel
    // less each way, 369 by 257.
    EXPECT_EQ(help_.maximumSize(), QSize(370, 258));
    EXPECT_EQ(help_.Text1->objectName(), "Text1");
    EXPECT_EQ(help_.Text1->geometry(), QRect(0, 0, 369, 257));
    EXPECT_EQ(help_.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // QIcon has no comparison of its own, so both icons are drawn at 32 x 32 and their pixels
    // compared. The check for a null image comes first because a missing icon would also count as
    // different.
    const QImage own = help_.windowIcon().pixmap(QSize(32, 32)).toImage();
    EXPECT_FALSE(own.isNull());
    EXPECT_NE(own, ProgramIcon().pixmap(QSize(32, 32)).toImage())
        << "the help window wears a variant, not the main window's icon";
}

TEST_F(HelpWindowTest, HoldsTheHelpTextLineForLineWithCrLfLineEnds) {
    // The text box is filled when the window is first shown.
    ShowAndActivate();
    const QStringList expected = ExpectedLines();
    ASSERT_EQ(expected.size(), 19);
    // Joining 19 lines puts 18 line ends between them, and the one added here makes 19. A box
    // shows text with 19 line ends as 20 lines, the last empty, which is why takeLast() comes
    // before the comparison below.
    EXPECT_EQ(HelpWindow::HelpText(),
              expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    QStringList shown = ShownLines(*help_.Text1);
    // Stops the test on a wrong count, so that takeLast() and at(1) have lines to work on.
    ASSERT_EQ(shown.size(), 20);
    EXPECT_EQ(shown.takeLast(), QString());
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(shown.at(1).endsWith(QStringLiteral("Halvory")));
}

TEST_F(HelpWindowTest, EveryLineShowsUnbrokenInANarrowFace) {
    ShowAndActivate();
    EXPECT_EQ(BrokenLines(*help_.Text1), QStringList());
    EXPECT_EQ(help_.Text1->lineWrapMode(), QPlainTextEdit::WidgetWidth)
        << "a face wider than the box's breaks lines rather than hiding their ends";
}

TEST_F(HelpWindowTest, TypingCuttingAndPastingChangeNothing) {
    ShowAndActivate();
    QPlainTextEdit* box = help_.Text1;
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    // Gives the paste attempt something to insert; with an empty clipboard it would pass whether
    // or not the box was locked.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    const QString before = box->toPlainText();

    struct Keys {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Keys attempts[] = {
        {.what = "a letter", .key = Qt::Key_X, .modifiers = Qt::NoModifier},
        {.what = "Backspace", .key = Qt::Key_Backspace, .modifiers = Qt::NoModifier},
        {.what = "Delete", .key = Qt::Key_Delete, .modifiers = Qt::NoModifier},
        {.what = "Enter", .key = Qt::Key_Return, .modifiers = Qt::NoModifier},
        {.what = "paste", .key = Qt::Key_V, .modifiers = Qt::ControlModifier},
        {.what = "cut", .key = Qt::Key_X, .modifiers = Qt::ControlModifier},
        {.what = "undo", .key = Qt::Key_Z, .modifiers = Qt::ControlModifier},
    };
    for (const Keys& attempt : attempts) {
        // Selecting everything before each attempt makes a key that got through replace or delete
        // the whole text, which the comparison cannot miss.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); // all selected first
        QTest::keyClick(box, attempt.key, attempt.modifiers);
        EXPECT_EQ(box->toPlainText(), before) << attempt.what;
    }
    QTest::keyClicks(box, QStringLiteral("typed"));
    EXPECT_EQ(box->toPlainText(), before);
}

TEST_F(HelpWindowTest, TheTextCanBeSelectedAndCopied) {
    ShowAndActivate();
    QPlainTextEdit* box = help_.Text1;
    box->setFocus();
    // Selects from the cursor to the end of its line. The result is the three spaces of the first
    // line, so this also shows that the cursor starts at the top of the text.
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(box->textCursor().selectedText(), QString(3, u' '));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Design Data:")));
}

// Ctrl+End and Ctrl+Home must reach the exact ends of the scroll range, while Page Down need only
// move, as the size of a page depends on the font.
TEST_F(HelpWindowTest, ScrollsFromTheKeyboardToItsLastLine) {
    ShowAndActivate();
    QPlainTextEdit* box = help_.Text1;
    box->setFocus();
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the text is longer than the window";
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(box, Qt::Key_PageDown);
    const int afterOnePage = bar->value();
    EXPECT_GT(afterOnePage, 0);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(HelpWindowTest, ShowingItAgainBringsItToTheFront) {
    ShowAndActivate();
    // A second window takes the activation away, so that getting it back can only be the work of
    // the next ShowHelp().
    QWidget other;
    other.resize(200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(help_.isActiveWindow());

    help_.ShowHelp();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&help_));
    EXPECT_TRUE(help_.isVisible());

    // A minimised window counts as shown, so ShowHelp() has to restore it as well as bring it
    // forward. The state is read at once, without waiting, and only the activation is given time.
    help_.showMinimized();
    help_.ShowHelp();
    EXPECT_FALSE(help_.isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&help_));
}

TEST_F(HelpWindowTest, ClosedAndShownAgainItHasTheSameTextFromTheTop) {
    ShowAndActivate();
    QPlainTextEdit* box = help_.Text1;
    box->setFocus();
    // Selects from the top to the end and scrolls down with the cursor, leaving both a selection
    // and a scroll position for the next showing to clear.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_GT(box->verticalScrollBar()->value(), 0);
    const QString before = box->toPlainText();

    // close() returns true only if the window accepted the close event. The same object is shown
    // again afterwards, so the box pointer stays valid.
    EXPECT_TRUE(help_.close());
    EXPECT_FALSE(help_.isVisible());
    ShowAndActivate();
    EXPECT_EQ(box->toPlainText(), before);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(box->textCursor().hasSelection());

    // Any number of times.
    for (int round = 0; round < 3; ++round) {
        // Shown again without waiting for activation. Since the box is filled at the first
        // showing, the comparison after the loop would catch a text added a second time by a later
        // one.
        help_.close();
        help_.ShowHelp();
    }
    EXPECT_TRUE(help_.isVisible());
    EXPECT_EQ(box->toPlainText(), before);
}

} // namespace
} // namespace halvory
