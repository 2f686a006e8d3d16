#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringView>

namespace settings {

// What restoring and saving a window's position needs to know of the desktop.
struct Desktop {
    // False where windows can neither learn nor set their global position.
    bool windowPositionsKnown = true;
    // The available area of every screen, in global coordinates.
    QList<QRect> availableGeometries;

    static Desktop current();
};

// Wayland gives windows no global position: they all report (0, 0), and the compositor
// places them.
bool platformKnowsWindowPositions(QStringView platformName);

// `position` (outer top-left of a window `frameWidth` wide) if a 40 x 10 grip of its caption bar
// (less for narrow windows) lies in an available area, else `fallback`; kept with no screens known.
QPoint reachablePosition(QPoint position, int frameWidth, const QList<QRect>& availableGeometries,
                         QPoint fallback);

} // namespace settings
