// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/table_numbers.h"
#include "engine/build_sheet.h"
#include "engine/design_record.h"
#include "fuzz_input.h"
#include "report/choke_drawing.h"
#include "report/sheet_paper.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

// Draws the choke of a made-up sheet, as no design would give it: any
// stamping's dimensions, any assumptions, any counts of turns and layers, any
// build and room, NaNs and infinities among them. The drawing promises, of
// whatever it is given:
//  - its SVG is at most ChokeDrawing::MostShapes shapes and under 2 MB, a
//    whole document;
//  - it paints on a screen's image without fault.
//
// Input: numbers one after another, each one byte: below 0x80 it picks one
// of the notable values below, otherwise the next 8 bytes are its bits. In
// turn: A, B, C, D, E, the coated diameter, the former's wall, the end and
// top clearances, the layer insulation, the turns per layer, the layers, the
// room, the build, the stack height and the gap; a number missing is 0.

namespace {

using namespace halvory;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Max = std::numeric_limits<double>::max();
constexpr double Denormal = std::numeric_limits<double>::denorm_min();

// Stamping 11's dimensions, the example's winding, counts near the drawing's
// own bounds, and the edges of the number line.
constexpr std::array<double, 32> Notable{
    0,      -0.0,   1,     -1,    NaN,   Inf, -Inf, Denormal, Max, 1e-300, 1e300,
    19.05,  76.2,   57.15, 9.525, 0.808, 1.5, 0.5,  0.05,     42,  22,     16.55,
    18.826, 66.111, 0.8,   2000,  8000,  400, 401,  1e5,      1e6, 1e-6,
};

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "the drawing broke a promise: %s\n", what);
        std::abort();
    }
}

// The drawing needs fonts, and so an application, on no display.
void StartApplication() {
    static int argc = 1;
    static char name[] = "drawing_fuzz";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}

std::size_t Shapes(const QByteArray& svg) {
    // Every element is one line of its own; the XML declaration, the root,
    // the title and the description and the root's end are not shapes.
    return static_cast<std::size_t>(svg.count('\n')) - 5;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartApplication();
    FuzzInput in(data, size, Notable);
    BuildSheetResult result;
    Stamping& st = result.Lamination;
    st.No = "made up";
    st.A = in.Number();
    st.B = in.Number();
    st.C = in.Number();
    st.D = in.Number();
    st.E = in.Number();
    st.WindowArea = WindowWidthOf(st) * WindowHeightOf(st);
    DesignRecord record;
    record.CoatedDiameter = in.Number();
    Construction& c = result.Assumptions;
    c.FormerWall = in.Number();
    c.EndClearance = in.Number();
    c.TopClearance = in.Number();
    c.LayerInsulation = in.Number();
    BuildSheet sheet;
    sheet.TurnsPerLayer = in.Number();
    sheet.Layers = in.Number();
    sheet.WindingRoom = in.Number();
    sheet.WindingBuild = in.Number();
    sheet.StackHeight = in.Number();
    sheet.GapLength = in.Number();
    sheet.WholeTurns = sheet.TurnsPerLayer * sheet.Layers;
    sheet.Fits = sheet.WindingBuild <= sheet.WindingRoom;
    result.Sheet = sheet;

    const QByteArray svg = ChokeSvg(record, result);
    Check(svg.startsWith("<?xml") && svg.endsWith("</svg>\n"), "the SVG is a whole document");
    Check(svg.size() < 2 * 1024 * 1024, "the SVG is under 2 MB");
    Check(Shapes(svg) <= std::size_t{ChokeDrawing::MostShapes},
          "the SVG holds no more shapes than the drawing's bound");

    QImage screen(320, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    ChokeDrawing(record, result).Paint(painter, QRectF(0, 0, 320, 200));
    return 0;
}
