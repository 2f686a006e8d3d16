#include "MeterView.h"

#include <QPaintEngine>
#include <QPainter>

namespace meter {

MeterView::MeterView(QWidget* parent) : platform::Picture(parent)
{
    // The body at a high ratio takes a while: it is drawn while the window is being built.
    painter_.prepare(devicePixelRatio());
}

void MeterView::setMeter(const drawing::MeterState& state)
{
    if (state == state_)
        return;
    state_ = state;
    update();
}

void MeterView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The ratio of what is painted on: the screen's backing store, or an image of the window.
    const QPaintDevice* target =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = target ? target->devicePixelRatio() : devicePixelRatio();
    painter_.paint(painter, state_, ratio);
}

} // namespace meter
