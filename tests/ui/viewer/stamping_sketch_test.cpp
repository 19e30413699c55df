// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/viewer/stamping_sketch.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>
#include <utility>

// The sketch is checked on its rendered pixels, at whatever scale factor the
// test runs with: a logical pixel covers dpr x dpr device pixels, and a
// one-pixel line lights at least one of them.

namespace halvory {
namespace {

// Renders the sketch into an image before each test and compares its pixels with four pure
// colours. SetUp stores the picture and its scale factor, which the tests share through the
// fixture. Shows and IsAll both rest on DevicePixels: a line passes with one matching device
// pixel, while ground must match throughout. Two tables of named positions feed the line and
// ground tests; the last two tests read device pixels directly, looking for blended colours and
// for lines that are too thick.
const QColor Black{0, 0, 0};
const QColor Yellow{255, 255, 0};
const QColor Red{255, 0, 0};
const QColor Green{0, 255, 0};

class SketchImage : public ::testing::Test {
protected:
    void SetUp() override {
        // grab() paints the widget into a pixmap without a window being shown, so the test needs
        // no active window or event loop.
        const QPixmap pixmap = sketch.grab();
        // The ratio comes from the grabbed pixmap itself, so it belongs to the pixels read below.
        // It must be set before DevicePixels runs, since that method maps logical positions to
        // device pixels with it.
        dpr = pixmap.devicePixelRatio();
        image = pixmap.toImage();
    }

    // How many of the device pixels of the logical pixel (x, y) have the colour.
    int DevicePixels(int x, int y, const QColor& colour) const {
        // The ratio is a floating-point number, while the block of device pixels needs a whole
        // side length. At a ratio of 2, the logical pixel (8, 120) covers columns 16 to 17 and
        // rows 240 to 241.
        const int scale = qRound(dpr);
        int count = 0;
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                // Building a QColor from the raw pixel value ignores its alpha and yields an
                // opaque colour, so it can equal the opaque constants above.
                count += QColor(image.pixel(x * scale + dx, y * scale + dy)) == colour ? 1 : 0;
            }
        }
        return count;
    }
    // One match is enough because a line stays one device pixel wide: at a ratio of 2 a vertical
    // line fills only 2 of the 4 device pixels.
    bool Shows(int x, int y, const QColor& colour) const { return DevicePixels(x, y, colour) > 0; }
    // Requires the full block, 4 of 4 at a ratio of 2, so that a stray line through part of a
    // logical pixel is noticed.
    bool IsAll(int x, int y, const QColor& colour) const {
        return DevicePixels(x, y, colour) == qRound(dpr) * qRound(dpr);
    }

    StampingSketch sketch;
    double dpr = 1;
    QImage image;
};

TEST_F(SketchImage, HasItsOwnSizeAtEveryScale) {
    EXPECT_EQ(sketch.size(), QSize(243, 245));
    // The widget's size is in logical pixels and the image's in device pixels, hence the factor: a
    // ratio of 2 gives 486 x 490.
    EXPECT_EQ(image.size(), QSize(243, 245) * dpr);
}

// One logical position on the sketch with the colour expected there; the text only names the spot
// in a failure message.
struct PixelCase {
    const char* what;
    int x;
    int y;
    QColor colour;
};

// Positions on the outlines and on the dimension lines, away from crossings.
const PixelCase Lit[] = {
    {.what = "frame left", .x = 8, .y = 120, .colour = Yellow},
    {.what = "frame right", .x = 233, .y = 120, .colour = Yellow},
    {.what = "frame top", .x = 120, .y = 9, .colour = Yellow},
    {.what = "frame bottom", .x = 120, .y = 234, .colour = Yellow},
    {.what = "frame corner", .x = 8, .y = 9, .colour = Yellow},
    {.what = "I top", .x = 180, .y = 40, .colour = Red},
    {.what = "I bottom", .x = 180, .y = 63, .colour = Red},
    {.what = "I left", .x = 25, .y = 50, .colour = Red},
    {.what = "I right", .x = 219, .y = 50, .colour = Red},
    {.what = "E outer left", .x = 25, .y = 150, .colour = Red},
    {.what = "E outer right", .x = 219, .y = 150, .colour = Red},
    {.what = "left limb top", .x = 40, .y = 85, .colour = Red},
    {.what = "centre limb top", .x = 100, .y = 85, .colour = Red},
    {.what = "right limb top", .x = 205, .y = 85, .colour = Red},
    {.what = "left window outer side", .x = 51, .y = 100, .colour = Red},
    {.what = "left window inner side", .x = 95, .y = 100, .colour = Red},
    {.what = "right window inner side", .x = 149, .y = 100, .colour = Red},
    {.what = "right window outer side", .x = 193, .y = 100, .colour = Red},
    {.what = "left window bottom", .x = 60, .y = 174, .colour = Red},
    {.what = "right window bottom", .x = 180, .y = 174, .colour = Red},
    {.what = "E bottom", .x = 100, .y = 197, .colour = Red},
    {.what = "centre limb edge beside A's arrow", .x = 95, .y = 136, .colour = Red},
    {.what = "outer limb edge beside D's arrow", .x = 25, .y = 136, .colour = Red},
    {.what = "A line", .x = 105, .y = 136, .colour = Green},
    {.what = "A arrow tip", .x = 96, .y = 136, .colour = Green},
    {.what = "A arrow tip, right", .x = 148, .y = 136, .colour = Green},
    {.what = "left D arrow tip", .x = 26, .y = 136, .colour = Green},
    {.what = "right D arrow tip", .x = 218, .y = 136, .colour = Green},
    {.what = "B line", .x = 60, .y = 205, .colour = Green},
    {.what = "B line, right", .x = 180, .y = 205, .colour = Green},
    {.what = "B extension left", .x = 25, .y = 208, .colour = Green},
    {.what = "B extension right", .x = 219, .y = 208, .colour = Green},
    {.what = "C line in the I", .x = 73, .y = 50, .colour = Green},
    {.what = "C line in the gap", .x = 73, .y = 75, .colour = Green},
    {.what = "C line in the window", .x = 73, .y = 150, .colour = Green},
    {.what = "C line in the back", .x = 73, .y = 185, .colour = Green},
    {.what = "E arrow above the I", .x = 122, .y = 32, .colour = Green},
    {.what = "E arrow below the I", .x = 122, .y = 72, .colour = Green},
    {.what = "E arrow above the back", .x = 168, .y = 165, .colour = Green},
    {.what = "E arrow below the back", .x = 168, .y = 210, .colour = Green},
};

// Positions that must be black over their whole logical pixel. Those at x 7 and 9 enclose the
// frame's left line at x 8, so a line that is shifted or too thick fails here. The gaps for the
// letters are black because the letters are separate labels laid over the sketch, not part of its
// picture.
const PixelCase Dark[] = {
    {.what = "outside the frame", .x = 3, .y = 3, .colour = Black},
    {.what = "just inside the frame", .x = 9, .y = 120, .colour = Black},
    {.what = "just outside the frame", .x = 7, .y = 120, .colour = Black},
    {.what = "inside the I", .x = 180, .y = 52, .colour = Black},
    {.what = "gap between I and E", .x = 180, .y = 75, .colour = Black},
    {.what = "inside the left window", .x = 60, .y = 100, .colour = Black},
    {.what = "inside the centre limb", .x = 110, .y = 110, .colour = Black},
    {.what = "inside the back of the E", .x = 100, .y = 185, .colour = Black},
    {.what = "A's letter stands in its line's gap", .x = 120, .y = 136, .colour = Black},
    {.what = "B's letter stands in its line's gap", .x = 120, .y = 205, .colour = Black},
    {.what = "C's letter stands in its line's gap", .x = 73, .y = 118, .colour = Black},
    {.what = "the first E letter stands between its arrows", .x = 122, .y = 52, .colour = Black},
    {.what = "the second E letter stands between its arrows", .x = 168, .y = 185, .colour = Black},
    {.what = "below the E, beside the extension line", .x = 30, .y = 201, .colour = Black},
};

TEST_F(SketchImage, OutlinesAndDimensionLinesInTheirColours) {
    for (const PixelCase& c : Lit) {
        EXPECT_TRUE(Shows(c.x, c.y, c.colour))
            << c.what << " at " << c.x << "," << c.y << " is not " << c.colour.name().toStdString();
    }
}

TEST_F(SketchImage, GroundStaysBlackBetweenTheLines) {
    for (const PixelCase& c : Dark) {
        EXPECT_TRUE(IsAll(c.x, c.y, c.colour)) << c.what << " at " << c.x << "," << c.y;
    }
}

// Blurring by scaling or antialiasing would leave mixed colours along every edge.
TEST_F(SketchImage, UsesOnlyItsFourPureColours) {
    // Mixed pixels are counted and checked once at the end, so a blurred picture gives a single
    // failure with a number instead of one for each pixel.
    int mixed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour(image.pixel(x, y));
            if (colour != Black && colour != Yellow && colour != Red && colour != Green) {
                ++mixed;
            }
        }
    }
    EXPECT_EQ(mixed, 0);
}

// Each one-pixel line lights one device pixel across, at any scale.
TEST_F(SketchImage, LinesAreOneDevicePixelWide) {
    const int scale = qRound(dpr);
    struct Point {
        int X, Y;
    };
    // Three vertical lines, one each from the frame, the outline and the dimension lines, taken at
    // heights where no other line runs close beside them.
    for (const auto& [x, y] :
         {Point{.X = 8, .Y = 120}, Point{.X = 25, .Y = 150}, Point{.X = 73, .Y = 150}}) {
        int lit = 0;
        // Scans one device row from two logical pixels left of the position to two right of it.
        // For x 8 at a ratio of 2 that is columns 12 to 20, of which exactly one may differ from
        // black, wherever in the logical pixel it falls.
        for (int dx = -2 * scale; dx <= 2 * scale; ++dx) {
            lit += QColor(image.pixel(x * scale + dx, y * scale)) != Black ? 1 : 0;
        }
        EXPECT_EQ(lit, 1) << "line at x " << x;
    }
}

} // namespace
} // namespace halvory
