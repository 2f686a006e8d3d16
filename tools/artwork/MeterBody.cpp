/*
 * Paints the meter's body picture on a floating-point Canvas, one layer after another: the casing,
 * the face, the display with its bezel and glass, the maker's text, the range switch with its
 * labels, marks and knob, and the sockets with their leads and plugs. Each later layer covers what
 * the earlier ones left. Shapes come from the shared layout and geometry tables. Rounded boxes are
 * tested through a signed distance and discs through their radius, and both are supersampled into
 * coverage. At the end every outline pixel is set to white, and any other pixel that came out pure
 * white throws, so white is kept for the outline alone.
 */
#include "MeterBody.h"

#include "Knob.h"
#include "PixelFont.h"
#include "drawing/BodyLayout.h"
#include "drawing/Palette.h"
#include "resources/BodyGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace artwork {

namespace palette = drawing::palette;
namespace {

using namespace resources;
using namespace drawing::layout;

constexpr int W = BodyWidth;
constexpr int H = BodyHeight;

// Signed distance from the box's edge, negative inside.
double distance(const RoundedBox& box, double x, double y)
{
    const double cx = (box.left + box.right) / 2;
    const double cy = (box.top + box.bottom) / 2;
    // Folds the point into one quarter of the box and measures it against an inner box shrunk by
    // the radius. Outside, the distance is the length of the positive offsets; inside, it is the
    // larger negative offset; the radius is subtracted from both. For a box from 0 to 10 each way
    // with radius 2, this gives -5 at the centre and 0 at (10, 5).
    const double qx = std::abs(x - cx) - ((box.right - box.left) / 2 - box.radius);
    const double qy = std::abs(y - cy) - ((box.bottom - box.top) / 2 - box.radius);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
           box.radius;
}

QRect bounds(const RoundedBox& box)
{
    // The box is widened outward to whole pixels, so the sampled bounds cover every pixel the box
    // touches.
    return QRect(QPoint(int(std::floor(box.left)), int(std::floor(box.top))),
                 QPoint(int(std::ceil(box.right)), int(std::ceil(box.bottom))));
}

bool isCasing(int x, int y)
{
    // The casing is every non-outline pixel from the top row down to CasingBottomRow. Pixels off
    // the picture count as not casing.
    return x >= 0 && x < W && y >= 0 && y <= CasingBottomRow && !IsOutlinePixel(x, y);
}

void paintShape(Canvas& canvas, const RoundedBox& shape, const Shader& shader)
{
    canvas.paint(
        sample(W, H, bounds(shape), [&](double x, double y) { return distance(shape, x, y) <= 0; }),
        shader);
}

void paintDisc(Canvas& canvas, double cx, double cy, double radius, const Shader& shader)
{
    // Again a box one pixel wider than the disc on each side.
    const QRect bounds(int(cx - radius) - 1, int(cy - radius) - 1, int(2 * radius) + 3,
                       int(2 * radius) + 3);
    canvas.paint(sample(W, H, bounds,
                        [&](double x, double y) { return std::hypot(x - cx, y - cy) <= radius; }),
                 shader);
}

void paintDisc(Canvas& canvas, double cx, double cy, double radius, Rgb colour)
{
    paintDisc(canvas, cx, cy, radius, [colour](double, double) { return colour; });
}

// How much light a slope facing down the gradient (gx, gy) catches: positive when it
// faces the light, negative when it turns away.
double facingLight(double gx, double gy)
{
    const double length = std::hypot(gx, gy);
    if (length == 0)
        return 0;
    // Only the gradient's direction counts: it is normalised and dotted with the light direction,
    // and a zero gradient gives no light.
    return -(gx * LightX + gy * LightY) / length;
}

// A yellow casing with rounded, lit edges: the outer edge turns away from the
// viewer, the inner edge slopes down to the face.
void paintCasing(Canvas& canvas)
{
    // Reach limits the search to a 15 × 15 window. Pixels farther than 7 from every non-casing
    // pixel get Reach + 1 = 8.
    constexpr int Reach = 7;
    std::vector<double> outside(size_t(W) * H, 0.0);
    auto field = [&](int x, int y) {
        // Reads off the picture give 0, the same as pixels outside the casing.
        return (x < 0 || x >= W || y < 0 || y >= H) ? 0.0 : outside[size_t(y) * W + x];
    };
    for (int y = 0; y <= CasingBottomRow; ++y) {
        for (int x = 0; x < W; ++x) {
            if (!isCasing(x, y))
                continue;
            double nearest = Reach + 1;
            for (int dy = -Reach; dy <= Reach; ++dy) {
                for (int dx = -Reach; dx <= Reach; ++dx) {
                    if (!isCasing(x + dx, y + dy))
                        nearest = std::min(nearest, std::hypot(dx, dy));
                }
            }
            // For each casing pixel, outside holds the distance to the nearest non-casing pixel.
            // This pass must finish before the next loop takes differences of the field.
            outside[size_t(y) * W + x] = nearest;
        }
    }

    for (int y = 0; y <= CasingBottomRow; ++y) {
        for (int x = 0; x < W; ++x) {
            if (!isCasing(x, y))
                continue;
            double light = 0.0;
            const double d = field(x, y);
            // Within 4 pixels of the outer edge, central differences of the field give the slope's
            // direction. The weight rises from 0 at distance 4 to 1 at distance 1 or less; d =
            // 2.5, for example, gives (4 − 2.5) / 3 = 0.5.
            if (d < 4.0) {
                const double slope = std::clamp((4.0 - d) / 3.0, 0.0, 1.0);
                light += facingLight(field(x + 1, y) - field(x - 1, y),
                                     field(x, y + 1) - field(x, y - 1)) *
                         slope * 0.55;
            }
            const double f = distance(FaceOuter, x, y);
            // The inner slope acts where the face box's signed distance is below 2.5 and reaches
            // full strength at 0.5 or less. Its gradient comes from central differences taken 0.01
            // apart.
            if (f < 2.5) {
                constexpr double e = 0.01;
                const double slope = std::clamp((2.5 - f) / 2.0, 0.0, 1.0);
                light +=
                    facingLight(distance(FaceOuter, x + e, y) - distance(FaceOuter, x - e, y),
                                distance(FaceOuter, x, y + e) - distance(FaceOuter, x, y - e)) *
                    slope * 0.35;
            }
            // A gentle shading darkens towards the lower right, by up to almost 0.2 at the far
            // corner.
            light -= 0.10 * (x / double(W) + y / double(H));
            // The light is capped at 0.6 in either direction.
            Rgb c = light >= 0 ? lighten(palette::Casing, std::min(light, 0.6))
                               : darken(palette::Casing, std::min(-light, 0.6));
            // Pixels within one pixel of the outside get the rim colour mixed in.
            if (d <= 1.0)
                c = mix(c, palette::CasingRim, 0.55);
            canvas.set(x, y, c);
        }
    }
}

void paintFace(Canvas& canvas)
{
    // FaceOuter is painted first and FaceInner over it, which leaves a band of the edge colour
    // between the two boxes.
    paintShape(canvas, FaceOuter, [](double, double) { return palette::FaceEdge; });
    paintShape(canvas, FaceInner, [](double, double) { return palette::Face; });
}

void paintDisplay(Canvas& canvas)
{
    paintShape(canvas, BezelOuter, [](double, double) { return darken(palette::Bezel, 0.35); });
    paintShape(canvas, BezelInner, [](double, double y) {
        // t runs from 0 at the inner bezel's top to 1 at its bottom, so the bezel shades from
        // lighter to darker going down.
        const double t = (y - BezelInner.top) / (BezelInner.bottom - BezelInner.top);
        return mix(lighten(palette::Bezel, 0.10), darken(palette::Bezel, 0.12), t);
    });
    // The glass sits in a recess: its upper and left rims lie in shadow.
    for (int x = DisplayGlass.left - 1; x <= DisplayGlass.right + 1; ++x)
        canvas.set(x, DisplayGlass.top - 1, darken(palette::Bezel, 0.45));
    // The side rims run down to the glass edge's bottom row. The right rim is darkened less than
    // the left.
    for (int y = DisplayGlass.top; y <= DisplayGlassEdge.bottom; ++y) {
        canvas.set(DisplayGlass.left - 1, y, darken(palette::Bezel, 0.40));
        canvas.set(DisplayGlass.right + 1, y, darken(palette::Bezel, 0.25));
    }
    // A lighter line just below the glass edge.
    for (int x = DisplayGlass.left - 1; x <= DisplayGlass.right + 1; ++x)
        canvas.set(x, DisplayGlassEdge.bottom + 1, lighten(palette::Bezel, 0.18));

    // The glass colour comes from the geometry table's byte values and is set directly, with no
    // blending.
    const Rgb glass{double(DisplayGlassColour[0]), double(DisplayGlassColour[1]),
                    double(DisplayGlassColour[2])};
    for (int y = DisplayGlass.top; y <= DisplayGlass.bottom; ++y) {
        for (int x = DisplayGlass.left; x <= DisplayGlass.right; ++x)
            canvas.set(x, y, glass);
    }
    // The glass edge's top and bottom rows are set after the glass fill, so they overwrite it
    // wherever the two overlap.
    for (int x = DisplayGlassEdge.left; x <= DisplayGlassEdge.right; ++x) {
        canvas.set(x, DisplayGlassEdge.top, palette::GlassEdgeUpper);
        canvas.set(x, DisplayGlassEdge.bottom, palette::GlassEdgeLower);
    }
}

void paintSwitch(Canvas& canvas)
{
    // The labels and marks come before the knob, which is painted over them wherever they overlap.
    for (const Label& label : SwitchLabels)
        drawText(canvas, label.left, label.top, label.text, palette::Print);
    for (const Point& mark : SwitchMarks)
        paintDisc(canvas, mark.x, mark.y, MarkRadius, palette::Mark);

    // Covered by the knob picture; drawn inside the disc every knob picture covers.
    paintKnob(canvas, KnobCentreX, KnobCentreY, KnobRadius - 1.5, 120.0);
}

void paintPlug(Canvas& canvas, const Socket& socket, Rgb ring, Rgb plug)
{
    const double cx = socket.x;
    const double cy = socket.y;
    paintDisc(canvas, cx, cy, PlugRingRadius, [&](double x, double y) {
        // lit is positive on the ring's side towards the light and negative away from it. It
        // chooses between lightening and darkening the ring colour.
        const double lit = -((x - cx) * LightX + (y - cy) * LightY) / PlugRingRadius;
        return lit > 0 ? lighten(ring, 0.30 * lit) : darken(ring, 0.35 * -lit);
    });
    // The darker socket opening, painted over the ring.
    paintDisc(canvas, cx, cy, PlugSocketRadius, darken(ring, 0.55));
    // The plug's boot narrows down to the lead.
    const QRect bootBounds(int(cx) - 5, int(cy), 11, 10);
    canvas.paint(sample(W, H, bootBounds,
                        [&](double x, double y) {
                            // The boot tapers from a half-width of 4 pixels at the plug's centre
                            // row to 1.5 pixels 8 rows below it. Its right half is darker.
                            const double t = (y - cy) / 8.0;
                            return t >= 0 && t <= 1 && std::abs(x - cx) <= 4.0 - 2.5 * t;
                        }),
                 [&](double x, double) { return x > cx + 0.5 ? darken(plug, 0.25) : plug; });
    paintDisc(canvas, cx, cy, PlugCapRadius, [&](double x, double y) {
        const double spot = std::hypot(x - (cx - 1.6), y - (cy - 1.6));
        // A Gaussian highlight centred 1.6 pixels up and to the left of the cap's centre. One
        // pixel from that spot it still lightens by 0.55 · e^(−1/3), about 0.39.
        const double shine = std::exp(-spot * spot / 3.0);
        const double lit = -((x - cx) * LightX + (y - cy) * LightY) / PlugCapRadius;
        // The cap is darkened on the side facing the light and left plain on the other.
        const Rgb body = lit > 0 ? darken(plug, 0.30 * lit) : plug;
        return lighten(body, 0.55 * shine);
    });
}

void paintLead(Canvas& canvas, const Lead& lead, Rgb colour)
{
    const int firstColumn = lead.firstColumn;
    const std::array<Rgb, 3> across{darken(colour, 0.25), lighten(colour, 0.28),
                                    darken(colour, 0.10)};
    // Each lead is three columns wide, shaded dark, light and medium across. It runs from fromRow
    // down to the second-to-last row and is darkened slightly more below the casing.
    for (int y = lead.fromRow; y < H - 1; ++y) {
        for (int i = 0; i < 3; ++i)
            canvas.set(firstColumn + i, y,
                       y > CasingBottomRow ? darken(across[i], 0.05) : across[i]);
    }
}

void paintTriangle(Canvas& canvas, int left, int top)
{
    // clang-format off
    constexpr std::array<std::string_view, 8> rows{
        "....#....",
        "...#.#...",
        "...#.#...",
        "..#.#.#..",
        "..#.#.#..",
        ".#.....#.",
        ".#..#..#.",
        "#########",
    };
    // clang-format on
    for (int row = 0; row < int(rows.size()); ++row) {
        // Each '#' in the 9 × 8 pattern sets one pixel to the mark colour, with no antialiasing.
        for (int column = 0; column < int(rows[row].size()); ++column) {
            if (rows[row][column] == '#')
                canvas.set(left + column, top + row, palette::Mark);
        }
    }
}

void paintSockets(Canvas& canvas)
{
    for (const Label& label : SocketLabels)
        drawText(canvas, label.left, label.top, label.text, palette::Print);
    paintTriangle(canvas, TriangleLeft, TriangleTop);

    // The ampere socket is a lit red ring, a black hole and a metal pin, painted in that order so
    // each lies on the one before.
    const Socket& a = AmpereSocket;
    paintDisc(canvas, a.x, a.y, AmpereRingRadius, [&](double x, double y) {
        const double lit = -((x - a.x) * LightX + (y - a.y) * LightY) / AmpereRingRadius;
        return lit > 0 ? lighten(palette::SocketRed, 0.25 * lit)
                       : darken(palette::SocketRed, 0.30 * -lit);
    });
    paintDisc(canvas, a.x, a.y, AmpereHoleRadius, palette::SocketBlack);
    paintDisc(canvas, a.x, a.y, AmperePinRadius,
              mix(palette::MetalEdge, palette::SocketBlack, 0.3));

    // The leads are painted before the plugs, so the plugs lie on top wherever the two overlap.
    paintLead(canvas, BlackLead, palette::LeadBlack);
    paintLead(canvas, RedLead, palette::LeadRed);
    paintPlug(canvas, BlackPlug, palette::SocketBlack, palette::PlugBlack);
    paintPlug(canvas, RedPlug, darken(palette::SocketRed, 0.25), palette::PlugRed);
}

void paintMaker(Canvas& canvas)
{
    // Centred on column 50 by starting half the text's width to its left.
    drawText(canvas, 50 - textWidth(Maker) / 2, MakerTop, Maker, lighten(palette::Face, 0.45));
}

} // namespace

QImage meterBody()
{
    Canvas canvas(W, H, palette::White);
    // The order of these calls is the order of the layers: each later call covers what the earlier
    // ones painted.
    paintCasing(canvas);
    paintFace(canvas);
    paintDisplay(canvas);
    paintMaker(canvas);
    paintSwitch(canvas);
    paintSockets(canvas);

    QImage image = canvas.toImage();
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Outline pixels are forced to white after rendering. Any other pixel in pure white
            // makes the function throw, so a change that leaves a gap or paints white inside the
            // body does not pass unnoticed.
            if (IsOutlinePixel(x, y))
                image.setPixel(x, y, white);
            else if ((image.pixel(x, y) & RGB_MASK) == (white & RGB_MASK))
                throw std::logic_error("white pixel inside the meter body");
        }
    }
    return image;
}

} // namespace artwork
