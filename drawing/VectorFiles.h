#pragma once

#include "drawing/MeterScene.h"

#include <QByteArray>

namespace drawing {

// The meter at the 1:1 picture's physical size (101 × 197 px at 96 dpi), texts as outlines so it
// looks the same without our fonts; transparency is kept. Throw std::runtime_error on write errors.
QByteArray meterSvg(const MeterScene& scene);
QByteArray meterPdf(const MeterScene& scene);

// The program's scalable icon: the meter as it starts, with an empty display,
// upright in the middle of a see-through square.
QByteArray meterIconSvg();

} // namespace drawing
