/*
 * Builds the face's printing as one QPainterPath. Ordinary letters come from stored outlines,
 * scaled by FontScale and placed with their origin CapHeight below the top; the AC/DC and
 * loudspeaker signs are built here from strokes, polygons and rectangles. printedText and
 * printedTextWidth advance by the same glyphWidth plus Gap per character, so the measured width
 * matches the drawn layout. A letter without a stored outline draws nothing and advances only by
 * Gap.
 */
#include "PrintedText.h"

#include "resources/PrintedGlyphs.h"

#include <QTransform>
#include <algorithm>
#include <iterator>

namespace drawing {
namespace {

constexpr double CapHeight = 5.0;
constexpr double SignWidth = 5.0;
constexpr double LoudspeakerWidth = 6.0;
constexpr double Gap = 0.6;

constexpr double FontScale = 1.0 / resources::printed::DesignScale;

// A wave above a straight line.
QPainterPath acDcSign(double left, double top)
{
    QPainterPath wave;
    wave.moveTo(left, top + 1.6);
    wave.cubicTo(left + 1.0, top - 0.4, left + 1.5, top - 0.4, left + 2.5, top + 1.5);
    wave.cubicTo(left + 3.5, top + 3.4, left + 4.0, top + 3.4, left + 5.0, top + 1.4);
    QPainterPathStroker stroker;
    stroker.setWidth(0.95);
    // Turning the wave's centre line into a 0.95-pixel band makes it a fillable area like the
    // other shapes.
    QPainterPath sign = stroker.createStroke(wave);
    sign.addRect(QRectF(left, top + 4.0, SignWidth, 1.0));
    // simplified() resolves the stroke's self-overlaps and the bar into plain outlines, so the
    // sign fills the same under either fill rule.
    return sign.simplified();
}

// A loudspeaker cone with one sound wave.
QPainterPath loudspeakerSign(double left, double top)
{
    QPainterPath sign;
    sign.moveTo(left, top + 1.6);
    sign.lineTo(left + 1.2, top + 1.6);
    sign.lineTo(left + 3.0, top);
    sign.lineTo(left + 3.0, top + 5.0);
    sign.lineTo(left + 1.2, top + 3.4);
    sign.lineTo(left, top + 3.4);
    sign.closeSubpath();
    QPainterPath wave;
    wave.arcMoveTo(QRectF(left + 1.6, top + 0.4, 4.2, 4.2), 60);
    // The arc lies to the right of the cone: it starts at 60° and sweeps 120° clockwise on screen
    // around the centre (left + 3.7, top + 2.5).
    wave.arcTo(QRectF(left + 1.6, top + 0.4, 4.2, 4.2), 60, -120);
    QPainterPathStroker stroker;
    stroker.setWidth(0.95);
    sign.addPath(stroker.createStroke(wave));
    return sign.simplified();
}

// The letter's glyph; every letter of the layout's printing has one.
const resources::printed::Glyph* glyphOf(char32_t c)
{
    using resources::printed::Glyphs;
    const auto* glyph = std::find_if(std::begin(Glyphs), std::end(Glyphs),
                                     [c](const auto& g) { return g.letter == c; });
    return glyph == std::end(Glyphs) ? nullptr : glyph;
}

QPainterPath outline(const resources::printed::Glyph& glyph)
{
    using QElement = QPainterPath::ElementType;
    const resources::printed::Element* e = resources::printed::Elements + glyph.first;
    const resources::printed::Element* end = e + glyph.count;
    QPainterPath path;
    for (; e != end; ++e) {
        if (e->type == QElement::MoveToElement) {
            path.moveTo(e->x, e->y);
        } else if (e->type == QElement::LineToElement) {
            path.lineTo(e->x, e->y);
        } else if (e->type == QElement::CurveToElement && end - e >= 3) {
            path.cubicTo(e[0].x, e[0].y, e[1].x, e[1].y, e[2].x, e[2].y);
            e += 2;
        }
    }
    return path;
}

double glyphWidth(char32_t c)
{
    if (c == layout::AcDcSign)
        return SignWidth;
    if (c == layout::LoudspeakerSign)
        return LoudspeakerWidth;
    const resources::printed::Glyph* glyph = glyphOf(c);
    // A letter without a stored outline has no width, so only Gap separates its neighbours.
    return glyph ? glyph->advance * FontScale : 0;
}

} // namespace

QPainterPath printedText(std::u32string_view text, double left, double top)
{
    // A pixel index is also the left or top edge of that pixel.
    double x = left;
    const double y = top;
    QPainterPath path;
    for (char32_t c : text) {
        if (c == layout::AcDcSign) {
            path.addPath(acDcSign(x, y));
        } else if (c == layout::LoudspeakerSign) {
            path.addPath(loudspeakerSign(x, y));
        } else if (const resources::printed::Glyph* glyph = glyphOf(c)) {
            QTransform place;
            // The outline is moved to CapHeight below the top before scaling, so its design-unit
            // coordinates shrink around that point.
            place.translate(x, y + CapHeight);
            place.scale(FontScale, FontScale);
            path.addPath(place.map(outline(*glyph)));
        }
        x += glyphWidth(c) + Gap;
    }
    return path;
}

QPainterPath printedText(const layout::Label& label)
{
    return printedText(label.text, label.left, label.top);
}

double printedTextWidth(std::u32string_view text)
{
    double width = 0;
    for (char32_t c : text)
        width += glyphWidth(c) + Gap;
    // Removes the Gap after the last character; empty text gives 0, not -Gap.
    return text.empty() ? 0 : width - Gap;
}

} // namespace drawing
