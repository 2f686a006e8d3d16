#include "Layers.h"

#include <QImage>
#include <QPainter>

namespace drawing {

void Layers::fill(const QPainterPath& path, const QBrush& brush)
{
    // Neighbours of the same opaque colour look the same as one shape, which fills faster.
    if (!layers_.empty() && brush.style() == Qt::SolidPattern && brush.isOpaque() &&
        layers_.back().brush == brush) {
        layers_.back().path.addPath(path);
        return;
    }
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

void Layers::prepare() const
{
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
}

} // namespace drawing
