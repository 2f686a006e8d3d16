#include "Layers.h"

#include <QPainter>

namespace drawing {

void Layers::fill(const QPainterPath& path, const QBrush& brush)
{
    layers_.push_back({path, brush});
}

void Layers::fill(const QRectF& rect, const QBrush& brush)
{
    QPainterPath path;
    path.addRect(rect);
    fill(path, brush);
}

void Layers::paint(QPainter& painter) const
{
    for (const Layer& layer : layers_)
        painter.fillPath(layer.path, layer.brush);
}

} // namespace drawing
