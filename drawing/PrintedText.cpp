#include "PrintedText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace drawing {
namespace {

constexpr double CapHeight = 5.0;
constexpr double SignWidth = 5.0;
constexpr double LoudspeakerWidth = 6.0;
constexpr double Gap = 0.6;

QFont printFont()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                      QStringLiteral("Liberation Sans")});
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(100);
    const double capHeight = QFontMetricsF(font).capHeight();
    font.setPixelSize(qRound(100 * CapHeight / capHeight));
    return font;
}

const QFont& cachedFont()
{
    static const QFont font = printFont();
    return font;
}

// The font is set at a size scaled by this, for outlines that do not depend on hinting.
constexpr double FontScale = 1.0 / 20.0;

QFont fontAtDesignSize()
{
    QFont font = cachedFont();
    font.setPixelSize(font.pixelSize() * 20);
    return font;
}

// A wave above a straight line.
QPainterPath acDcSign(double left, double top)
{
    QPainterPath wave;
    wave.moveTo(left, top + 1.6);
    wave.cubicTo(left + 1.0, top - 0.4, left + 1.5, top - 0.4, left + 2.5, top + 1.5);
    wave.cubicTo(left + 3.5, top + 3.4, left + 4.0, top + 3.4, left + 5.0, top + 1.4);
    QPainterPathStroker stroker;
    stroker.setWidth(0.95);
    QPainterPath sign = stroker.createStroke(wave);
    sign.addRect(QRectF(left, top + 4.0, SignWidth, 1.0));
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
    wave.arcTo(QRectF(left + 1.6, top + 0.4, 4.2, 4.2), 60, -120);
    QPainterPathStroker stroker;
    stroker.setWidth(0.95);
    sign.addPath(stroker.createStroke(wave));
    return sign.simplified();
}

double glyphWidth(char32_t c)
{
    if (c == layout::AcDcSign)
        return SignWidth;
    if (c == layout::LoudspeakerSign)
        return LoudspeakerWidth;
    static const QFontMetricsF metrics(fontAtDesignSize());
    return metrics.horizontalAdvance(QString::fromUcs4(&c, 1)) * FontScale;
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
        } else {
            QPainterPath glyph;
            glyph.addText(0, 0, fontAtDesignSize(), QString::fromUcs4(&c, 1));
            QTransform place;
            place.translate(x, y + CapHeight);
            place.scale(FontScale, FontScale);
            path.addPath(place.map(glyph));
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
    return text.empty() ? 0 : width - Gap;
}

} // namespace drawing
