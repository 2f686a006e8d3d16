#include "MeterDrawing.h"

#include "BodyDrawing.h"
#include "DisplayTextDrawing.h"
#include "KnobDrawing.h"

#include <QPainter>
#include <cmath>

namespace drawing {

void drawMeter(QPainter& painter, const MeterScene& scene)
{
    if (scene.background.alpha() > 0)
        painter.fillRect(QRectF(0, 0, MeterWidth, MeterHeight), scene.background);
    drawBody(painter);
    drawKnob(painter, scene.knob);
    for (const DisplayText* text : {&scene.reading, &scene.unit})
        painter.fillPath(displayTextPath(*text), text->colour);
}

QSize meterPixelSize(double scale)
{
    return {int(std::lround(MeterWidth * scale)), int(std::lround(MeterHeight * scale))};
}

QImage renderMeter(const MeterScene& scene, double scale)
{
    const QSize size = meterPixelSize(scale);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size.width() / double(MeterWidth), size.height() / double(MeterHeight));
        drawMeter(painter, scene);
    }
    picture = picture.convertToFormat(scene.background.alpha() == 255 ? QImage::Format_RGB32
                                                                      : QImage::Format_ARGB32);
    // The same physical size at every scale: the 1:1 picture is 96 dpi.
    const int dotsPerMetre = int(std::lround(96 * scale / 0.0254));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}

} // namespace drawing
