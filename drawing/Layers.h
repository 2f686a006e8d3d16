#pragma once

#include <QBrush>
#include <QPainterPath>
#include <vector>

class QPainter;

namespace drawing {

// Shapes with their fills, painted in order. Parts of the meter that never change
// are worked out once as layers and then only filled, at whatever scale.
class Layers {
public:
    void fill(const QPainterPath& path, const QBrush& brush);
    void fill(const QRectF& rect, const QBrush& brush);
    void paint(QPainter& painter) const;

    // Paints the layers once, small, so that every path has worked out what Qt
    // computes on first use; after that painting only reads them, from any thread.
    void prepare() const;

private:
    struct Layer {
        QPainterPath path;
        QBrush brush;
    };
    std::vector<Layer> layers_;
};

} // namespace drawing
