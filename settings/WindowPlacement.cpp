#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

namespace settings {

namespace {

// The caption bar's height is not known before the window is first shown; title bars
// are at least this high.
constexpr int CaptionHeight = 20;
constexpr int GripWidth = 40;
constexpr int GripHeight = 10;

} // namespace

Desktop Desktop::current()
{
    Desktop desktop;
    desktop.windowPositionsKnown = platformKnowsWindowPositions(QGuiApplication::platformName());
    for (const QScreen* screen : QGuiApplication::screens())
        desktop.availableGeometries.append(screen->availableGeometry());
    return desktop;
}

bool platformKnowsWindowPositions(QStringView platformName)
{
    return !platformName.startsWith(u"wayland");
}

QPoint reachablePosition(QPoint position, int frameWidth, const QList<QRect>& availableGeometries,
                         QPoint fallback)
{
    if (availableGeometries.isEmpty())
        return position;
    // In 64 bits: a saved corner near the ends of the int range must not wrap around when
    // the caption's far edges are worked out.
    const int64_t width = std::max(frameWidth, 1);
    const int64_t captionLeft = position.x();
    const int64_t captionTop = position.y();
    const int64_t gripWidth = std::min<int64_t>(GripWidth, width);
    const bool reachable = std::ranges::any_of(availableGeometries, [&](const QRect& area) {
        const int64_t left = std::max<int64_t>(captionLeft, area.left());
        const int64_t right =
            std::min<int64_t>(captionLeft + width, int64_t(area.left()) + area.width());
        const int64_t top = std::max<int64_t>(captionTop, area.top());
        const int64_t bottom =
            std::min<int64_t>(captionTop + CaptionHeight, int64_t(area.top()) + area.height());
        return right - left >= gripWidth && bottom - top >= GripHeight;
    });
    return reachable ? position : fallback;
}

} // namespace settings
