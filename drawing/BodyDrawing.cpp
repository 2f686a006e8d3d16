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

// Light from the top left: brightens the top and left edges and darkens the others, split along
// the casing's top-right to bottom-left diagonal. `inverted` is for edges sloping into a recess.
QLinearGradient edgeLight(double strength, bool inverted)
{
    const QPointF from(CasingRight, CasingTop), to(CasingLeft, CasingBottom);
    const QPointF middle = (from + to) / 2;
    QPointF across(to.y() - from.y(), from.x() - to.x()); // towards the lower right
    across /= std::hypot(across.x(), across.y());
    QLinearGradient gradient(middle - across * 120, middle + across * 120);
    QColor light(Qt::white), dark(Qt::black);
    light.setAlphaF(float(strength));
    dark.setAlphaF(float(strength));
    if (inverted)
        std::swap(light, dark);
    gradient.setColorAt(0, light);
    gradient.setColorAt(0.5, light);
    gradient.setColorAt(0.5001, dark);
    gradient.setColorAt(1, dark);
    return gradient;
}

// Light on a rounded edge: bands along it, strongest at the edge. Plain geometry,
// without clipping, so that every vector format keeps it.
void shadeEdge(Layers& layers, const std::function<QPainterPath(double)>& outlineAt, double reach,
               double strength, bool inverted)
{
    for (double part : {1.0, 0.62, 0.25})
        layers.fill(ring(outlineAt(0), outlineAt(reach * part)),
                    edgeLight(strength * 0.33, inverted));
}

void drawCasing(Layers& layers)
{
    const QPainterPath casing = casingOutline();

    // A little darker towards the lower right over the whole casing.
    QLinearGradient overall(0, 0, 101, 197);
    const double span = 1.0 / (101.0 * 101.0) + 1.0 / (197.0 * 197.0);
    overall.setFinalStop(2.0 / 101.0 / span, 2.0 / 197.0 / span);
    overall.setColorAt(0, toQColor(palette::Casing));
    overall.setColorAt(1, toQColor(darken(palette::Casing, 0.20)));
    layers.fill(casing, overall);

    shadeEdge(layers, casingInset, 4.0, 0.55, false);
    // Around the face the casing slopes down to it.
    shadeEdge(
        layers, [](double d) { return roundedBox(FaceOuter, d); }, 2.5, 0.42, true);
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
