// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/viewer/stamping_sketch.h"

#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygonF>

#include <array>

// The drawing is made of pixel coordinates from the sketch's top-left corner,
// x to the right and y downward. Each coordinate names a whole pixel; the
// painter is shifted by half a pixel so that a one-pixel line falls on that
// pixel and not across two. Lines are aliased and one device pixel wide
// (cosmetic), so the sketch is as sharp at a scale factor of 2 as at 1.

namespace halvory {
namespace {

constexpr QColor Yellow{255, 255, 0};
constexpr QColor Red{255, 0, 0};
constexpr QColor Green{0, 255, 0};

// The I piece lies across the tops of the E's limbs, with an air gap between.
constexpr int PieceLeft = 25;
constexpr int PieceRight = 219;
constexpr int ITop = 40;
constexpr int IBottom = 63;
constexpr int LimbTop = 85;
constexpr int WindowBottom = 174;
constexpr int EBottom = 197;
constexpr int LeftWindowLeft = 51;
constexpr int LeftWindowRight = 95;
constexpr int RightWindowLeft = 149;
constexpr int RightWindowRight = 193;

// The E with its three limbs pointing up, walked round its outline.
constexpr auto EOutline = std::to_array<QPoint>({
    {PieceLeft, LimbTop},
    {LeftWindowLeft, LimbTop},
    {LeftWindowLeft, WindowBottom},
    {LeftWindowRight, WindowBottom},
    {LeftWindowRight, LimbTop},
    {RightWindowLeft, LimbTop},
    {RightWindowLeft, WindowBottom},
    {RightWindowRight, WindowBottom},
    {RightWindowRight, LimbTop},
    {PieceRight, LimbTop},
    {PieceRight, EBottom},
    {PieceLeft, EBottom},
});

// Height of the limb dimensions (A and both D), and of the overall width B.
constexpr int LimbDimensionY = 136;
constexpr int WidthDimensionY = 205;

constexpr int ArrowLength = 5;
constexpr int ArrowHalfWidth = 2;

void Line(QPainter& p, QPoint from, QPoint to) {
    p.drawLine(from, to);
}

// A dimension arrow: a shaft from `tail` to `tip` and a filled head at `tip`.
// The shafts run across or down the drawing only.
void Arrow(QPainter& p, QPoint tail, QPoint tip) {
    Line(p, tail, tip);
    const QPoint along{tip.x() > tail.x()   ? 1
                       : tip.x() < tail.x() ? -1
                                            : 0,
                       tip.y() > tail.y()   ? 1
                       : tip.y() < tail.y() ? -1
                                            : 0};
    const QPoint across{along.y(), along.x()};
    const QPoint base = tip - along * ArrowLength;
    const std::array<QPoint, 3> head{
        {tip, base + across * ArrowHalfWidth, base - across * ArrowHalfWidth}};
    p.drawPolygon(head.data(), static_cast<int>(head.size()));
}

// A dimension between two parallel edges, measured across (dx) or down (dy)
// the drawing: two arrows pointing outward from the gap where the letter
// stands, each stopping one pixel short of its edge so the edge stays red.
void Dimension(QPainter& p, QPoint edge1, QPoint edge2, int gapStart, int gapEnd) {
    if (edge1.y() == edge2.y()) {
        const int y = edge1.y();
        Arrow(p, {gapStart, y}, {edge1.x() + 1, y});
        Arrow(p, {gapEnd, y}, {edge2.x() - 1, y});
    } else {
        const int x = edge1.x();
        Arrow(p, {x, gapStart}, {x, edge1.y() + 1});
        Arrow(p, {x, gapEnd}, {x, edge2.y() - 1});
    }
}

// A depth between two edges, too thin for a letter and two arrows inside it:
// one arrow comes from outside each edge, and the letter stands between them.
void Depth(QPainter& p, int x, int topEdge, int bottomEdge, int reach) {
    Arrow(p, {x, topEdge - reach}, {x, topEdge - 1});
    Arrow(p, {x, bottomEdge + reach}, {x, bottomEdge + 1});
}

void DrawFrame(QPainter& p) {
    p.setPen(QPen(Yellow, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(8, 9, 233 - 8, 234 - 9);
}

void DrawPieces(QPainter& p) {
    p.setPen(QPen(Red, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(PieceLeft, ITop, PieceRight - PieceLeft, IBottom - ITop);
    p.drawPolygon(EOutline.data(), static_cast<int>(EOutline.size()));
}

void DrawDimensions(QPainter& p) {
    p.setPen(QPen(Green, 0));
    p.setBrush(Green);

    // A, the centre limb, and D, each outer limb.
    Dimension(p, {LeftWindowRight, LimbDimensionY}, {RightWindowLeft, LimbDimensionY}, 113, 130);
    Dimension(p, {PieceLeft, LimbDimensionY}, {LeftWindowLeft, LimbDimensionY}, 30, 45);
    Dimension(p, {RightWindowRight, LimbDimensionY}, {PieceRight, LimbDimensionY}, 197, 212);

    // B, the overall width, below the E between two extension lines.
    Line(p, {PieceLeft, EBottom + 2}, {PieceLeft, WidthDimensionY + 6});
    Line(p, {PieceRight, EBottom + 2}, {PieceRight, WidthDimensionY + 6});
    Dimension(p, {PieceLeft, WidthDimensionY}, {PieceRight, WidthDimensionY}, 113, 130);

    // C, the overall height, down through the left window.
    Dimension(p, {73, ITop}, {73, EBottom}, 109, 129);

    // E, the depth of the I and of the back of the E below the right window.
    Depth(p, 122, ITop, IBottom, 13);
    Depth(p, 168, WindowBottom, EBottom, 16);
}

} // namespace

StampingSketch::StampingSketch(QWidget* parent) : QWidget(parent) {
    setFixedSize(Width, Height);
    // The whole widget is painted on every paint event.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize StampingSketch::sizeHint() const {
    return {Width, Height};
}

void StampingSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(0.5, 0.5);
    DrawFrame(p);
    DrawPieces(p);
    DrawDimensions(p);
}

} // namespace halvory
