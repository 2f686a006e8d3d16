/*
 * Sets up a QLabel as plain, unpadded, unfocusable text on one line; painting is skipped while
 * drawing is off.
 */
#include "StaticText.h"

namespace platform {

StaticText::StaticText(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void StaticText::setRightAligned(bool right)
{
    setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

void StaticText::paintEvent(QPaintEvent* event)
{
    // With drawing off nothing is painted, yet the label keeps its text and geometry.
    if (drawn_)
        QLabel::paintEvent(event);
}

} // namespace platform
