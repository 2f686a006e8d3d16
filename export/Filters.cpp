/*
 * Defines the seven resampling kernels, the table that binds each to its number, name, support
 * radius and optional batch weight function, and the conversion of a kernel value into an integer
 * weight. Each kernel folds its argument to its absolute value, does its arithmetic in long double
 * and rounds to float only at the end. FilterFor checks a number against the table before indexing
 * it.
 */
#include "export/Filters.h"

#include "export/Lanczos3Weights.h"
#include "export/Sinc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace exporting {

namespace {

using Extended = long double;

} // namespace

float BoxKernel(float x)
{
    // The interval is half open, so a point exactly midway between two samples counts once: 0.5
    // gives 1, -0.5 gives 0.
    return x > -0.5f && x <= 0.5f ? 1.0f : 0.0f;
}

float TriangleKernel(float x)
{
    const Extended a = std::fabs(x);
    return a < 1 ? static_cast<float>(1 - a) : 0.0f;
}

float HermiteKernel(float x)
{
    const Extended a = std::fabs(x);
    return a < 1 ? static_cast<float>(2 * a * a * a - 3 * a * a + 1) : 0.0f;
}

float BellKernel(float x)
{
    const Extended a = std::fabs(x);
    // The two pieces meet at 0.5: 0.75 - 0.25 = 0.5 and 0.5 * (0.5 - 1.5)^2 = 0.5.
    if (a < 0.5L)
        return static_cast<float>(0.75L - a * a);
    if (a < 1.5L) {
        const Extended t = a - 1.5L;
        return static_cast<float>(0.5L * t * t);
    }
    return 0;
}

float BSplineKernel(float x)
{
    const Extended a = std::fabs(x);
    // At 0 this is 2/3; at 1 it is 0.5 - 1 + 2/3 = 1/6, the same as the outer piece (2 - 1)^3 / 6.
    if (a < 1)
        return static_cast<float>(0.5L * a * a * a - a * a + 2.0L / 3.0L);
    if (a < 2) {
        const Extended t = 2 - a;
        return static_cast<float>(t * t * t / 6);
    }
    return 0;
}

float Lanczos3Kernel(float x)
{
    const float a = std::fabs(x);
    if (a >= 3)
        return 0;
    const float first = Sinc(a);
    const float second = Sinc(static_cast<float>(Extended{a} / 3));
    return static_cast<float>(Extended{first} * second);
}

float MitchellKernel(float x)
{
    const Extended a = std::fabs(x);
    // At 0 this gives (16/3) / 6 = 8/9; both pieces give (1/3) / 6 = 1/18 at 1, so they join
    // there.
    if (a < 1)
        return static_cast<float>((7 * a * a * a - 12 * a * a + 16.0L / 3.0L) / 6);
    if (a < 2)
        return static_cast<float>(
            (-(7.0L / 3.0L) * a * a * a + 12 * a * a - 20 * a + 32.0L / 3.0L) / 6);
    return 0;
}

// FilterFor indexes this table by number, so the entries must stay in FilterNumber order. Only
// Lanczos3 has a batch weight function.
const std::array<Filter, FilterCount> Filters{{
    {FilterNumber::Box, "Box", BoxKernel, 0.5f},
    {FilterNumber::Triangle, "Triangle", TriangleKernel, 1.0f},
    {FilterNumber::Hermite, "Hermite", HermiteKernel, 1.0f},
    {FilterNumber::Bell, "Bell", BellKernel, 1.5f},
    {FilterNumber::BSpline, "B-spline", BSplineKernel, 2.0f},
    {FilterNumber::Lanczos3, "Lanczos3", Lanczos3Kernel, 3.0f, Lanczos3Weights},
    {FilterNumber::Mitchell, "Mitchell", MitchellKernel, 2.0f},
}};

std::int32_t WeightOf(float value, double factor)
{
    const auto product = static_cast<double>(Extended{value} * factor);
    // rint rounds ties to even in the default rounding mode.
    const double rounded = std::rint(product);
    // The negated test also throws for NaN and infinity, as any comparison with NaN is false.
    // Example: 0.5 times 256 gives 128.
    if (!(std::fabs(rounded) <= std::numeric_limits<std::int32_t>::max()))
        throw std::invalid_argument("a filter kernel gives a weight out of range");
    return static_cast<std::int32_t>(rounded);
}

const Filter& FilterFor(FilterNumber number)
{
    const auto index = static_cast<int>(number);
    if (index < 0 || index >= FilterCount)
        throw std::invalid_argument("unknown filter number " + std::to_string(index));
    return Filters[static_cast<std::size_t>(index)];
}

} // namespace exporting
