/*
 * Formats numbers for the SVG and PDF writers as fixed-point text, with trailing zeros and a bare
 * point removed: 1.5 gives "1.5", 100 keeps "100".
 */
#include "VectorNumbers.h"

namespace drawing {

QByteArray decimal(double value, int places)
{
    QByteArray text = QByteArray::number(value, 'f', places);
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    // Tiny negatives round to "-0.0000", which trimming leaves as "-0"; this is written as 0.
    if (text == "-0")
        text = "0";
    return text;
}

QByteArray matrixNumbers(const QTransform& t, char separator)
{
    // The linear part turns and scales: finer than the coordinates.
    const QByteArray s(1, separator);
    return decimal(t.m11(), 6) + s + decimal(t.m12(), 6) + s + decimal(t.m21(), 6) + s +
           decimal(t.m22(), 6) + s + decimal(t.dx()) + s + decimal(t.dy());
}

} // namespace drawing
