#include "BodyDrawing.h"

#include "BodyLayout.h"
#include "Colour.h"
#include "Layers.h"
#include "Palette.h"
#include "PrintedText.h"
#include "resources/BodyGeometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>

namespace drawing {
namespace {

using namespace layout;

// The casing spans whole pixels: columns 1 to 99, rows 1 to 173.
constexpr double CasingLeft = 1;
constexpr double CasingTop = 1;
constexpr double CasingRight = 100;
constexpr double CasingBottom = CasingBottomRow + 1;
// The left corners are rounder than the right ones, as the outline has them.
constexpr double LeftCornerRadius = 10;
constexpr double RightCornerRadius = 8.5;

// Pixel-centre coordinates of the layout to the drawing's pixel-edge coordinates.
QPointF point(double x, double y)
{
    return {x + 0.5, y + 0.5};
}

QPainterPath disc(double x, double y, double radius)
{
    QPainterPath path;
    path.addEllipse(point(x, y), radius, radius);
    return path;
}

// The box, grown outwards by `grow` (its corners rounder by as much).
QPainterPath roundedBox(const RoundedBox& box, double grow = 0)
{
    QPainterPath path;
    const QRectF rect(point(box.left, box.top), point(box.right, box.bottom));
    path.addRoundedRect(rect.adjusted(-grow, -grow, grow, grow), box.radius + grow,
                        box.radius + grow);
    return path;
}

// The casing's outline moved inwards by `inset`.
QPainterPath casingInset(double inset)
{
    const double l = std::max(LeftCornerRadius - inset, 0.0);
    const double r = std::max(RightCornerRadius - inset, 0.0);
    const double left = CasingLeft + inset, top = CasingTop + inset;
    const double right = CasingRight - inset, bottom = CasingBottom - inset;
    QPainterPath path;
    path.moveTo(left + l, top);
    path.lineTo(right - r, top);
    path.arcTo(right - 2 * r, top, 2 * r, 2 * r, 90, -90);
    path.lineTo(right, bottom - r);
    path.arcTo(right - 2 * r, bottom - 2 * r, 2 * r, 2 * r, 0, -90);
    path.lineTo(left + l, bottom);
    path.arcTo(left, bottom - 2 * l, 2 * l, 2 * l, 270, -90);
    path.lineTo(left, top + l);
    path.arcTo(left, top, 2 * l, 2 * l, 180, -90);
    path.closeSubpath();
    return path;
}

// The area between two nested outlines.
QPainterPath ring(const QPainterPath& outer, const QPainterPath& inner)
{
    QPainterPath path = outer;
    path.addPath(inner);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// Light comes from the top left. The casing's plastic darkens a little towards the lower
// right, and its edges turn from lit to shaded where they cross the top-right to bottom-left
// diagonal; both vary along one axis across that diagonal, from 0 to 1.
constexpr double AxisReach = 120;
// How wide, in pixels across the diagonal, the edges turn from lit to shaded.
constexpr double LightTurn = 14;

QLineF lightAxis()
{
    const QPointF from(CasingRight, CasingTop), to(CasingLeft, CasingBottom);
    const QPointF middle = (from + to) / 2;
    QPointF across(to.y() - from.y(), from.x() - to.x()); // towards the lower right
    across /= std::hypot(across.x(), across.y());
    return {middle - across * AxisReach, middle + across * AxisReach};
}

double axisPosition(QPointF point)
{
    const QLineF axis = lightAxis();
    const QPointF direction = axis.p2() - axis.p1();
    return QPointF::dotProduct(point - axis.p1(), direction) /
           QPointF::dotProduct(direction, direction);
}

// The bare plastic at a position along the axis: from its colour at the picture's top-left
// corner to a fifth darker at the bottom-right one.
Rgb casingAt(double position)
{
    const double top = axisPosition({0, 0});
    const double bottom = axisPosition({resources::BodyWidth, resources::BodyHeight});
    return mix(palette::Casing, darken(palette::Casing, 0.20), (position - top) / (bottom - top));
}

// The plastic lit from the top left with the strength (0 to 1) of an edge's light: lighter on
// the lit side, darker on the other, bare where the sides meet. `inverted` is for edges sloping
// into a recess. Opaque colours, worked out here: thin bands of them show no steps, where
// bands of see-through white and black add up their rounding.
QLinearGradient litCasing(double strength, bool inverted)
{
    const QLineF axis = lightAxis();
    QLinearGradient gradient(axis.p1(), axis.p2());
    const Rgb lit = inverted ? Rgb{0, 0, 0} : palette::White;
    const Rgb shaded = inverted ? palette::White : Rgb{0, 0, 0};
    const double turn = LightTurn / (2 * AxisReach);
    for (double position : {0.0, 0.5 - turn})
        gradient.setColorAt(position, toQColor(mix(casingAt(position), lit, strength)));
    gradient.setColorAt(0.5, toQColor(casingAt(0.5)));
    for (double position : {0.5 + turn, 1.0})
        gradient.setColorAt(position, toQColor(mix(casingAt(position), shaded, strength)));
    return gradient;
}

// Light on a rounded edge: strongest at the edge (outlineAt(0)) and fading smoothly to
// nothing at `reach`. Thin bands from ever further in to the far end, each lying over the
// last, so that every band has one edge of its own and shows no seam; plain geometry,
// without clipping, so that every vector format keeps it.
void shadeEdge(Layers& layers, const std::function<QPainterPath(double)>& outlineAt, double reach,
               double strength, bool inverted)
{
    constexpr int Bands = 24;
    const QPainterPath far = outlineAt(reach);
    for (int band = 0; band < Bands; ++band) {
        const double middle = (band + 0.5) / Bands;
        layers.fill(ring(outlineAt(reach * band / Bands), far),
                    litCasing(strength * (1 - middle * middle), inverted));
    }
}

void drawCasing(Layers& layers)
{
    const QPainterPath casing = casingOutline();
    layers.fill(casing, litCasing(0, false));
    shadeEdge(layers, casingInset, 4.0, 0.45, false);
    // Around the face the casing slopes down to it.
    shadeEdge(
        layers, [](double d) { return roundedBox(FaceOuter, d); }, 2.5, 0.36, true);
    layers.fill(ring(casing, casingInset(1.0)), toQColor(palette::CasingRim, 0.55));
}

void drawFace(Layers& layers)
{
    layers.fill(roundedBox(FaceOuter), toQColor(palette::FaceEdge));
    layers.fill(roundedBox(FaceInner), toQColor(palette::Face));
}

void drawDisplay(Layers& layers)
{
    using resources::DisplayGlass;
    using resources::DisplayGlassEdge;
    layers.fill(roundedBox(BezelOuter), toQColor(darken(palette::Bezel, 0.35)));
    QLinearGradient bezel(0, BezelInner.top + 0.5, 0, BezelInner.bottom + 0.5);
    bezel.setColorAt(0, toQColor(lighten(palette::Bezel, 0.10)));
    bezel.setColorAt(1, toQColor(darken(palette::Bezel, 0.12)));
    layers.fill(roundedBox(BezelInner), bezel);

    // The glass sits in a recess: shadow above and on the left, a lit sill below.
    const double left = DisplayGlass.left - 1, right = DisplayGlass.right + 2;
    const double top = DisplayGlass.top - 1, sill = DisplayGlassEdge.bottom + 1;
    layers.fill(QRectF(left, top, right - left, 1), toQColor(darken(palette::Bezel, 0.45)));
    layers.fill(QRectF(left, top + 1, 1, sill - top - 1), toQColor(darken(palette::Bezel, 0.40)));
    layers.fill(QRectF(right - 1, top + 1, 1, sill - top - 1),
                toQColor(darken(palette::Bezel, 0.25)));
    layers.fill(QRectF(left, sill, right - left, 1), toQColor(lighten(palette::Bezel, 0.18)));

    const auto& glass = resources::DisplayGlassColour;
    const double width = DisplayGlass.right - DisplayGlass.left + 1;
    layers.fill(QRectF(DisplayGlass.left, DisplayGlass.top, width,
                       DisplayGlass.bottom - DisplayGlass.top + 1),
                QColor(glass[0], glass[1], glass[2]));
    layers.fill(QRectF(DisplayGlassEdge.left, DisplayGlassEdge.top, width, 1),
                toQColor(palette::GlassEdgeUpper));
    layers.fill(QRectF(DisplayGlassEdge.left, DisplayGlassEdge.bottom, width, 1),
                toQColor(palette::GlassEdgeLower));
}

void drawSwitchPrinting(Layers& layers)
{
    for (const Label& label : SwitchLabels)
        layers.fill(printedText(label), toQColor(palette::Print));
    QPainterPath marks;
    for (const resources::Point& mark : resources::SwitchMarks)
        marks.addPath(disc(mark.x, mark.y, MarkRadius));
    layers.fill(marks, toQColor(palette::Mark));
}

// A ring lit from the upper left, as a socket's rim.
QRadialGradient litDisc(double x, double y, double radius, Rgb colour, double light, double shade)
{
    const QPointF centre = point(x, y);
    QRadialGradient gradient(centre, radius * 1.6, centre + QPointF(LightX, LightY) * radius * 0.9);
    gradient.setColorAt(0, toQColor(lighten(colour, light)));
    gradient.setColorAt(0.55, toQColor(colour));
    gradient.setColorAt(1, toQColor(darken(colour, shade)));
    return gradient;
}

void drawWarningTriangle(Layers& layers)
{
    const double left = TriangleLeft, top = TriangleTop;
    QPainterPath triangle;
    triangle.moveTo(left + TriangleWidth / 2.0, top + 0.3);
    triangle.lineTo(left + TriangleWidth - 0.3, top + TriangleHeight - 0.3);
    triangle.lineTo(left + 0.3, top + TriangleHeight - 0.3);
    triangle.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(0.9);
    stroker.setJoinStyle(Qt::MiterJoin);
    layers.fill(stroker.createStroke(triangle), toQColor(palette::Mark));
    QPainterPath exclamation;
    exclamation.addRect(QRectF(left + 4.05, top + 2.6, 0.9, 2.6));
    exclamation.addRect(QRectF(left + 4.05, top + 5.8, 0.9, 0.9));
    layers.fill(exclamation, toQColor(palette::Mark));
}

void drawLead(Layers& layers, const Lead& lead, Rgb colour)
{
    const Rgb across[3] = {darken(colour, 0.25), lighten(colour, 0.28), darken(colour, 0.10)};
    const double insideHeight = CasingBottom - lead.fromRow;
    const double outsideHeight = resources::BodyHeight - 1 - CasingBottom;
    for (int i = 0; i < 3; ++i) {
        const double x = lead.firstColumn + i;
        layers.fill(QRectF(x, lead.fromRow, 1, insideHeight), toQColor(across[i]));
        layers.fill(QRectF(x, CasingBottom, 1, outsideHeight), toQColor(darken(across[i], 0.05)));
    }
}

void drawPlug(Layers& layers, const Socket& socket, Rgb ring, Rgb plug)
{
    layers.fill(disc(socket.x, socket.y, PlugRingRadius),
                litDisc(socket.x, socket.y, PlugRingRadius, ring, 0.30, 0.35));
    layers.fill(disc(socket.x, socket.y, PlugSocketRadius), toQColor(darken(ring, 0.55)));

    // The boot narrows from the cap down to the lead; its right side lies in shadow.
    const QPointF top = point(socket.x, socket.y);
    QPainterPath boot;
    boot.moveTo(top + QPointF(-4.0, 0));
    boot.lineTo(top + QPointF(4.0, 0));
    boot.lineTo(top + QPointF(1.5, 8.0));
    boot.lineTo(top + QPointF(-1.5, 8.0));
    boot.closeSubpath();
    QLinearGradient sides(top + QPointF(-4, 0), top + QPointF(4, 0));
    sides.setColorAt(0, toQColor(plug));
    sides.setColorAt(0.5, toQColor(plug));
    sides.setColorAt(0.5001, toQColor(darken(plug, 0.25)));
    sides.setColorAt(1, toQColor(darken(plug, 0.25)));
    layers.fill(boot, sides);

    QRadialGradient cap(top, PlugCapRadius, top + QPointF(-1.6, -1.6));
    cap.setColorAt(0, toQColor(lighten(plug, 0.55)));
    cap.setColorAt(0.35, toQColor(lighten(plug, 0.12)));
    cap.setColorAt(0.7, toQColor(plug));
    cap.setColorAt(1, toQColor(darken(plug, 0.12)));
    layers.fill(disc(socket.x, socket.y, PlugCapRadius), cap);
}

void drawSockets(Layers& layers)
{
    for (const Label& label : SocketLabels)
        layers.fill(printedText(label), toQColor(palette::Print));
    drawWarningTriangle(layers);

    const Socket& a = AmpereSocket;
    layers.fill(disc(a.x, a.y, AmpereRingRadius),
                litDisc(a.x, a.y, AmpereRingRadius, palette::SocketRed, 0.25, 0.30));
    layers.fill(disc(a.x, a.y, AmpereHoleRadius), toQColor(palette::SocketBlack));
    layers.fill(disc(a.x, a.y, AmperePinRadius),
                toQColor(mix(palette::MetalEdge, palette::SocketBlack, 0.3)));

    drawLead(layers, BlackLead, palette::LeadBlack);
    drawLead(layers, RedLead, palette::LeadRed);
    drawPlug(layers, BlackPlug, palette::SocketBlack, palette::PlugBlack);
    drawPlug(layers, RedPlug, darken(palette::SocketRed, 0.25), palette::PlugRed);
}

void drawMaker(Layers& layers)
{
    const double width = printedTextWidth(Maker);
    layers.fill(printedText(Maker, 50.5 - width / 2, MakerTop),
                toQColor(lighten(palette::Face, 0.45)));
}

} // namespace

QPainterPath casingOutline()
{
    return casingInset(0);
}

void drawBody(QPainter& painter)
{
    static const Layers body = [] {
        Layers layers;
        drawCasing(layers);
        drawFace(layers);
        drawDisplay(layers);
        drawMaker(layers);
        drawSwitchPrinting(layers);
        drawSockets(layers);
        layers.prepare();
        return layers;
    }();
    body.paint(painter);
}

} // namespace drawing
