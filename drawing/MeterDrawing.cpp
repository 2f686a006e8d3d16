#include "MeterDrawing.h"

#include "AnnunciatorDrawing.h"
#include "BodyDrawing.h"
#include "Colour.h"
#include "DisplayTextDrawing.h"
#include "KnobDrawing.h"
#include "Palette.h"

#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <cmath>
#include <functional>
#include <memory>

namespace drawing {

namespace {

constexpr QPainter::RenderHints Smooth = QPainter::Antialiasing;

// What changes with the window's state: the knob, the two texts and the display's symbols.
void drawSettings(QPainter& painter, const MeterScene& scene)
{
    drawKnob(painter, scene.knob);
    for (const DisplayText* text : {&scene.reading, &scene.unit})
        painter.fillPath(displayTextPath(*text), text->colour);
    if (scene.annunciators)
        painter.fillPath(annunciatorPath(scene.annunciators), toQColor(palette::Segment));
}

void scaleToPicture(QPainter& painter, QSize size)
{
    painter.scale(size.width() / double(MeterWidth), size.height() / double(MeterHeight));
}

// Qt 6.4 hands the spans of every larger fill to its global thread pool unless the painter
// runs on one of that pool's threads; on two cores the hand-offs cost about three times the
// fill, and at some scales the split fill gives other pixels than the whole one. So a picture
// is always painted as one task of that pool, waiting for a free thread if need be.
std::future<QImage> paintInPool(std::function<QImage()> paint)
{
    auto task = std::make_shared<std::packaged_task<QImage()>>(std::move(paint));
    std::future<QImage> picture = task->get_future();
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread()))
        (*task)();
    else
        pool->start([task] { (*task)(); });
    return picture;
}

QImage paintBody(double scale)
{
    const QSize size = meterPixelSize(scale);
    QImage body(size, QImage::Format_ARGB32_Premultiplied);
    body.fill(Qt::transparent);
    QPainter painter(&body);
    painter.setRenderHints(Smooth);
    scaleToPicture(painter, size);
    drawBody(painter);
    return body;
}

// Takes the body by value so that a body painted for this picture alone is gone before the
// conversion; with the conversion in place, a large picture needs two buffers, not three.
QImage paintMeter(const MeterScene& scene, double scale, QImage body)
{
    QImage picture(body.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(scene.background.alpha() > 0 ? scene.background : QColor(Qt::transparent));
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, body);
        painter.setRenderHints(Smooth);
        scaleToPicture(painter, body.size());
        drawSettings(painter, scene);
    }
    body = QImage();
    picture = std::move(picture).convertToFormat(
        scene.background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // The same physical size at every scale: the 1:1 picture is 96 dpi.
    const int dotsPerMetre = int(std::lround(96 * scale / 0.0254));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}

} // namespace

void drawMeter(QPainter& painter, const MeterScene& scene)
{
    if (scene.background.alpha() > 0)
        painter.fillRect(QRectF(0, 0, MeterWidth, MeterHeight), scene.background);
    drawBody(painter);
    drawSettings(painter, scene);
}

QSize meterPixelSize(double scale)
{
    return {int(std::lround(MeterWidth * scale)), int(std::lround(MeterHeight * scale))};
}

QImage renderBody(double scale)
{
    return renderBodyAhead(scale).get();
}

std::future<QImage> renderBodyAhead(double scale)
{
    return paintInPool([scale] { return paintBody(scale); });
}

QImage renderMeter(const MeterScene& scene, double scale)
{
    return paintInPool([&] { return paintMeter(scene, scale, paintBody(scale)); }).get();
}

QImage renderMeter(const MeterScene& scene, double scale, const QImage& body)
{
    return paintInPool([&] { return paintMeter(scene, scale, body); }).get();
}

} // namespace drawing
