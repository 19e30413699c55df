// SPDX-FileCopyrightText: the Halvory developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/svg_canvas.h"

#include "report/exchange_number.h"

#include <QColor>
#include <QFont>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTextItem>
#include <QTransform>
#include <QtMath>

#include <cmath>
#include <limits>

namespace halvory {
namespace {

// A user unit is a millimetre; fonts given in points are sized as on a device
// of this many units to the inch, the whole number nearest to 25.4.
constexpr int DotsPerInch = 25;

QByteArray Number(double value) {
    if (value == 0) {
        value = 0; // no "-0"
    }
    // The shortest text that reads back as the same double, with the point,
    // as the command line writes its numbers.
    char text[ExchangeNumberRoom];
    return QByteArray(text, WriteExchangeNumber(text, value) - text);
}

QByteArray Escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

QByteArray ColourOf(const QColor& colour) {
    return colour.name(QColor::HexRgb).toLatin1();
}

} // namespace

// Writes each primitive as one element into the document's body.
class SvgPaintEngine final : public QPaintEngine {
public:
    SvgPaintEngine() : QPaintEngine(AllFeatures) {}

    bool begin(QPaintDevice*) override {
        body_.clear();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) {
            pen_ = state.pen();
        }
        if (dirty & DirtyBrush) {
            brush_ = state.brush();
        }
        if (dirty & DirtyTransform) {
            transform_ = state.transform();
        }
    }

    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            const QLineF line = transform_.map(lines[i]);
            body_ += "<line x1=\"" + Number(line.x1()) + "\" y1=\"" + Number(line.y1()) +
                     "\" x2=\"" + Number(line.x2()) + "\" y2=\"" + Number(line.y2()) + "\"" +
                     Stroke() + "/>\n";
        }
    }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            if (transform_.type() <= QTransform::TxScale) {
                const QRectF rect = transform_.mapRect(rects[i]);
                body_ += "<rect x=\"" + Number(rect.x()) + "\" y=\"" + Number(rect.y()) +
                         "\" width=\"" + Number(rect.width()) + "\" height=\"" +
                         Number(rect.height()) + "\"" + Fill() + Stroke() + "/>\n";
            } else {
                const QPolygonF corners(rects[i]);
                drawPolygon(corners.constData(), 4, OddEvenMode);
            }
        }
    }

    void drawEllipse(const QRectF& rect) override {
        if (transform_.type() > QTransform::TxScale) {
            QPainterPath path;
            path.addEllipse(rect);
            drawPath(path);
            return;
        }
        const QRectF r = transform_.mapRect(rect);
        body_ += "<ellipse cx=\"" + Number(r.center().x()) + "\" cy=\"" + Number(r.center().y()) +
                 "\" rx=\"" + Number(r.width() / 2) + "\" ry=\"" + Number(r.height() / 2) + "\"" +
                 Fill() + Stroke() + "/>\n";
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QByteArray list;
        for (int i = 0; i < count; ++i) {
            const QPointF p = transform_.map(points[i]);
            list += (i == 0 ? "" : " ") + Number(p.x()) + ',' + Number(p.y());
        }
        if (mode == PolylineMode) {
            body_ += "<polyline points=\"" + list + "\" fill=\"none\"" + Stroke() + "/>\n";
        } else {
            body_ += "<polygon points=\"" + list + "\"" + Fill() + Stroke() + "/>\n";
        }
    }

    void drawPath(const QPainterPath& path) override {
        const QPainterPath mapped = transform_.map(path);
        QByteArray d;
        for (int i = 0; i < mapped.elementCount(); ++i) {
            const QPainterPath::Element e = mapped.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                d += 'M';
                break;
            case QPainterPath::LineToElement:
                d += 'L';
                break;
            case QPainterPath::CurveToElement:
                d += 'C';
                break;
            case QPainterPath::CurveToDataElement:
                d += ' ';
                break;
            }
            d += Number(e.x) + ',' + Number(e.y);
        }
        body_ += "<path d=\"" + d + "\"" + Fill() +
                 (path.fillRule() == Qt::WindingFill ? " fill-rule=\"nonzero\""
                                                     : " fill-rule=\"evenodd\"") +
                 Stroke() + "/>\n";
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QPointF at = transform_.map(p);
        const QFont font = item.font();
        const double size =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * DotsPerInch / 72.0;
        body_ += "<text x=\"" + Number(at.x()) + "\" y=\"" + Number(at.y()) + "\" font-family=\"" +
                 Escaped(font.family()) + "\" font-size=\"" + Number(size) + "\"" +
                 (font.bold() ? " font-weight=\"bold\"" : "") + " fill=\"" +
                 ColourOf(pen_.color()) + "\" xml:space=\"preserve\">" + Escaped(item.text()) +
                 "</text>\n";
    }

    // The drawing paints no pictures.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    const QByteArray& Body() const { return body_; }

private:
    QByteArray Fill() const {
        if (brush_.style() == Qt::NoBrush) {
            return " fill=\"none\"";
        }
        return " fill=\"" + ColourOf(brush_.color()) + '"';
    }

    QByteArray Stroke() const {
        if (pen_.style() == Qt::NoPen) {
            return " stroke=\"none\"";
        }
        // A cosmetic pen of width 0 is the thinnest line the device draws.
        const double width = pen_.widthF() > 0 ? pen_.widthF() * Scale() : 0.1;
        QByteArray stroke =
            " stroke=\"" + ColourOf(pen_.color()) + "\" stroke-width=\"" + Number(width) + '"';
        if (pen_.style() != Qt::SolidLine) {
            QByteArray dashes;
            for (const qreal dash : pen_.dashPattern()) {
                dashes += (dashes.isEmpty() ? "" : ",") + Number(dash * width);
            }
            stroke += " stroke-dasharray=\"" + dashes + '"';
        }
        return stroke;
    }

    // How much the transform enlarges a length, for the widths of lines.
    double Scale() const { return std::sqrt(std::abs(transform_.determinant())); }

    QByteArray body_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
};

SvgCanvas::SvgCanvas(const QSizeF& size, const QString& title, const QString& description)
    : size_(size), title_(title), description_(description),
      engine_(std::make_unique<SvgPaintEngine>()) {}

SvgCanvas::~SvgCanvas() = default;

QPaintEngine* SvgCanvas::paintEngine() const {
    return engine_.get();
}

namespace {

// A length in whole units, as a device gives its size: at most the largest
// int, and none for what is no length.
int Whole(double units) {
    constexpr double Most = std::numeric_limits<int>::max();
    return units > 0 ? (units < Most ? qCeil(units) : std::numeric_limits<int>::max()) : 0;
}

} // namespace

int SvgCanvas::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
    case PdmWidthMM:
        return Whole(size_.width());
    case PdmHeight:
    case PdmHeightMM:
        return Whole(size_.height());
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return DotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        // Metrics of later Qt releases (from 6.8, the ratio as an encoded
        // fraction): 0 tells Qt they are not given, and it takes those above.
        return 0;
    }
}

QByteArray SvgCanvas::Document() const {
    const QByteArray width = Number(size_.width());
    const QByteArray height = Number(size_.height());
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + ' ' + height +
           "\">\n<title>" + Escaped(title_) + "</title>\n<desc>" + Escaped(description_) +
           "</desc>\n" + engine_->Body() + "</svg>\n";
}

} // namespace halvory
