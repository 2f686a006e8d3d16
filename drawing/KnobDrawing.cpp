#include "KnobDrawing.h"

#include "Colour.h"
#include "Palette.h"
#include "meter/RangeTable.h"
#include "resources/BodyGeometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace drawing {
namespace {

// The knob pictures' proportions, in pixels.
constexpr double BarHalfWidth = 3.75;
constexpr double BarTail = 14.0;
constexpr double HoleDistance = 18.0;
constexpr double HoleRadius = 1.6;
constexpr double RimWidth = 3.0;
constexpr double EdgeWidth = 0.9;
constexpr double HighlightHalfWidth = 1.6;
constexpr int KnurlCount = 40;
constexpr int InitialRange = 2; // the window starts at Volt

QPainterPath circle(double radius, double centreX = 0)
{
    QPainterPath path;
    path.addEllipse(QPointF(centreX, 0), radius, radius);
    return path;
}

// Lighter on the side away from the pointer, which points along +x.
QLinearGradient awayFromPointer(Rgb colour, double radius, double light, double shade)
{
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

} // namespace

void drawKnob(QPainter& painter, int range)
{
    using namespace resources;
    const bool initial = range < 0;
    const double degrees = meter::RangeTable[size_t(initial ? InitialRange : range)].pointerDegrees;
    const double r = KnobRadius;

    painter.save();
    painter.translate(KnobCentreX + 0.5, KnobCentreY + 0.5);
    painter.rotate(-degrees);

    painter.fillPath(circle(r), toQColor(palette::KnobEdge));
    const double rim = r - EdgeWidth;
    painter.fillPath(circle(rim), awayFromPointer(palette::KnobRim, r, 0.30, 0.28));
    const double top = rim - RimWidth;
    painter.fillPath(circle(rim).subtracted(circle(top)).intersected(knurl(top, rim)),
                     QColor(0, 0, 0, 41));
    painter.fillPath(circle(top), awayFromPointer(palette::KnobBody, r, 0.26, 0.18));

    // The metal bar: from a rounded tail behind the centre to the rim at the pointing end.
    const double tailCentre = -BarTail + BarHalfWidth;
    QPainterPath bar;
    bar.addRect(
        QRectF(tailCentre, -BarHalfWidth, r - EdgeWidth * 0.7 - tailCentre, 2 * BarHalfWidth));
    bar = bar.united(circle(BarHalfWidth, tailCentre));
    QLinearGradient across(0, -BarHalfWidth, 0, BarHalfWidth);
    const Rgb metal = palette::Metal, edge = palette::MetalEdge;
    across.setColorAt(0, toQColor(edge));
    across.setColorAt(0.25, toQColor(mix(metal, edge, 0.33)));
    across.setColorAt(0.5, toQColor(metal));
    across.setColorAt(0.75, toQColor(mix(metal, edge, 0.33)));
    across.setColorAt(1, toQColor(edge));
    painter.fillPath(bar, across);

    const auto& h = KnobHighlightColour;
    const double highlightStart = HoleDistance + HoleRadius;
    const double highlightEnd = r - 1.0;
    painter.fillRect(QRectF(highlightStart, -HighlightHalfWidth, highlightEnd - highlightStart,
                            2 * HighlightHalfWidth),
                     QColor(h[0], h[1], h[2]));
    if (initial) {
        // The starting picture's tip is pure white.
        const double tip = highlightEnd - 3.0;
        painter.fillRect(
            QRectF(tip, -HighlightHalfWidth, highlightEnd - tip, 2 * HighlightHalfWidth),
            Qt::white);
    }
    painter.fillPath(circle(HoleRadius, HoleDistance), toQColor(palette::Hole));
    painter.restore();
}

} // namespace drawing
