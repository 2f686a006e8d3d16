/*
 * Keeps the image as given and a prepared copy for painting. Each setter rebuilds the copy through
 * prepare() and schedules a repaint, so paintEvent only draws it. Mouse presses and releases go to
 * the ClickTracker, and clicked() fires when it accepts a release within the control.
 */
#include "Picture.h"

#include "KeyColour.h"
#include "Resources.h"

#include <QMetaMethod>
#include <QPainter>

namespace platform {

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::setPicture(const QImage& picture)
{
    picture_ = picture;
    prepare();
    update();
}

void Picture::LoadFromResourceName(const QString& name)
{
    setPicture(LoadBitmapResource(name));
}

void Picture::setTransparent(bool transparent)
{
    transparent_ = transparent;
    prepare();
    update();
}

bool Picture::isClickable() const
{
    // Clickable exactly when some receiver is connected to clicked().
    return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked));
}

void Picture::prepare()
{
    // An opaque picture is converted to RGB32, which drops any alpha, so the copy always covers
    // its rectangle.
    drawn_ = transparent_ ? withKeyColourTransparent(picture_)
                          : picture_.convertToFormat(QImage::Format_RGB32);
}

void Picture::paintEvent(QPaintEvent*)
{
    if (drawn_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, drawn_);
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    clicks_.press(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (clicks_.release(event, rect()))
        emit clicked();
}

} // namespace platform
