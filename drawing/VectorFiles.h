#pragma once

#include "MeterScene.h"

#include <QByteArray>

namespace drawing {

// The meter as a vector file of the 1:1 picture's physical size (101 × 197 pixels
// at 96 dpi, 26.7 × 52.1 mm): geometry and gradients only, with every text as
// outlines, so that it looks the same where our fonts are missing. A transparent
// background stays see-through. Throw std::runtime_error when Qt cannot write them.
QByteArray meterSvg(const MeterScene& scene);
QByteArray meterPdf(const MeterScene& scene);

// The program's scalable icon: the meter as it starts, with an empty display,
// upright in the middle of a see-through square.
QByteArray meterIconSvg();

} // namespace drawing
