#include "Artwork.h"

#include "Bmp.h"
#include "ClipboardGlyph.h"
#include "Knob.h"
#include "Logo.h"
#include "MeterBody.h"
#include "PrintedGlyphs.h"
#include "ProgramIcon.h"
#include "drawing/RangeTable.h"
#include "drawing/VectorFiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <stdexcept>

namespace artwork {
namespace {

QByteArray encodePng(QImage image)
{
    // The icons are tagged 100 dpi, as Qt tags pictures when no screen tells it better.
    constexpr int DotsPerMetre = 3937;
    image.setDotsPerMeterX(DotsPerMetre);
    image.setDotsPerMeterY(DotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // For PNG, Qt maps quality 0 to zlib's strongest compression; the pixels stay exact.
    writer.setQuality(0);
    if (!writer.write(image))
        throw std::runtime_error("cannot encode PNG: " + writer.errorString().toStdString());
    return bytes;
}

} // namespace

std::vector<ArtworkFile> renderArtwork()
{
    std::vector<ArtworkFile> files;
    files.push_back({QStringLiteral("form1/Image1.bmp"), encodeBmp24(meterBody())});

    for (const drawing::Range& range : drawing::RangeTable) {
        const QImage knob = knobPicture(range.pointerDegrees);
        files.push_back({QStringLiteral("bitmaps/%1.bmp").arg(QLatin1String(range.pictureName)),
                         encodeBmp24(knob)});
        // The meter window starts with the knob at Volt.
        if (&range == &drawing::RangeTable[drawing::InitialKnobRange]) {
            files.push_back({QStringLiteral("form1/Knopf.bmp"),
                             encodeBmp24(initialKnobPicture(knob, range.pointerDegrees))});
        }
    }
    files.push_back({QStringLiteral("form1/Button1.bmp"), encodeBmp24(clipboardGlyph())});
    files.push_back({QStringLiteral("about/Image1.bmp"), encodeBmp24(makerLogo())});
    for (int size : {32, 48, 128, 256}) {
        files.push_back({QStringLiteral("icons/quorvel-%1.png").arg(size),
                         encodePng(programIcon(size, size == 32))});
    }
    // For icon themes: the meter itself, from the vector drawing.
    files.push_back({QStringLiteral("icons/quorvel.svg"), drawing::meterIconSvg()});
    // Not a picture: the printing's letters as outlines, for the vector drawing.
    files.push_back({QStringLiteral("PrintedGlyphs.h"), printedGlyphsHeader()});
    return files;
}

} // namespace artwork
