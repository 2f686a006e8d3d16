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

void paintOnto(QPaintDevice& device, const MeterScene& scene, double scaleX, double scaleY)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("cannot start drawing the vector file");
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scaleX, scaleY);
    drawMeter(painter, scene);
    painter.end();
}

} // namespace

QByteArray meterSvg(const MeterScene& scene)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(QStringLiteral("Quorvel"));
    svg.setDescription(QStringLiteral("A handheld digital multimeter"));
    svg.setResolution(ScreenDpi);
    svg.setSize(QSize(MeterWidth, MeterHeight));
    svg.setViewBox(QRect(0, 0, MeterWidth, MeterHeight));
    paintOnto(svg, scene, 1.0, 1.0);
    return bytes;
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
    paintOnto(pdf, scene, pdf.width() / double(MeterWidth), pdf.height() / double(MeterHeight));
    return bytes;
}

} // namespace drawing
