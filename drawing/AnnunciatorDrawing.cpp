/*
 * Draws the meter's annunciator symbols, each made of letters, a sign, or both, in two forms. One
 * is hard-edged pixel squares painted one by one; the other is vector paths for scaled output.
 * Both forms walk AnnunciatorTable and take only the symbols whose flag is set, and both place the
 * signs from the same pixel grids. In the vector form, the alternating sign becomes a smooth wave
 * and the letters become the printed outline face stretched to their pixel width. Each symbol is
 * then clipped to the box its pixels cover.
 */
#include "AnnunciatorDrawing.h"

#include "Colour.h"
#include "Palette.h"
#include "PixelFont.h"
#include "PrintedText.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>

namespace drawing {
namespace {

// The signs, pixel by pixel; '#' is a dark segment.
constexpr std::array<std::string_view, 2> AlternatingPixels{".##...#", "#..###."};
constexpr std::array<std::string_view, 3> DirectPixels{"#######", ".......", "##.#.##"};
constexpr std::array<std::string_view, 5> BatteryPixels{"#######.", "#.....##", "#.....##",
                                                        "#.....##", "#######."};

// AnnunciatorSign::None, or any other value, gives an empty span, so the loops over its rows draw
// nothing.
std::span<const std::string_view> signPixels(AnnunciatorSign sign)
{
    switch (sign) {
    case AnnunciatorSign::Alternating:
        return AlternatingPixels;
    case AnnunciatorSign::Direct:
        return DirectPixels;
    case AnnunciatorSign::Battery:
        return BatteryPixels;
    case AnnunciatorSign::None:
        break;
    }
    return {};
}

// The sign stands one blank row under the letters, or in their place.
QPoint signOrigin(const AnnunciatorSymbol& symbol)
{
    // With letters, the sign starts PixelFontHeight + 1 rows below the symbol's top; without them,
    // at the top itself.
    const int below = symbol.letters.empty() ? 0 : PixelFontHeight + 1;
    return {symbol.left, symbol.top + below};
}

// `plot` receives absolute pixel coordinates, once for each '#'.
void forEachSignPixel(const AnnunciatorSymbol& symbol, const std::function<void(int, int)>& plot)
{
    const QPoint origin = signOrigin(symbol);
    const auto rows = signPixels(symbol.sign);
    for (int row = 0; row < int(rows.size()); ++row) {
        for (int column = 0; column < int(rows[row].size()); ++column) {
            if (rows[row][column] == '#')
                plot(origin.x() + column, origin.y() + row);
        }
    }
}

// The sign's pixels as squares, joined into runs along each row.
QPainterPath pixelSquares(const AnnunciatorSymbol& symbol)
{
    QPainterPath path;
    const QPoint origin = signOrigin(symbol);
    const auto rows = signPixels(symbol.sign);
    for (int row = 0; row < int(rows.size()); ++row) {
        const std::string_view pixels = rows[row];
        // For the row "##.#.##" this gives runs at columns 0–2, 3–4 and 5–7. The last run has no
        // '.' after it, and the min turns npos into the row's end.
        for (size_t start = pixels.find('#'); start != std::string_view::npos;) {
            const size_t end = std::min(pixels.find('.', start), pixels.size());
            path.addRect(
                QRectF(origin.x() + double(start), origin.y() + row, double(end - start), 1));
            start = pixels.find('#', end);
        }
    }
    return path;
}

// A smooth wave through the same crests and troughs as the pixel sign.
QPainterPath alternatingWave(const AnnunciatorSymbol& symbol)
{
    const QPoint origin = signOrigin(symbol);
    constexpr double Width = 7, Period = 5, StrokeWidth = 0.95;
    QPainterPath wave;
    // Samples run from the first pixel's centre (0.5) to the last one's (6.5) in steps of 0.25.
    // The 1e-9 keeps the final sample from being lost to rounding.
    for (double x = 0.5; x <= Width - 0.5 + 1e-9; x += 0.25) {
        // At x = 2 the cosine is 1, so y = 0.5, a crest in the first row. At x = 4.5 it is −1, so
        // y = 1.5, a trough in the second row.
        const double y = 1.0 - 0.5 * std::cos(2 * std::numbers::pi * (x - 2.0) / Period);
        const QPointF point(origin.x() + x, origin.y() + y);
        if (wave.elementCount() == 0)
            wave.moveTo(point);
        else
            wave.lineTo(point);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(StrokeWidth);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroke turns the sampled line into a filled outline about one pixel thick, and
    // simplified() merges its overlapping pieces into one outline.
    return stroker.createStroke(wave).simplified();
}

// The letters in the printing's outline face, fitted to the width of their pixels.
QPainterPath letterOutlines(const AnnunciatorSymbol& symbol)
{
    const double pixelWidth = pixelTextWidth(symbol.letters);
    const double drawnWidth = printedTextWidth(symbol.letters);
    // Scales x about symbol.left, so x maps to (x − left) × pixelWidth / drawnWidth + left. The
    // left edge stays put and the drawn width becomes the pixel width.
    QTransform fit;
    fit.translate(symbol.left, 0);
    fit.scale(pixelWidth / drawnWidth, 1);
    fit.translate(-symbol.left, 0);
    return fit.map(printedText(symbol.letters, symbol.left, symbol.top));
}

QPainterPath symbolPath(const AnnunciatorSymbol& symbol)
{
    QPainterPath path;
    if (!symbol.letters.empty())
        path.addPath(letterOutlines(symbol));
    if (symbol.sign == AnnunciatorSign::Alternating)
        path.addPath(alternatingWave(symbol));
    else if (symbol.sign != AnnunciatorSign::None)
        path.addPath(pixelSquares(symbol));
    // Overshooting curves stay inside the symbol's place, clear of its neighbours.
    const QRectF place(annunciatorPixelBox(symbol));
    // When nothing overshoots the box, the path is returned without the intersection.
    if (place.contains(path.boundingRect()))
        return path;
    QPainterPath clip;
    clip.addRect(place);
    return path.intersected(clip);
}

} // namespace

QRect annunciatorPixelBox(const AnnunciatorSymbol& symbol)
{
    QRect box;
    // Each pixel adds a 1×1 rectangle to the union. A symbol with no pixels leaves a null
    // rectangle.
    const auto add = [&box](int x, int y) { box |= QRect(x, y, 1, 1); };
    forEachTextPixel(symbol.letters, symbol.left, symbol.top, add);
    forEachSignPixel(symbol, add);
    return box;
}

void drawAnnunciatorPixels(QPainter& painter, Annunciators annunciators)
{
    // With no flags set, the painter is never touched or saved.
    if (!annunciators)
        return;
    const QColor segment = toQColor(palette::Segment);
    const auto plot = [&](int x, int y) { painter.fillRect(x, y, 1, 1, segment); };
    painter.save();
    // Antialiasing is off so that each 1×1 fill stays a hard-edged square.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const AnnunciatorSymbol& symbol : AnnunciatorTable) {
        if (!annunciators.testFlag(symbol.flag))
            continue;
        forEachTextPixel(symbol.letters, symbol.left, symbol.top, plot);
        forEachSignPixel(symbol, plot);
    }
    painter.restore();
}

// An empty set of flags gives an empty path.
QPainterPath annunciatorPath(Annunciators annunciators)
{
    QPainterPath path;
    for (const AnnunciatorSymbol& symbol : AnnunciatorTable) {
        if (annunciators.testFlag(symbol.flag))
            path.addPath(symbolPath(symbol));
    }
    return path;
}

} // namespace drawing
