#pragma once

#include "drawing/MeterScene.h"

#include <QByteArray>
#include <QTransform>

class QPaintDevice;

namespace drawing {

// The resolution that the 1:1 picture's physical size is measured in.
inline constexpr int ScreenDpi = 96;

// Paints the scene onto a vector device, placed by `place`, antialiased. Throws
// std::runtime_error when the device cannot be painted on.
void paintOnto(QPaintDevice& device, const MeterScene& scene, const QTransform& place);

// The meter at the 1:1 picture's physical size (101 × 197 px at 96 dpi), texts as outlines so it
// looks the same without our fonts; transparency is kept. Throw std::runtime_error on write errors,
// and meterSvg in a build without Qt SVG (NoSvgFiles.cpp).
QByteArray meterSvg(const MeterScene& scene);
QByteArray meterPdf(const MeterScene& scene);

// The program's scalable icon: the meter as it starts, with an empty display,
// upright in the middle of a see-through square. SVG.
QByteArray meterIconSvg();

} // namespace drawing
