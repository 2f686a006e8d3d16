#include "ClickableLabel.h"

namespace platform {

ClickableLabel::ClickableLabel(QWidget* parent) : StaticText(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    clicks_.press(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (clicks_.release(event, rect()))
        emit clicked();
}

} // namespace platform
