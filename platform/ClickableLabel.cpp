/*
 * Turns a press and release on the label into clicked(), with the pairing left to ClickTracker,
 * and counts as clickable only while clicked() has a connection.
 */
#include "ClickableLabel.h"

#include <QMetaMethod>

namespace platform {

ClickableLabel::ClickableLabel(QWidget* parent) : StaticText(parent) {}

bool ClickableLabel::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ClickableLabel::clicked));
}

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
