#pragma once

#include <QByteArray>
#include <QTransform>

namespace drawing {

// A number as SVG and PDF both read it: plain decimals, never an exponent, without
// trailing zeros; `places` after the point.
QByteArray decimal(double value, int places = 4);

// The transform's six numbers a b c d e f, as SVG's matrix() and PDF's cm take them.
QByteArray matrixNumbers(const QTransform& transform, char separator);

} // namespace drawing
