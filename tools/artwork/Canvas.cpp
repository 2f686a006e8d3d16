/*
 * Builds pictures in floating point. A shape is first turned into a Coverage grid of values from 0
 * to 1, either by supersampling a point test or through Qt's antialiased fill. A Canvas then
 * blends a colour, or a colour from a per-pixel shader, into each covered pixel in proportion to
 * that coverage. Every pixel keeps its colour and alpha as doubles, blended by the source-over
 * rule, and is rounded to 8-bit channels only when toImage or toImageWithAlpha builds a QImage.
 * Coverage and Canvas share the row-major index y * width + x.
 */
#include "Canvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

// 8 × 8 = 64 sample points per pixel, so coverage comes in steps of 1/64.
constexpr int SamplesPerAxis = 8;

int channel(double value)
{
    // Clamps to 0..255 before rounding, so values out of range saturate. For example, 254.6
    // becomes 255 and -3 becomes 0.
    return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
}

} // namespace

Coverage::Coverage(int width, int height)
    : width_(width), height_(height), values_(static_cast<size_t>(width) * height, 0.0)
{
}

Coverage sample(int width, int height, QRect bounds, const Region& inside)
{
    Coverage coverage(width, height);
    // Clipping the bounds to the picture keeps the loop inside the grid. Pixels outside the bounds
    // keep the constructor's coverage of 0.
    bounds &= QRect(0, 0, width, height);
    constexpr double step = 1.0 / SamplesPerAxis;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            int hits = 0;
            for (int j = 0; j < SamplesPerAxis; ++j) {
                // Sample points sit at the centres of an 8 × 8 subgrid of the unit square around
                // (x, y). For x = 10 they run from 9.5625 to 10.4375 in steps of 0.125.
                const double sy = y - 0.5 + (j + 0.5) * step;
                for (int i = 0; i < SamplesPerAxis; ++i) {
                    if (inside(x - 0.5 + (i + 0.5) * step, sy))
                        ++hits;
                }
            }
            coverage.set(x, y, hits / double(SamplesPerAxis * SamplesPerAxis));
        }
    }
    return coverage;
}

Coverage fill(int width, int height, const QPainterPath& path)
{
    QImage mask(width, height, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        // QPainter treats pixel (x, y) as the square from x to x + 1. The half-pixel shift matches
        // Coverage's pixel-centre coordinates.
        painter.translate(0.5, 0.5);
        painter.fillPath(path, Qt::white);
    }
    Coverage coverage(width, height);
    // White on transparent leaves the antialiased coverage in the alpha channel alone.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            coverage.set(x, y, qAlpha(mask.pixel(x, y)) / 255.0);
    }
    return coverage;
}

Canvas::Canvas(int width, int height, Rgb background, double alpha)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background),
      alpha_(static_cast<size_t>(width) * height, alpha)
{
}

void Canvas::paint(const Coverage& coverage, Rgb colour, double opacity)
{
    // A solid colour goes through the shader overload as a constant shader.
    paint(
        coverage, [colour](double, double) { return colour; }, opacity);
}

void Canvas::paint(const Coverage& coverage, const Shader& shader, double opacity)
{
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Pixels with no coverage, or painted at zero opacity, are skipped, so the shader is
            // called only where it shows.
            const double a = coverage.at(x, y) * opacity;
            if (a > 0.0)
                blend(x, y, shader(x, y), a);
        }
    }
}

void Canvas::set(int x, int y, Rgb colour, double alpha)
{
    // Overwrites colour and alpha with no blending.
    pixels_[index(x, y)] = colour;
    alpha_[index(x, y)] = alpha;
}

void Canvas::blend(int x, int y, Rgb colour, double alpha)
{
    const int i = index(x, y);
    // Source-over blending: the existing alpha shows through by 1 − alpha. For example, painting
    // at alpha 0.5 over a pixel of alpha 1 gives under = 0.5 and total = 1, an even mix of the two
    // colours.
    const double under = alpha_[i] * (1.0 - alpha);
    const double total = alpha + under;
    // When both alphas are zero the pixel is left as it is, instead of dividing by zero.
    if (total <= 0.0)
        return;
    const Rgb& d = pixels_[i];
    // Each colour is weighted by its share of the total alpha, so the stored colours stay
    // unpremultiplied.
    pixels_[i] = {(colour.r * alpha + d.r * under) / total,
                  (colour.g * alpha + d.g * under) / total,
                  (colour.b * alpha + d.b * under) / total};
    alpha_[i] = total;
}

QImage Canvas::toImage() const
{
    QImage image(width_, height_, QImage::Format_RGB32);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            setPixel(image, x, y, at(x, y));
    }
    return image;
}

QImage Canvas::toImageWithAlpha() const
{
    QImage image(width_, height_, QImage::Format_ARGB32);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgb& c = at(x, y);
            const int a = channel(alphaAt(x, y) * 255.0);
            // Fully transparent pixels are written as 0, whatever colour the canvas held.
            image.setPixel(x, y, a == 0 ? 0u : qRgba(channel(c.r), channel(c.g), channel(c.b), a));
        }
    }
    return image;
}

void setPixel(QImage& image, int x, int y, Rgb colour)
{
    image.setPixel(x, y, qRgb(channel(colour.r), channel(colour.g), channel(colour.b)));
}

} // namespace artwork
