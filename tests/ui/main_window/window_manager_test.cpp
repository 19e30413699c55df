// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_driver.h"
#include "ui/main_window/pages.h"
#include "ui/windows/help_window.h"

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

// The main window on an X11 display where a window manager frames it
// (tests/support/with-window-manager): the frame, told to Qt only once the
// window is shown, stands centred from the first placement on, as it does
// at every later one; the window's icon reaches the window system in the
// sizes of title bars, task bars and switchers; neither the main nor the help
// window, which cannot be resized, asks for a maximise button or is given a
// way to be maximised. Run at 96 dpi and at QT_SCALE_FACTOR=2.

namespace halvory::testing {
namespace {

class WindowManagerTest : public ::testing::Test {
protected:
    // Where the frame should stand: centred in the available area, never
    // above or left of it.
    bool Placed() const {
        const QRect area = window_.screen()->availableGeometry();
        const QRect outer = window_.frameGeometry();
        return outer.left() == area.left() + std::max(0, (area.width() - outer.width()) / 2) &&
               outer.top() == area.top() + std::max(0, (area.height() - outer.height()) / 2);
    }

    // The manager may take a moment to frame the window and move it there.
    bool SettlesPlaced() const {
        return QTest::qWaitFor([&] { return Placed(); }, 3000);
    }

    std::string Where() const {
        const QRect outer = window_.frameGeometry();
        const QRect area = window_.screen()->availableGeometry();
        return "frame at " + std::to_string(outer.x()) + "," + std::to_string(outer.y()) + ", " +
               std::to_string(outer.width()) + "x" + std::to_string(outer.height()) + " on " +
               std::to_string(area.width()) + "x" + std::to_string(area.height());
    }

    LocaleScope locale_{AmericanEnglish()};
    TemporaryHome home_;
    RecordingOpener opener_;
    MainWindow window_{opener_};
    WindowDriver drive_{window_};
};

TEST_F(WindowManagerTest, TheFrameStandsCentredFromTheFirstPlacementOn) {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window_.frameGeometry() != window_.geometry(); }, 3000))
        << "the window manager gave the window no frame";
    EXPECT_TRUE(SettlesPlaced()) << "at start: " << Where();

    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    drive_.WalkTo(Page::Conductor);
    EXPECT_TRUE(SettlesPlaced()) << "on the tables' page: " << Where();
    drive_.ContinueTo(Page::Result);
    drive_.Click(ControlId::Command13);
    EXPECT_TRUE(SettlesPlaced()) << "after \"&New\": " << Where();
}

// One property of a window as xprop reads it: the text after its "=", or
// nothing where the window has no such property.
QString WindowProperty(WId window, const char* property) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                          QStringLiteral("-notype"), QLatin1String(property)});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) {
        return {};
    }
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : text.mid(equals + 1).trimmed();
}

// What the window asks of its frame (_MOTIF_WM_HINTS, from its window flags):
// the functions the frame may offer and the decorations it may draw.
struct MotifHints {
    static constexpr quint32 HasFunctions = 0x1, HasDecorations = 0x2;
    static constexpr quint32 MinimiseFunction = 0x8, MaximiseFunction = 0x10;
    static constexpr quint32 MinimiseButton = 0x20, MaximiseButton = 0x40;
    quint32 Flags = 0, Functions = 0, Decorations = 0;
};

std::optional<MotifHints> ReadMotifHints(const QWidget& window) {
    // "0x3, 0x2e, 0x3e, 0x0, 0x0"
    const QStringList words = WindowProperty(window.winId(), "_MOTIF_WM_HINTS")
                                  .split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (words.size() < 3) {
        return std::nullopt;
    }
    bool ok[3] = {};
    MotifHints hints{.Flags = words[0].trimmed().toUInt(&ok[0], 16),
                     .Functions = words[1].trimmed().toUInt(&ok[1], 16),
                     .Decorations = words[2].trimmed().toUInt(&ok[2], 16)};
    return ok[0] && ok[1] && ok[2] ? std::optional(hints) : std::nullopt;
}

// What the window manager lets the user do with the window
// (_NET_WM_ALLOWED_ACTIONS), once it has framed the window and said so.
std::string AllowedActions(const QWidget& window) {
    QString actions;
    const bool said = QTest::qWaitFor(
        [&] {
            actions = WindowProperty(window.winId(), "_NET_WM_ALLOWED_ACTIONS");
            return actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"));
        },
        3000);
    return said ? actions.toStdString() : std::string();
}

void ExpectNoMaximising(const QWidget& window, bool minimisable) {
    const std::optional<MotifHints> hints = ReadMotifHints(window);
    ASSERT_TRUE(hints) << "no _MOTIF_WM_HINTS on the window";
    // Only hints that name functions and decorations leave out the rest.
    EXPECT_TRUE(hints->Flags & MotifHints::HasFunctions);
    EXPECT_TRUE(hints->Flags & MotifHints::HasDecorations);
    EXPECT_FALSE(hints->Functions & MotifHints::MaximiseFunction) << std::hex << hints->Functions;
    EXPECT_FALSE(hints->Decorations & MotifHints::MaximiseButton) << std::hex << hints->Decorations;
    EXPECT_EQ(bool(hints->Functions & MotifHints::MinimiseFunction), minimisable);
    EXPECT_EQ(bool(hints->Decorations & MotifHints::MinimiseButton), minimisable);

    // openbox keeps the buttons of its title layout in place and draws one
    // the window does not offer in its disabled look; what it offers is this.
    const std::string actions = AllowedActions(window);
    ASSERT_FALSE(actions.empty()) << "the window manager told no allowed actions";
    EXPECT_EQ(actions.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << actions;
    EXPECT_EQ(actions.find("_NET_WM_ACTION_RESIZE"), std::string::npos) << actions;
}

TEST_F(WindowManagerTest, NeitherTheMainNorTheHelpWindowCanBeMaximised) {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    {
        SCOPED_TRACE("the main window at start");
        ExpectNoMaximising(window_, true);
    }
    drive_.WalkTo(Page::Conductor);
    {
        SCOPED_TRACE("the main window grown for the tables");
        ExpectNoMaximising(window_, true);
    }

    drive_.PressKey(Qt::Key_F1);
    HelpWindow& help = window_.Help();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    {
        SCOPED_TRACE("the help window");
        ExpectNoMaximising(help, false);
    }
    help.close();
}

// The window's _NET_WM_ICON as xprop reads it: the words of every picture,
// each a width, a height and width x height ARGB words.
QList<quint32> WindowIconWords(WId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("-notype"),
                 QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"),
                 QStringLiteral("_NET_WM_ICON")});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) {
        return {};
    }
    // "_NET_WM_ICON = 16, 16, 0, 0, ..."
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<quint32> words;
    for (const QString& word :
         text.mid(text.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        words.push_back(word.trimmed().toUInt());
    }
    return words;
}

TEST_F(WindowManagerTest, TheIconGoesToTheWindowSystemInTheWindowSizesOnly) {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    const QList<quint32> words = WindowIconWords(window_.winId());
    ASSERT_FALSE(words.isEmpty()) << "no _NET_WM_ICON on the window";

    const qreal scale = qApp->devicePixelRatio();
    QList<int> sizes;
    for (qsizetype at = 0; at + 2 <= words.size();) {
        const int width = static_cast<int>(words[at]);
        const int height = static_cast<int>(words[at + 1]);
        ASSERT_EQ(width, height);
        ASSERT_LE(at + 2 + qsizetype(width) * height, words.size());
        sizes.push_back(width);
        // Where a picture is sent at a size that was rendered, it is that
        // PNG, carried through the premultiplied form a pixmap keeps.
        const QImage png(QStringLiteral(":/icons/halvory-%1.png").arg(width));
        if (!png.isNull()) {
            const QImage expected = png.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                        .convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    ASSERT_EQ(words[at + 2 + y * width + x], expected.pixel(x, y))
                        << width << " pixels, at " << x << "," << y;
                }
            }
        }
        at += 2 + qsizetype(width) * height;
    }
    QList<int> expected;
    for (const int size : {16, 24, 32, 48, 64}) {
        expected.push_back(qRound(size * scale));
    }
    EXPECT_EQ(sizes, expected);
}

} // namespace
} // namespace halvory::testing
