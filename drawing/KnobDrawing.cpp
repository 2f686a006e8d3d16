/*
 * Builds the round knob once as a stack of filled shapes, pointing along +x and centred on the
 * origin, and paints it turned to a range's pointer angle. The order of fills matters, because
 * each later fill covers the ones before it: the dark edge disc, the rim, the knurl ridges, the
 * body disc, the metal bar, the highlight stripe and the hole. Two stacks are kept in function
 * statics, the plain knob and the starting knob with its white tip. Both are prepared once, so
 * later painting only reads them.
 */
#include "KnobDrawing.h"

#include "BodyLayout.h"
#include "Colour.h"
#include "Layers.h"
#include "Palette.h"
#include "RangeTable.h"
#include "resources/BodyGeometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace drawing {
namespace {

using namespace layout::knob;

// Half the highlight stripe's height across the bar, so the stripe is 3.2 units high.
constexpr double HighlightHalfWidth = 1.6;
constexpr int KnurlCount = 40;

// A circle on the x axis. Its centre can be moved along x, as the bar's tail and the hole need.
QPainterPath circle(double radius, double centreX = 0)
{
    QPainterPath path;
    path.addEllipse(QPointF(centreX, 0), radius, radius);
    return path;
}

// Lighter on the side away from the pointer, which points along +x.
QLinearGradient awayFromPointer(Rgb colour, double radius, double light, double shade)
{
    // The gradient runs along x from -radius to +radius, in the knob's own coordinates, so it
    // turns with the painter's rotation. The side away from the pointer stays lighter at every
    // angle.
    QLinearGradient gradient(-radius, 0, radius, 0);
    gradient.setColorAt(0, toQColor(lighten(colour, light)));
    gradient.setColorAt(0.5, toQColor(colour));
    gradient.setColorAt(1, toQColor(darken(colour, shade)));
    return gradient;
}

// Ridges around the rim.
QPainterPath knurl(double inner, double outer)
{
    QPainterPath ridges;
    // Each ridge spans 180/40/2 = 2.25 degrees on either side of its angle, which is 4.5 degrees
    // out of the 9-degree pitch. Ridges and gaps are therefore equally wide.
    const double half = 180.0 / KnurlCount / 2;
    for (int i = 0; i < KnurlCount; ++i) {
        const double angle = i * 360.0 / KnurlCount;
        QPainterPath ridge;
        ridge.moveTo(QLineF::fromPolar(inner, angle - half).p2());
        ridge.lineTo(QLineF::fromPolar(outer, angle - half).p2());
        ridge.lineTo(QLineF::fromPolar(outer, angle + half).p2());
        ridge.lineTo(QLineF::fromPolar(inner, angle + half).p2());
        ridge.closeSubpath();
        ridges.addPath(ridge);
    }
    return ridges;
}

// The knob with its pointer along +x, centred on the origin.
Layers knobLayers(bool initial)
{
    using namespace resources;
    const double r = KnobRadius;
    Layers knob;
    knob.fill(circle(r), toQColor(palette::KnobEdge));
    const double rim = r - EdgeWidth;
    knob.fill(circle(rim), awayFromPointer(palette::KnobRim, r, 0.30, 0.28));
    const double top = rim - RimWidth;
    // The body's disc, filled next, covers where the ridges reach inwards.
    knob.fill(knurl(top - 0.5, rim), QColor(0, 0, 0, 41));
    knob.fill(circle(top), awayFromPointer(palette::KnobBody, r, 0.26, 0.18));

    // The metal bar: from a rounded tail behind the centre to the rim at the pointing end.
    const double tailCentre = -BarTail + BarHalfWidth;
    QPainterPath bar;
    bar.addRect(
        QRectF(tailCentre, -BarHalfWidth, r - EdgeWidth * 0.7 - tailCentre, 2 * BarHalfWidth));
    // The union gives one outline, so the gradient fills rectangle and tail as one shape with no
    // overlap drawn twice.
    bar = bar.united(circle(BarHalfWidth, tailCentre));
    QLinearGradient across(0, -BarHalfWidth, 0, BarHalfWidth);
    const Rgb metal = palette::Metal, edge = palette::MetalEdge;
    across.setColorAt(0, toQColor(edge));
    // Symmetric across the bar: edge colour at both sides, full metal along the middle, and a
    // one-third mix towards the edge at the quarters.
    across.setColorAt(0.25, toQColor(mix(metal, edge, 0.33)));
    across.setColorAt(0.5, toQColor(metal));
    across.setColorAt(0.75, toQColor(mix(metal, edge, 0.33)));
    across.setColorAt(1, toQColor(edge));
    knob.fill(bar, across);

    const auto& h = KnobHighlightColour;
    // The stripe starts at the hole's far edge and stops 1 unit inside the knob's outer radius.
    const double highlightStart = HoleDistance + HoleRadius;
    const double highlightEnd = r - 1.0;
    knob.fill(QRectF(highlightStart, -HighlightHalfWidth, highlightEnd - highlightStart,
                     2 * HighlightHalfWidth),
              QColor(h[0], h[1], h[2]));
    if (initial) {
        // The starting picture's tip is pure white.
        const double tip = highlightEnd - 3.0;
        knob.fill(QRectF(tip, -HighlightHalfWidth, highlightEnd - tip, 2 * HighlightHalfWidth),
                  Qt::white);
    }
    // The hole is filled last, so it sits on top of the bar and the highlight.
    knob.fill(circle(HoleRadius, HoleDistance), toQColor(palette::Hole));
    // Fills the paths once now, so that drawKnob can paint these statics from pool threads.
    knob.prepare();
    return knob;
}

} // namespace

void drawKnob(QPainter& painter, int range)
{
    // Function-local statics are built once, on first call, and C++ makes that initialisation
    // thread-safe.
    static const Layers knob = knobLayers(false);
    static const Layers initialKnob = knobLayers(true);
    const bool initial = range < 0;
    // Any negative range takes the starting knob and InitialKnobRange's angle. Otherwise range
    // must be a valid RangeTable index.
    const double degrees = RangeTable[size_t(initial ? InitialKnobRange : range)].pointerDegrees;

    painter.save();
    // The +0.5 places the origin in the middle of the centre pixel in the 1:1 picture's units.
    painter.translate(resources::KnobCentreX + 0.5, resources::KnobCentreY + 0.5);
    // With y pointing down, a positive QPainter rotation turns clockwise. Negating it turns the
    // pointer counter-clockwise for positive pointerDegrees.
    painter.rotate(-degrees);
    (initial ? initialKnob : knob).paint(painter);
    painter.restore();
}

} // namespace drawing
