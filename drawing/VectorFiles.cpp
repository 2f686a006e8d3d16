#include "VectorFiles.h"

#include "MeterDrawing.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

namespace drawing {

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
