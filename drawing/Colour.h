#pragma once

#include <QColor>

namespace drawing {

// A colour with fractional channels from 0 to 255, so that shades can be mixed
// without rounding at every step.
struct Rgb {
    double r;
    double g;
    double b;
};

constexpr Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr Rgb lighten(Rgb c, double t)
{
    return mix(c, {255, 255, 255}, t);
}

constexpr Rgb darken(Rgb c, double t)
{
    return mix(c, {0, 0, 0}, t);
}

inline QColor toQColor(Rgb c, double alpha = 1.0)
{
    return QColor::fromRgbF(float(c.r / 255), float(c.g / 255), float(c.b / 255), float(alpha));
}

} // namespace drawing
