/*
 * Paints the whole meter as one high-resolution image whenever the target's pixel ratio is above
 * 1. The constructor may start rendering the body on another thread. watchControls then routes the
 * paint events of the picture, the knob and both texts through eventFilter. There, Image1 draws
 * the image that picture() returns, and the other three controls paint nothing. picture() keeps
 * the body and the finished image, and redraws only when the ratio or the scene read from the form
 * changes.
 */
#include "CrispMeter.h"

#include "FormScene.h"
#include "TForm1.h"
#include "drawing/MeterDrawing.h"
#include "platform/Picture.h"
#include "platform/StaticText.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPainter>

namespace meter {
namespace {

// The pixel ratio of what the widget is being painted onto: the screen's backing
// store, or an image when the window is rendered for the copy.
qreal targetRatio(QWidget* widget)
{
    // A painter opened on the widget reveals the device its paint engine really draws to; without
    // an engine the widget's own ratio is the fallback.
    QPainter probe(widget);
    const QPaintDevice* target = probe.paintEngine() ? probe.paintEngine()->paintDevice() : nullptr;
    return target ? target->devicePixelRatio() : widget->devicePixelRatio();
}

} // namespace

CrispMeter::CrispMeter(TForm1& form) : QObject(&form), form_(form)
{
    // At ratio 1 the filter never paints, so no body is started ahead.
    const qreal ratio = form.devicePixelRatio();
    if (ratio > 1.0) {
        bodyAheadRatio_ = ratio;
        bodyAhead_ = drawing::renderBodyAhead(ratio);
    }
}

void CrispMeter::watchControls()
{
    for (QWidget* control :
         {static_cast<QWidget*>(form_.Image1), static_cast<QWidget*>(form_.Knopf),
          static_cast<QWidget*>(form_.StaticText1), static_cast<QWidget*>(form_.StaticText2)})
        control->installEventFilter(this);
}

const QImage& CrispMeter::picture(qreal ratio)
{
    const drawing::MeterScene scene = FormScene(form_);
    // The cached picture is reused unless nothing is drawn yet, the ratio differs, or FormScene
    // reports a different scene.
    if (picture_.isNull() || ratio != drawnRatio_ || scene != drawnScene_) {
        if (body_.isNull() || ratio != drawnRatio_) {
            // A future can be read only once, so valid() is true only on the first redraw; get()
            // waits for the background render, and later ratio changes render the body here.
            if (bodyAhead_.valid()) {
                body_ = bodyAhead_.get();
                // The screen's ratio can differ from the one the body was started at, and then
                // that body is discarded.
                if (bodyAheadRatio_ != ratio)
                    body_ = drawing::renderBody(ratio);
            } else {
                body_ = drawing::renderBody(ratio);
            }
        }
        picture_ = drawing::renderMeter(scene, ratio, body_);
        // With the ratio set, drawImage at (0, 0) treats each image pixel as 1/ratio of a logical
        // pixel, so the image covers the control's logical size.
        picture_.setDevicePixelRatio(ratio);
        drawnScene_ = scene;
        drawnRatio_ = ratio;
    }
    return picture_;
}

bool CrispMeter::eventFilter(QObject* watched, QEvent* event)
{
    // Other events go on to the control unchanged.
    if (event->type() != QEvent::Paint)
        return false;
    // The static_cast holds because watchControls installs this filter only on widgets.
    auto* control = static_cast<QWidget*>(watched);
    const qreal ratio = targetRatio(control);
    // At ratio 1 the controls paint their own 1:1 pictures and texts.
    if (ratio <= 1.0)
        return false;
    if (control == form_.Image1) {
        QPainter painter(control);
        painter.drawImage(0, 0, picture(ratio));
    }
    // The knob and the texts are part of the drawing.
    return true;
}

} // namespace meter
