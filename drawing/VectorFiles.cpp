#include "VectorFiles.h"

#include "MeterDrawing.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <stdexcept>

namespace drawing {
namespace {

constexpr int ScreenDpi = 96;

void paintOnto(QPaintDevice& device, const MeterScene& scene, const QTransform& place)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("cannot start drawing the vector file");
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(place);
    drawMeter(painter, scene);
    painter.end();
}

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
    const double scale = (Side - 2 * Margin) / MeterHeight;
    QTransform place;
    place.translate((Side - MeterWidth * scale) / 2, Margin);
    place.scale(scale, scale);
    MeterScene scene;
    scene.background = Qt::transparent;
    return svgOf(scene, QSize(Side, Side), place, QStringLiteral("Brask Quorvel"));
}

QByteArray meterPdf(const MeterScene& scene)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("Quorvel"));
    pdf.setTitle(QStringLiteral("Quorvel"));
    const QSizeF millimetres = QSizeF(MeterWidth, MeterHeight) * 25.4 / ScreenDpi;
    pdf.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Fine device units, so that the page's whole-unit size matches the picture closely.
    pdf.setResolution(ScreenDpi * 100);
    paintOnto(pdf, scene,
              QTransform::fromScale(pdf.width() / double(MeterWidth),
                                    pdf.height() / double(MeterHeight)));
    return bytes;
}

} // namespace drawing
