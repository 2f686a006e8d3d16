#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QTransform>
#include <functional>
#include <vector>

class QPainter;

namespace drawing {

// One filled area of a drawing: the path in the coordinates it was drawn in, the
// brush, and the painter's transform to the page at that moment.
struct FilledShape {
    QPainterPath path;
    QBrush brush;
    QTransform transform;
};

// What `draw` paints, as the areas it fills, in order, for the SVG and PDF writers.
// Throws std::runtime_error when it paints what a vector file of ours cannot hold
// (pictures, clipping, hairlines).
std::vector<FilledShape> recordShapes(const std::function<void(QPainter&)>& draw);

// A brush as vector files give it: one colour or a linear or radial gradient, and an
// opacity. When every colour of the brush is equally transparent, the colours are
// opaque and the opacity is theirs, which documents keep as vectors.
struct Fill {
    QColor colour;               // for a solid brush
    const QGradient* gradient{}; // else its geometry, in the brush's coordinates
    QGradientStops stops;        // from 0 to 1
    QTransform brushTransform;
    double opacity = 1;
};

// Throws std::runtime_error for the brushes that vector files of ours cannot hold
// (patterns, textures, conical gradients, gradients sized to the shape, repeats).
Fill fillOf(const QBrush& brush);

} // namespace drawing
