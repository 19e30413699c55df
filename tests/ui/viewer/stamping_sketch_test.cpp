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

const QColor Black{0, 0, 0};
const QColor Yellow{255, 255, 0};
const QColor Red{255, 0, 0};
const QColor Green{0, 255, 0};

class SketchImage : public ::testing::Test {
protected:
    void SetUp() override {
        const QPixmap pixmap = sketch.grab();
        dpr = pixmap.devicePixelRatio();
        image = pixmap.toImage();
    }

    // How many of the device pixels of the logical pixel (x, y) have the colour.
    int DevicePixels(int x, int y, const QColor& colour) const {
        const int scale = qRound(dpr);
        int count = 0;
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                count += QColor(image.pixel(x * scale + dx, y * scale + dy)) == colour ? 1 : 0;
            }
        }
        return count;
    }
    bool Shows(int x, int y, const QColor& colour) const { return DevicePixels(x, y, colour) > 0; }
    bool IsAll(int x, int y, const QColor& colour) const {
        return DevicePixels(x, y, colour) == qRound(dpr) * qRound(dpr);
    }

    StampingSketch sketch;
    double dpr = 1;
    QImage image;
};

TEST_F(SketchImage, HasItsOwnSizeAtEveryScale) {
    EXPECT_EQ(sketch.size(), QSize(243, 245));
    EXPECT_EQ(image.size(), QSize(243, 245) * dpr);
}

struct PixelCase {
    const char* what;
    int x;
    int y;
    QColor colour;
};

// Positions on the outlines and on the dimension lines, away from crossings.
const PixelCase Lit[] = {
    {"frame left", 8, 120, Yellow},
    {"frame right", 233, 120, Yellow},
    {"frame top", 120, 9, Yellow},
    {"frame bottom", 120, 234, Yellow},
    {"frame corner", 8, 9, Yellow},
    {"I top", 180, 40, Red},
    {"I bottom", 180, 63, Red},
    {"I left", 25, 50, Red},
    {"I right", 219, 50, Red},
    {"E outer left", 25, 150, Red},
    {"E outer right", 219, 150, Red},
    {"left limb top", 40, 85, Red},
    {"centre limb top", 100, 85, Red},
    {"right limb top", 205, 85, Red},
    {"left window outer side", 51, 100, Red},
    {"left window inner side", 95, 100, Red},
    {"right window inner side", 149, 100, Red},
    {"right window outer side", 193, 100, Red},
    {"left window bottom", 60, 174, Red},
    {"right window bottom", 180, 174, Red},
    {"E bottom", 100, 197, Red},
    {"centre limb edge beside A's arrow", 95, 136, Red},
    {"outer limb edge beside D's arrow", 25, 136, Red},
    {"A line", 105, 136, Green},
    {"A arrow tip", 96, 136, Green},
    {"A arrow tip, right", 148, 136, Green},
    {"left D arrow tip", 26, 136, Green},
    {"right D arrow tip", 218, 136, Green},
    {"B line", 60, 205, Green},
    {"B line, right", 180, 205, Green},
    {"B extension left", 25, 208, Green},
    {"B extension right", 219, 208, Green},
    {"C line in the I", 73, 50, Green},
    {"C line in the gap", 73, 75, Green},
    {"C line in the window", 73, 150, Green},
    {"C line in the back", 73, 185, Green},
    {"E arrow above the I", 122, 32, Green},
    {"E arrow below the I", 122, 72, Green},
    {"E arrow above the back", 168, 165, Green},
    {"E arrow below the back", 168, 210, Green},
};

const PixelCase Dark[] = {
    {"outside the frame", 3, 3, Black},
    {"just inside the frame", 9, 120, Black},
    {"just outside the frame", 7, 120, Black},
    {"inside the I", 180, 52, Black},
    {"gap between I and E", 180, 75, Black},
    {"inside the left window", 60, 100, Black},
    {"inside the centre limb", 110, 110, Black},
    {"inside the back of the E", 100, 185, Black},
    {"A's letter stands in its line's gap", 120, 136, Black},
    {"B's letter stands in its line's gap", 120, 205, Black},
    {"C's letter stands in its line's gap", 73, 118, Black},
    {"the first E letter stands between its arrows", 122, 52, Black},
    {"the second E letter stands between its arrows", 168, 185, Black},
    {"below the E, beside the extension line", 30, 201, Black},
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
    for (const auto& [x, y] : {std::pair{8, 120}, std::pair{25, 150}, std::pair{73, 150}}) {
        int lit = 0;
        for (int dx = -2 * scale; dx <= 2 * scale; ++dx) {
            lit += QColor(image.pixel(x * scale + dx, y * scale)) != Black ? 1 : 0;
        }
        EXPECT_EQ(lit, 1) << "line at x " << x;
    }
}

} // namespace
} // namespace halvory
