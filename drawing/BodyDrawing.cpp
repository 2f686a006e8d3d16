#include "BodyDrawing.h"

#include "BodyLayout.h"
#include "Colour.h"
#include "Palette.h"
#include "PrintedText.h"
#include "resources/BodyGeometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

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

QPainterPath roundedBox(const RoundedBox& box)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(point(box.left, box.top), point(box.right, box.bottom)), box.radius,
                        box.radius);
    return path;
}

QPainterPath disc(double x, double y, double radius)
{
    QPainterPath path;
    path.addEllipse(point(x, y), radius, radius);
    return path;
}

// The half of the picture whose edges face the light (top and left), split at
// the top-right and bottom-left corners.
QPainterPath litSide()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(101, 0);
    path.lineTo(CasingRight, CasingTop);
    path.lineTo(CasingRight - 12, CasingTop + 12);
    path.lineTo(CasingLeft + 12, CasingBottom - 12);
    path.lineTo(CasingLeft, CasingBottom);
    path.lineTo(0, 197);
    path.closeSubpath();
    return path;
}

// The part of `area` within `reach` of the edge.
QPainterPath nearEdge(const QPainterPath& edge, double reach, const QPainterPath& area)
{
    QPainterPathStroker stroker;
    stroker.setWidth(2 * reach);
    return stroker.createStroke(edge).intersected(area);
}

// Light on a rounded edge: bands along it, strongest at the edge, brighter where
// it faces the light and darker on the other side. `inverted` for edges that slope
// down into a recess, which are dark where the light comes from. Drawn as plain
// geometry, without clipping, so that every vector format keeps it.
void shadeEdge(QPainter& painter, const QPainterPath& edge, double reach, double strength,
               bool inverted, const QPainterPath& area)
{
    const QPainterPath lit = area.intersected(litSide());
    const QPainterPath unlit = area.subtracted(litSide());
    for (int side = 0; side < 2; ++side) {
        QColor colour = (side == 0) != inverted ? Qt::white : Qt::black;
        colour.setAlphaF(float(strength * 0.33));
        for (double part : {1.0, 0.62, 0.25})
            painter.fillPath(nearEdge(edge, reach * part, side == 0 ? lit : unlit), colour);
    }
}

void drawCasing(QPainter& painter)
{
    const QPainterPath casing = casingOutline();

    // A little darker towards the lower right over the whole casing.
    QLinearGradient overall(0, 0, 101, 197);
    const double span = 1.0 / (101.0 * 101.0) + 1.0 / (197.0 * 197.0);
    overall.setFinalStop(2.0 / 101.0 / span, 2.0 / 197.0 / span);
    overall.setColorAt(0, toQColor(palette::Casing));
    overall.setColorAt(1, toQColor(darken(palette::Casing, 0.20)));
    painter.fillPath(casing, overall);

    shadeEdge(painter, casing, 4.0, 0.55, false, casing);
    shadeEdge(painter, roundedBox(FaceOuter), 2.5, 0.42, true, casing);
    painter.fillPath(nearEdge(casing, 1.0, casing), toQColor(palette::CasingRim, 0.55));
}

void drawFace(QPainter& painter)
{
    painter.fillPath(roundedBox(FaceOuter), toQColor(palette::FaceEdge));
    painter.fillPath(roundedBox(FaceInner), toQColor(palette::Face));
}

void drawDisplay(QPainter& painter)
{
    using resources::DisplayGlass;
    using resources::DisplayGlassEdge;
    painter.fillPath(roundedBox(BezelOuter), toQColor(darken(palette::Bezel, 0.35)));
    QLinearGradient bezel(0, BezelInner.top + 0.5, 0, BezelInner.bottom + 0.5);
    bezel.setColorAt(0, toQColor(lighten(palette::Bezel, 0.10)));
    bezel.setColorAt(1, toQColor(darken(palette::Bezel, 0.12)));
    painter.fillPath(roundedBox(BezelInner), bezel);

    // The glass sits in a recess: shadow above and on the left, a lit sill below.
    const double left = DisplayGlass.left - 1, right = DisplayGlass.right + 2;
    const double top = DisplayGlass.top - 1, sill = DisplayGlassEdge.bottom + 1;
    painter.fillRect(QRectF(left, top, right - left, 1), toQColor(darken(palette::Bezel, 0.45)));
    painter.fillRect(QRectF(left, top + 1, 1, sill - top - 1),
                     toQColor(darken(palette::Bezel, 0.40)));
    painter.fillRect(QRectF(right - 1, top + 1, 1, sill - top - 1),
                     toQColor(darken(palette::Bezel, 0.25)));
    painter.fillRect(QRectF(left, sill, right - left, 1), toQColor(lighten(palette::Bezel, 0.18)));

    const auto& glass = resources::DisplayGlassColour;
    const double width = DisplayGlass.right - DisplayGlass.left + 1;
    painter.fillRect(QRectF(DisplayGlass.left, DisplayGlass.top, width,
                            DisplayGlass.bottom - DisplayGlass.top + 1),
                     QColor(glass[0], glass[1], glass[2]));
    painter.fillRect(QRectF(DisplayGlassEdge.left, DisplayGlassEdge.top, width, 1),
                     toQColor(palette::GlassEdgeUpper));
    painter.fillRect(QRectF(DisplayGlassEdge.left, DisplayGlassEdge.bottom, width, 1),
                     toQColor(palette::GlassEdgeLower));
}

void drawSwitchPrinting(QPainter& painter)
{
    for (const Label& label : SwitchLabels)
        painter.fillPath(printedText(label), toQColor(palette::Print));
    QPainterPath marks;
    for (const resources::Point& mark : resources::SwitchMarks)
        marks.addPath(disc(mark.x, mark.y, MarkRadius));
    painter.fillPath(marks, toQColor(palette::Mark));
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

void drawWarningTriangle(QPainter& painter)
{
    const double left = TriangleLeft, top = TriangleTop;
    QPainterPath triangle;
    triangle.moveTo(left + TriangleWidth / 2.0, top + 0.3);
    triangle.lineTo(left + TriangleWidth - 0.3, top + TriangleHeight - 0.3);
    triangle.lineTo(left + 0.3, top + TriangleHeight - 0.3);
    triangle.closeSubpath();
    QPen pen(toQColor(palette::Mark), 0.9);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(triangle, pen);
    QPainterPath exclamation;
    exclamation.addRect(QRectF(left + 4.05, top + 2.6, 0.9, 2.6));
    exclamation.addRect(QRectF(left + 4.05, top + 5.8, 0.9, 0.9));
    painter.fillPath(exclamation, toQColor(palette::Mark));
}

void drawLead(QPainter& painter, const Lead& lead, Rgb colour)
{
    const Rgb across[3] = {darken(colour, 0.25), lighten(colour, 0.28), darken(colour, 0.10)};
    const double insideHeight = CasingBottom - lead.fromRow;
    const double outsideHeight = resources::BodyHeight - 1 - CasingBottom;
    for (int i = 0; i < 3; ++i) {
        const double x = lead.firstColumn + i;
        painter.fillRect(QRectF(x, lead.fromRow, 1, insideHeight), toQColor(across[i]));
        painter.fillRect(QRectF(x, CasingBottom, 1, outsideHeight),
                         toQColor(darken(across[i], 0.05)));
    }
}

void drawPlug(QPainter& painter, const Socket& socket, Rgb ring, Rgb plug)
{
    painter.fillPath(disc(socket.x, socket.y, PlugRingRadius),
                     litDisc(socket.x, socket.y, PlugRingRadius, ring, 0.30, 0.35));
    painter.fillPath(disc(socket.x, socket.y, PlugSocketRadius), toQColor(darken(ring, 0.55)));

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
    painter.fillPath(boot, sides);

    QRadialGradient cap(top, PlugCapRadius, top + QPointF(-1.6, -1.6));
    cap.setColorAt(0, toQColor(lighten(plug, 0.55)));
    cap.setColorAt(0.35, toQColor(lighten(plug, 0.12)));
    cap.setColorAt(0.7, toQColor(plug));
    cap.setColorAt(1, toQColor(darken(plug, 0.12)));
    painter.fillPath(disc(socket.x, socket.y, PlugCapRadius), cap);
}

void drawSockets(QPainter& painter)
{
    for (const Label& label : SocketLabels)
        painter.fillPath(printedText(label), toQColor(palette::Print));
    drawWarningTriangle(painter);

    const Socket& a = AmpereSocket;
    painter.fillPath(disc(a.x, a.y, AmpereRingRadius),
                     litDisc(a.x, a.y, AmpereRingRadius, palette::SocketRed, 0.25, 0.30));
    painter.fillPath(disc(a.x, a.y, AmpereHoleRadius), toQColor(palette::SocketBlack));
    painter.fillPath(disc(a.x, a.y, AmperePinRadius),
                     toQColor(mix(palette::MetalEdge, palette::SocketBlack, 0.3)));

    drawLead(painter, BlackLead, palette::LeadBlack);
    drawLead(painter, RedLead, palette::LeadRed);
    drawPlug(painter, BlackPlug, palette::SocketBlack, palette::PlugBlack);
    drawPlug(painter, RedPlug, darken(palette::SocketRed, 0.25), palette::PlugRed);
}

void drawMaker(QPainter& painter)
{
    const double width = printedTextWidth(Maker);
    painter.fillPath(printedText(Maker, 50.5 - width / 2, MakerTop),
                     toQColor(lighten(palette::Face, 0.45)));
}

} // namespace

QPainterPath casingOutline()
{
    constexpr double l = LeftCornerRadius, r = RightCornerRadius;
    QPainterPath path;
    path.moveTo(CasingLeft + l, CasingTop);
    path.lineTo(CasingRight - r, CasingTop);
    path.arcTo(CasingRight - 2 * r, CasingTop, 2 * r, 2 * r, 90, -90);
    path.lineTo(CasingRight, CasingBottom - r);
    path.arcTo(CasingRight - 2 * r, CasingBottom - 2 * r, 2 * r, 2 * r, 0, -90);
    path.lineTo(CasingLeft + l, CasingBottom);
    path.arcTo(CasingLeft, CasingBottom - 2 * l, 2 * l, 2 * l, 270, -90);
    path.lineTo(CasingLeft, CasingTop + l);
    path.arcTo(CasingLeft, CasingTop, 2 * l, 2 * l, 180, -90);
    path.closeSubpath();
    return path;
}

void drawBody(QPainter& painter)
{
    drawCasing(painter);
    drawFace(painter);
    drawDisplay(painter);
    drawMaker(painter);
    drawSwitchPrinting(painter);
    drawSockets(painter);
}

} // namespace drawing
