/*
 * Gathers every distinct letter printed on the meter's face: switch and socket labels, the maker's
 * name and annunciator letters, leaving out the AC/DC and loudspeaker signs. It then outlines each
 * letter in a bold narrow font and writes the outlines out as C++ header source. Each letter's
 * path elements go into one flat Elements array, and its Glyphs entry points at them through a
 * start index and a count. The outlines are drawn DesignScale times larger than printed, and the
 * header records that factor alongside them.
 */
#include "PrintedGlyphs.h"

#include "drawing/Annunciators.h"
#include "drawing/BodyLayout.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainterPath>
#include <QString>
#include <set>

namespace artwork {
namespace {

using namespace drawing::layout;

// The outlines are set this many times as large as printed, free of hinting.
constexpr int DesignScale = 20;

// Capitals five pixels high, in a narrow bold sans-serif face.
QFont printFont()
{
    // The size is found by measuring the cap height at 100 pixels and scaling from it; for
    // example, a cap height of 72 gives qRound(6.94) = 7, so the size is 140. The rounding comes
    // before the multiplication by DesignScale, so the cap height lands near 5 * DesignScale but
    // not exactly on it.
    constexpr double CapHeight = 5.0;
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                      QStringLiteral("Liberation Sans")});
    font.setBold(true);
    // Without hinting the outlines are not snapped to a pixel grid at the design size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(100);
    const double capHeight = QFontMetricsF(font).capHeight();
    font.setPixelSize(qRound(100 * CapHeight / capHeight) * DesignScale);
    return font;
}

QByteArray number(double value)
{
    // Prints the shortest text that reads back as the same double, so the header reproduces every
    // coordinate exactly.
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QByteArray printedGlyphsHeader()
{
    // The set drops repeated letters and keeps them in code-point order, so the Glyphs table comes
    // out sorted by letter.
    std::set<char32_t> letters;
    const auto collect = [&letters](std::u32string_view text) {
        for (char32_t c : text) {
            if (c != AcDcSign && c != LoudspeakerSign)
                letters.insert(c);
        }
    };
    for (const Label& label : SwitchLabels)
        collect(label.text);
    for (const Label& label : SocketLabels)
        collect(label.text);
    collect(Maker);
    for (const drawing::AnnunciatorSymbol& symbol : drawing::AnnunciatorTable)
        collect(symbol.letters);

    const QFont font = printFont();
    const QFontMetricsF metrics(font);
    QByteArray elements, glyphs;
    // Running start index into Elements: if the first letter has 10 elements and the next has 12,
    // they get first 0 with count 10 and first 10 with count 12.
    int first = 0;
    for (char32_t c : letters) {
        const QString text = QString::fromUcs4(&c, 1);
        QPainterPath outline;
        // Placing the text at (0, 0) puts the baseline's left end at the origin, so points above
        // the baseline have negative y.
        outline.addText(0, 0, font, text);
        for (int i = 0; i < outline.elementCount(); ++i) {
            const QPainterPath::Element e = outline.elementAt(i);
            elements += "    {" + QByteArray::number(int(e.type)) + ", " + number(e.x) + ", " +
                        number(e.y) + "},\n";
        }
        // The letter is written as a hex escape, and its readable form goes in the trailing
        // comment.
        glyphs += "    {U'\\x" + QByteArray::number(uint(c), 16) + "', " +
                  number(metrics.horizontalAdvance(text)) + ", " + QByteArray::number(first) +
                  ", " + QByteArray::number(outline.elementCount()) + "}, // " + text.toUtf8() +
                  "\n";
        first += outline.elementCount();
    }

    // QFontInfo reports the face actually matched, which may be one of the fallback families.
    const QFontInfo face(font);
    return "#pragma once\n\n// clang-format off\n"
           "// Written by quorvel-artwork from " +
           face.family().toUtf8() + " " + face.styleName().toUtf8() + " at " +
           QByteArray::number(font.pixelSize()) +
           " pixels:\n// the letters printed on the meter's face and shown beside its reading.\n"
           "namespace resources::printed {\n\n"
           "// One element of a QPainterPath: its type (QPainterPath::ElementType) and point.\n"
           "struct Element {\n    int type;\n    double x;\n    double y;\n};\n\n"
           "// A letter: its advance and its outline's elements, from the baseline's left end.\n"
           "struct Glyph {\n    char32_t letter;\n    double advance;\n    int first;\n"
           "    int count;\n};\n\n"
           "// The outlines are this many times as large as printed.\n"
           "inline constexpr double DesignScale = " +
           QByteArray::number(DesignScale) +
           ";\n\n"
           "inline constexpr Element Elements[] = {\n" +
           elements +
           "};\n\n"
           "inline constexpr Glyph Glyphs[] = {\n" +
           glyphs + "};\n\n} // namespace resources::printed\n";
}

} // namespace artwork
