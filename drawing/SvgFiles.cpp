/*
 * Renders a MeterScene through QSvgGenerator into an in-memory SVG. svgOf points the generator at
 * a buffer over the byte array it returns, sets the size, a view box of the same size and
 * ScreenDpi resolution, then paints the scene with the given transform.
 */
#include "VectorFiles.h"

#include "MeterDrawing.h"

#include <QBuffer>
#include <QSvgGenerator>

namespace drawing {
namespace {

QByteArray svgOf(const MeterScene& scene, QSize size, const QTransform& place,
                 const QString& description)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(QStringLiteral("Quorvel"));
    svg.setDescription(description);
    svg.setResolution(ScreenDpi);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    paintOnto(svg, scene, place);
    return bytes;
}

} // namespace

QByteArray meterSvg(const MeterScene& scene)
{
    return svgOf(scene, QSize(MeterWidth, MeterHeight), QTransform(),
                 QStringLiteral("A handheld digital multimeter"));
}

QByteArray meterIconSvg()
{
    constexpr int Side = 256;
    constexpr double Margin = 8;
    // The meter's height fills the square less the margin above and below: for a 197-pixel-high
    // meter the scale is 240 / 197 ≈ 1.22, and the translation centres its width.
    const double scale = (Side - 2 * Margin) / MeterHeight;
    QTransform place;
    place.translate((Side - MeterWidth * scale) / 2, Margin);
    place.scale(scale, scale);
    MeterScene scene;
    scene.background = Qt::transparent;
    return svgOf(scene, QSize(Side, Side), place, QStringLiteral("Brask Quorvel"));
}

} // namespace drawing
