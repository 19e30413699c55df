// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plain_first_page.h"
#include "support/test_support.h"
#include "ui/main_window/main_window.h"

#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Halvory's first frame is the same picture as that of the first page built
// of plain widgets (bench/plain_first_page.h), against which the start-up
// benchmark measures it: that program must show no less than Halvory does.

namespace halvory::testing {
namespace {

// Shows the window and gives the frame that the platform received at its
// first paint, as the start-up benchmark's probe sees it: the backing store's
// picture, read right after the first paint event has been handled.
QImage FirstFrame(QWidget& window) {
    class Watch final : public QObject {
    public:
        Watch(QWidget& window, QEventLoop& loop, QImage& frame)
            : window_(window), loop_(loop), frame_(frame) {
            window.installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched == &window_ && event->type() == QEvent::Paint) {
                window_.removeEventFilter(this);
                QTimer::singleShot(0, &loop_, [this] {
                    frame_ = window_.screen()->grabWindow(window_.winId()).toImage();
                    loop_.quit();
                });
            }
            return false;
        }

    private:
        QWidget& window_;
        QEventLoop& loop_;
        QImage& frame_;
    };

    QEventLoop loop;
    QImage frame;
    Watch watch(window, loop, frame);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
    return frame;
}

// How many pixels of two pictures of one size differ, and the first that does.
struct Difference {
    int Pixels = 0;
    QPoint First;
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference difference;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (left.pixel(x, y) != right.pixel(x, y)) {
                if (difference.Pixels++ == 0) {
                    difference.First = QPoint(x, y);
                }
            }
        }
    }
    return difference;
}

QImage HalvorysFirstFrame() {
    RecordingOpener opener;
    MainWindow window(opener);
    return FirstFrame(window);
}

QImage PlainFirstFrame() {
    const auto page = bench::PlainFirstPage();
    return FirstFrame(*page);
}

// The clock panels show the time and the date of the moment. Both frames are
// taken within one minute of the clock, so the two show the same texts and
// every pixel is compared, the clock's too; when the minute turned over in
// between, both are taken again.
TEST(FirstFrame, IsThatOfThePlainFirstPagePixelForPixel) {
    const LocaleScope locale(AmericanEnglish());
    const auto minute = [] {
        return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    };
    QImage halvory;
    QImage plain;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString before = minute();
        halvory = HalvorysFirstFrame();
        plain = PlainFirstFrame();
        if (minute() == before) {
            break;
        }
    }
    ASSERT_FALSE(halvory.isNull()) << "Halvory painted no frame";
    ASSERT_FALSE(plain.isNull()) << "the plain first page painted no frame";
    ASSERT_EQ(halvory.size(), plain.size());
    EXPECT_EQ(halvory.devicePixelRatio(), plain.devicePixelRatio());
    const Difference difference = Compare(halvory, plain);
    EXPECT_EQ(difference.Pixels, 0)
        << "the first differs at " << difference.First.x() << "," << difference.First.y();
}

} // namespace
} // namespace halvory::testing
