/*
 * Produces the meter's vector files: meterShapes records the shapes that drawMeter paints through
 * a QPainter, and the SVG and PDF writers turn those shapes into file bytes. The state's scene
 * supplies the picture and meterDescription the title.
 */
#include "VectorFiles.h"

#include "FilledShapes.h"
#include "MeterDescription.h"
#include "MeterDrawing.h"
#include "MeterPainter.h"
#include "PdfWriter.h"
#include "SvgWriter.h"

#include <QPainter>

namespace drawing {
namespace {

// At 96 dpi a pixel is 25.4 / 96 mm, so 101 pixels give about 26.7 mm.
constexpr double MillimetresPerPixel = 25.4 / 96;

std::vector<FilledShape> meterShapes(const MeterScene& scene, const QTransform& place = {})
{
    return recordShapes([&](QPainter& painter) {
        // Set before drawing so every recorded shape carries the placement.
        painter.setTransform(place);
        drawMeter(painter, scene);
    });
}

} // namespace

QByteArray meterSvg(const MeterState& state)
{
    const QSizeF size(MeterWidth, MeterHeight);
    return writeSvg(
        meterShapes(sceneFor(state)),
        {QRectF(QPointF(0, 0), size), size * MillimetresPerPixel, meterDescription(state)});
}

QByteArray meterIconSvg()
{
    constexpr int Side = 256;
    constexpr double Margin = 8;
    const double scale = (Side - 2 * Margin) / MeterHeight;
    QTransform place;
    place.translate((Side - MeterWidth * scale) / 2, Margin);
    place.scale(scale, scale);
    MeterScene scene;
    scene.background = Qt::transparent;
    // The 256-pixel square becomes about 67.7 mm a side.
    return writeSvg(meterShapes(scene, place),
                    {QRectF(0, 0, Side, Side), QSizeF(Side, Side) * MillimetresPerPixel,
                     QStringLiteral("Brask Quorvel")});
}

QByteArray meterPdf(const MeterState& state)
{
    return writePdf(meterShapes(sceneFor(state)), QSizeF(MeterWidth, MeterHeight),
                    meterDescription(state));
}

} // namespace drawing
