#pragma once

#include "drawing/MeterState.h"

#include <QByteArray>

namespace exporting {

// The meter in the state encoded as a file: PNG or BMP at `scale` times the 1:1 size (at 1 the
// picture the copy button makes, at the state's size), or SVG or PDF, for which the scale does
// not matter. Throws platform::Error when the picture cannot be encoded.
QByteArray encodeMeterFile(const drawing::MeterState& state, const QByteArray& format,
                           double scale);

} // namespace exporting
