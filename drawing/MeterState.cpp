/*
 * Maps each background choice to a colour: magenta for Pink, fully transparent for Transparent,
 * and white for White.
 */
#include "MeterState.h"

namespace drawing {

QColor backgroundColour(Background background)
{
    switch (background) {
    case Background::Pink:
        return QColor(255, 0, 255);
    case Background::Transparent:
        return QColor(Qt::transparent);
    case Background::White:
        break;
    }
    return QColor(255, 255, 255);
}

} // namespace drawing
