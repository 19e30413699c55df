// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/svg_reading.h"

#include "engine/build_sheet.h"
#include "report/choke_drawing.h"

#include <QPointF>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

namespace halvory::testing {
namespace {

constexpr double Exact = 1e-9; // mm

std::vector<QPointF> PointsOf(const SvgElement& polygon) {
    std::vector<QPointF> points;
    for (const QString& pair :
         polygon.Attributes.value(QStringLiteral("points")).toString().split(u' ')) {
        const QStringList xy = pair.split(u',');
        EXPECT_EQ(xy.size(), 2);
        points.emplace_back(xy.value(0).toDouble(), xy.value(1).toDouble());
    }
    return points;
}

// The distinct values, each less the least: where the outline's edges stand
// from its left or top edge.
std::vector<double> Steps(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::vector<double> steps;
    for (const double v : values) {
        if (steps.empty() || v - values.front() - steps.back() > 1e-6) {
            steps.push_back(v - values.front());
        }
    }
    return steps;
}

void ExpectSteps(const std::vector<double>& actual, const std::vector<double>& expected,
                 const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], Exact) << what << " " << i;
    }
}

} // namespace

double SvgElement::Number(const char* name) const {
    bool ok = false;
    const double value = Attributes.value(QLatin1String(name)).toDouble(&ok);
    EXPECT_TRUE(ok) << name << " of " << Name.toStdString();
    return value;
}

std::vector<SvgElement> SvgDocument::Named(const char* name, const QColor& fill) const {
    std::vector<SvgElement> found;
    for (const SvgElement& e : Elements) {
        if (e.Name == QLatin1String(name) && e.Fill() == fill.name()) {
            found.push_back(e);
        }
    }
    return found;
}

std::size_t SvgDocument::Count(const char* name) const {
    return std::count_if(Elements.begin(), Elements.end(),
                         [&](const SvgElement& e) { return e.Name == QLatin1String(name); });
}

QString SvgDocument::TextOf(const char* name) const {
    for (const SvgElement& e : Elements) {
        if (e.Name == QLatin1String(name)) {
            return e.Text;
        }
    }
    return {};
}

QStringList SvgDocument::Texts() const {
    QStringList texts;
    for (const SvgElement& e : Elements) {
        if (e.Name == QStringLiteral("text")) {
            texts << e.Text;
        }
    }
    return texts;
}

SvgDocument ParseSvg(const QByteArray& document) {
    SvgDocument svg;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        SvgElement e{xml.name().toString(), xml.namespaceUri().toString(), xml.attributes(), {}};
        if (e.Name == QStringLiteral("svg")) {
            svg.Root = e;
            continue;
        }
        if (e.Name == QStringLiteral("text") || e.Name == QStringLiteral("title") ||
            e.Name == QStringLiteral("desc")) {
            e.Text = xml.readElementText();
        }
        svg.Elements.push_back(e);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(svg.Root.Namespace, QStringLiteral("http://www.w3.org/2000/svg"));
    return svg;
}

std::optional<double> ExpectOutlineOf(const SvgDocument& svg, const Stamping& st) {
    // The first shape in steel is the I, then the E with its limbs up.
    const std::vector<SvgElement> rects = svg.Named("rect", drawing_colour::Steel);
    const std::vector<SvgElement> polygons = svg.Named("polygon", drawing_colour::Steel);
    if (rects.empty() || polygons.size() != 1) {
        ADD_FAILURE() << "no outline of an I and an E in steel";
        return std::nullopt;
    }
    const SvgElement& i = rects.front();
    EXPECT_NEAR(i.Number("width"), st.B, Exact);
    EXPECT_NEAR(i.Number("height"), st.E, Exact);
    const std::vector<QPointF> e = PointsOf(polygons.front());
    if (e.size() != 12) {
        ADD_FAILURE() << "the E has " << e.size() << " corners";
        return std::nullopt;
    }
    std::vector<double> xs;
    std::vector<double> ys;
    for (const QPointF& p : e) {
        xs.push_back(p.x());
        ys.push_back(p.y());
    }
    const double w = WindowWidthOf(st);
    // Outer limb, window, centre limb, window, outer limb across; the limbs'
    // tops, the windows' bottoms and the back of the E down.
    ExpectSteps(Steps(xs), {0, st.D, st.D + w, st.D + w + st.A, st.B - st.D, st.B}, "across");
    ExpectSteps(Steps(ys), {0, WindowHeightOf(st), st.C - st.E}, "down");
    EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), i.Number("x"), Exact);
    return *std::min_element(ys.begin(), ys.end()) - i.Number("y") - st.E;
}

} // namespace halvory::testing
