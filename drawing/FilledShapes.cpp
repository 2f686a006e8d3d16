/*
 * Records what a QPainter draws as a list of filled shapes for vector files, instead of pixels.
 * recordShapes paints through a ShapeDevice whose ShapeEngine turns each path, rectangle and
 * polygon into a FilledShape holding the path, the brush and the transform current at that moment.
 * Pen strokes are widened into outlines, so they become fills too. Parts the engine cannot keep
 * are noted during drawing and thrown as an error once painting ends. fillOf then splits a
 * recorded brush into a colour or padded gradient stops plus a separate opacity.
 */
#include "FilledShapes.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <climits>
#include <stdexcept>

namespace drawing {
namespace {

// A paint engine that keeps every fill as a shape instead of painting pixels.
class ShapeEngine : public QPaintEngine {
public:
    // Every feature, so that QPainter hands over paths, gradients and transforms unchanged.
    ShapeEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only brush, pen and transform are kept, because add reads exactly these for every later draw
    // call.
    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyBrush)
            brush_ = state.brush();
        if (dirty & DirtyPen)
            pen_ = state.pen();
        if (dirty & DirtyTransform)
            transform_ = state.transform();
        // The default null origin is accepted; any other origin would shift patterns in a way the
        // shapes do not record.
        if ((dirty & DirtyBrushOrigin) && !state.brushOrigin().isNull())
            unsupported("moved brush origins");
        if ((dirty & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) && state.isClipEnabled())
            unsupported("clipping");
    }

    void drawPath(const QPainterPath& path) override
    {
        if (brush_.style() != Qt::NoBrush)
            add(path, brush_);
        // A pen without a brush would paint nothing, so no stroke is recorded for it.
        if (pen_.style() == Qt::NoPen || pen_.brush().style() == Qt::NoBrush)
            return;
        if (pen_.isCosmetic()) {
            unsupported("hairlines");
            return;
        }
        // The stroker takes the pen's width, caps, joins and dashes, so a 0.9-wide line becomes a
        // 0.9-wide filled area in the pen's brush.
        QPainterPathStroker stroker(pen_);
        add(stroker.createStroke(path), pen_.brush());
    }

    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            QPainterPath path;
            path.addRect(rects[i]);
            drawPath(path);
        }
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // Polylines are stroked but never filled: the brush is emptied for this one call and then
        // put back.
        if (mode == PolylineMode) {
            const QBrush brush = std::exchange(brush_, QBrush());
            drawPath(path);
            brush_ = brush;
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        drawPath(path);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override
    {
        unsupported("pictures");
    }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        unsupported("pictures");
    }

    std::vector<FilledShape> shapes;
    QString unsupportedPart;

private:
    void add(const QPainterPath& path, const QBrush& brush)
    {
        // A non-affine transform cannot be kept with the shape, so that shape is dropped and
        // reported.
        if (transform_.isAffine())
            shapes.push_back({path, brush, transform_});
        else
            unsupported("perspective");
    }

    void unsupported(const char* part)
    {
        // Keeps only the first unsupported part, and the exception names that one.
        if (unsupportedPart.isEmpty())
            unsupportedPart = QString::fromLatin1(part);
    }

    QBrush brush_;
    QPen pen_;
    QTransform transform_;
};

// A page of no particular size: the shapes keep the coordinates they were drawn in.
class ShapeDevice : public QPaintDevice {
public:
    // The engine is mutable because paintEngine() is const but must hand out a usable engine.
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable ShapeEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            // A 1,048,576-pixel square page, so drawing is not limited by the device size. At 96
            // dpi its millimetre size works out to int(1,048,576 × 25.4 / 96) = 277,435.
            return 1 << 20;
        case PdmWidthMM:
        case PdmHeightMM:
            return int((1 << 20) * 25.4 / 96);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
};

} // namespace

// The callback must paint only with the painter it receives. Errors from starting, or from
// unsupported parts, arrive as std::runtime_error.
std::vector<FilledShape> recordShapes(const std::function<void(QPainter&)>& draw)
{
    ShapeDevice device;
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("cannot start drawing the vector file");
    draw(painter);
    painter.end();
    // The check comes after end(), so the painter is always finished before the exception leaves.
    if (!device.engine.unsupportedPart.isEmpty())
        throw std::runtime_error(
            QStringLiteral("the drawing holds %1, which vector files cannot hold")
                .arg(device.engine.unsupportedPart)
                .toStdString());
    return std::move(device.engine.shapes);
}

Fill fillOf(const QBrush& brush)
{
    Fill fill;
    fill.brushTransform = brush.transform();
    if (brush.style() == Qt::SolidPattern) {
        fill.colour = brush.color();
        // A solid colour's alpha moves into opacity and the colour itself becomes opaque, e.g.
        // alpha 0.55 gives opacity 0.55.
        fill.opacity = fill.colour.alphaF();
        fill.colour.setAlphaF(1);
        return fill;
    }
    const QGradient* gradient = brush.gradient();
    if (!gradient || (gradient->type() != QGradient::LinearGradient &&
                      gradient->type() != QGradient::RadialGradient))
        throw std::runtime_error("vector files hold plain colours and gradients only");
    if (gradient->coordinateMode() != QGradient::LogicalMode ||
        gradient->spread() != QGradient::PadSpread)
        throw std::runtime_error("vector files hold gradients in the drawing's coordinates only");
    fill.gradient = gradient;
    fill.stops = gradient->stops();
    // A gradient with no stops is treated as solid black from 0 to 1.
    if (fill.stops.isEmpty())
        fill.stops = {{0, Qt::black}, {1, Qt::black}};
    // Beyond its first and last stop a gradient keeps their colours.
    if (fill.stops.first().first > 0)
        fill.stops.prepend({0, fill.stops.first().second});
    // Together with the step above, stops {0.2 red, 0.8 blue} become {0 red, 0.2 red, 0.8 blue, 1
    // blue}.
    if (fill.stops.last().first < 1)
        fill.stops.append({1, fill.stops.last().second});
    const float alpha = fill.stops.first().second.alphaF();
    const bool constantAlpha =
        std::all_of(fill.stops.begin(), fill.stops.end(),
                    [&](const QGradientStop& s) { return s.second.alphaF() == alpha; });
    // When every stop shares one alpha it becomes the fill's opacity and the stops turn opaque.
    // Otherwise each stop keeps its own alpha.
    if (constantAlpha) {
        fill.opacity = alpha;
        for (QGradientStop& stop : fill.stops)
            stop.second.setAlphaF(1);
    }
    return fill;
}

} // namespace drawing
