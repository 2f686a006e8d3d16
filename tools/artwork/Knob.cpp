/*
 * Draws the rotary switch knob. paintKnob lays three sampled shapes onto a Canvas in turn: the
 * shaded disc with its dark edge and knurled rim, the metal pointer bar, and the hole near the
 * bar's tip. All three are measured in a KnobFrame, which turns canvas points into distances along
 * and across the pointer. knobPicture renders one knob on the face colour, then writes the key
 * colour outside the radius and the highlight colour on a strip along the bar's pointing end.
 * initialKnobPicture takes such a picture and whitens the highlight pixels farthest along the
 * pointer, so it depends on knobPicture having placed them.
 */
#include "Knob.h"

#include "drawing/BodyLayout.h"
#include "drawing/Palette.h"
#include "resources/BodyGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace artwork {

namespace palette = drawing::palette;
namespace {

using namespace drawing::layout::knob;

// initialKnobPicture throws if a picture holds fewer highlight pixels than this.
constexpr int InitialHighlightPixels = 10;

// Coordinates of a point in the knob's own frame: along the pointer and across it.
struct KnobFrame {
    double centreX;
    double centreY;
    // Unit vector of the pointer in image coordinates. The sine is negated because y grows
    // downwards, so at 90 degrees the vector is (0, -1), pointing up.
    double ux;
    double uy;

    KnobFrame(double cx, double cy, double degrees)
        : centreX(cx), centreY(cy), ux(std::cos(degrees * std::numbers::pi / 180.0)),
          uy(-std::sin(degrees * std::numbers::pi / 180.0))
    {
    }
    // along projects the offset from the centre onto the pointer, and across gives the signed
    // distance at right angles to it. With the pointer at 0 degrees (ux 1, uy 0), a point 3 pixels
    // right of the centre and 2 below it has along 3 and across 2.
    double along(double x, double y) const { return (x - centreX) * ux + (y - centreY) * uy; }
    double across(double x, double y) const { return -(x - centreX) * uy + (y - centreY) * ux; }
    double distance(double x, double y) const { return std::hypot(x - centreX, y - centreY); }
};

bool onBar(const KnobFrame& frame, double radius, double x, double y)
{
    const double t = frame.along(x, y);
    const double s = frame.across(x, y);
    if (std::abs(s) > BarHalfWidth || t > radius - EdgeWidth * 0.7)
        return false;
    // Behind the centre the bar ends at -BarTail with a semicircular cap. Points before roundStart
    // count only if they lie within BarHalfWidth of the cap's centre on the axis.
    const double roundStart = -BarTail + BarHalfWidth;
    if (t < roundStart)
        return std::hypot(s, t - roundStart) <= BarHalfWidth;
    return true;
}

bool isHighlight(const KnobFrame& frame, double radius, double x, double y)
{
    const double t = frame.along(x, y);
    // A strip 3.2 pixels wide, running from 1.6 pixels beyond the hole's centre to one pixel
    // inside the radius.
    return t >= HoleDistance + 1.6 && t <= radius - 1.0 && std::abs(frame.across(x, y)) <= 1.6;
}

} // namespace

void paintKnob(Canvas& canvas, double cx, double cy, double radius, double degrees)
{
    const KnobFrame frame(cx, cy, degrees);
    // The box reaches at least a pixel past the disc on every side, so sample tests every pixel
    // the disc can touch.
    const QRect bounds(int(std::floor(cx - radius)) - 1, int(std::floor(cy - radius)) - 1,
                       int(2 * radius) + 4, int(2 * radius) + 4);
    const int w = canvas.width();
    const int h = canvas.height();

    const Coverage disc =
        sample(w, h, bounds, [&](double x, double y) { return frame.distance(x, y) < radius; });
    canvas.paint(disc, [&](double x, double y) {
        const double d = frame.distance(x, y);
        // Light falls on the side away from the pointer.
        const double away = -frame.along(x, y) / radius;
        Rgb c = away > 0 ? lighten(palette::KnobBody, 0.26 * away)
                         : darken(palette::KnobBody, -0.18 * away);
        // The outer edge band is tested before the rim band inside it. The body shading computed
        // above survives only inside both bands.
        if (d > radius - EdgeWidth)
            return palette::KnobEdge;
        if (d > radius - EdgeWidth - RimWidth) {
            const double angle = std::atan2(y - cy, x - cx);
            // cos(40 · angle) puts 40 ridges around the rim.
            const double knurl = 0.5 + 0.5 * std::cos(angle * 40.0);
            Rgb rim = away > 0 ? lighten(palette::KnobRim, 0.30 * away)
                               : darken(palette::KnobRim, -0.28 * away);
            c = darken(rim, 0.16 * knurl);
        }
        return c;
    });

    const Coverage bar =
        sample(w, h, bounds, [&](double x, double y) { return onBar(frame, radius, x, y); });
    canvas.paint(bar, [&](double x, double y) {
        // q is 0 on the bar's axis and 1 at its sides. Raising it to the power 1.6 keeps the
        // middle near the plain metal colour and moves faster towards the edge colour near the
        // sides.
        const double q = std::abs(frame.across(x, y)) / BarHalfWidth;
        const double t = frame.along(x, y);
        const Rgb metal = mix(palette::Metal, palette::MetalEdge, std::pow(q, 1.6));
        // The tail behind the centre darkens more the farther back it reaches, by up to 0.06 at
        // its end.
        return t < 0 ? darken(metal, 0.06 * (-t / BarTail)) : metal;
    });

    // The hole is painted last, so it lies on top of the bar.
    const Coverage hole = sample(w, h, bounds, [&](double x, double y) {
        const double t = frame.along(x, y) - HoleDistance;
        return std::hypot(t, frame.across(x, y)) <= HoleRadius;
    });
    canvas.paint(hole, palette::Hole);
}

QImage knobPicture(double degrees)
{
    using namespace resources;
    // The centre of the middle pixel. For a 50-pixel picture it is 24.5, halfway between two pixel
    // centres.
    const double centre = (KnobSize - 1) / 2.0;
    Canvas canvas(KnobSize, KnobSize, palette::Face);
    paintKnob(canvas, centre, centre, KnobRadius, degrees);
    QImage image = canvas.toImage();

    const KnobFrame frame(centre, centre, degrees);
    const QRgb key = qRgb(KnobKeyColour[0], KnobKeyColour[1], KnobKeyColour[2]);
    const QRgb highlight =
        qRgb(KnobHighlightColour[0], KnobHighlightColour[1], KnobHighlightColour[2]);
    for (int y = 0; y < KnobSize; ++y) {
        for (int x = 0; x < KnobSize; ++x) {
            // The key colour replaces every pixel whose centre lies outside the radius, including
            // the antialiased edge that the canvas painted there. Pixels inside that fall on the
            // strip get the highlight colour.
            if (frame.distance(x, y) > KnobRadius)
                image.setPixel(x, y, key);
            else if (isHighlight(frame, KnobRadius, x, y))
                image.setPixel(x, y, highlight);
        }
    }
    return image;
}

QImage initialKnobPicture(const QImage& picture, double degrees)
{
    using namespace resources;
    const double centre = (picture.width() - 1) / 2.0;
    const KnobFrame frame(centre, centre, degrees);
    const QRgb highlight =
        qRgb(KnobHighlightColour[0], KnobHighlightColour[1], KnobHighlightColour[2]);

    struct Candidate {
        double along;
        int x;
        int y;
    };
    std::vector<Candidate> candidates;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only the RGB bits are compared, so the alpha byte plays no part.
            if ((picture.pixel(x, y) & RGB_MASK) == (highlight & RGB_MASK))
                candidates.push_back({frame.along(x, y), x, y});
        }
    }
    if (candidates.size() < InitialHighlightPixels)
        throw std::logic_error("the knob picture has too few highlight pixels");
    // Sorting by along, largest first, puts the pixels nearest the bar's tip at the front.
    // stable_sort keeps ties in row-scan order, so the same pixels are chosen on every run.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.along > b.along; });

    // The given picture is copied and stays unchanged.
    QImage initial = picture;
    for (int i = 0; i < InitialHighlightPixels; ++i)
        initial.setPixel(candidates[i].x, candidates[i].y, qRgb(255, 255, 255));
    return initial;
}

} // namespace artwork
