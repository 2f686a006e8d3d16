/*
 * Paints the meter in two ways. At 1:1 it uses the bitmap body and knob pictures, with Qt's text
 * drawing over them. Above 1:1 it uses the vector drawing, through a scene built from the state.
 * MeterPainter keeps the last picture with the state and ratio it was drawn for. It also keeps the
 * body rendered for one ratio, which prepare() can start on another thread before the first paint.
 * The knob bitmaps of the ranges are loaded on demand and kept in a shared cache.
 */
#include "MeterPainter.h"

#include "AnnunciatorDrawing.h"
#include "DisplayLayout.h"
#include "MeterDrawing.h"
#include "RangeTable.h"
#include "platform/KeyColour.h"
#include "platform/Resources.h"
#include "resources/BodyGeometry.h"

#include <QMutex>
#include <QPainter>

#include <array>

namespace drawing {
namespace {

QFont displayFont(const DisplayFont& definition)
{
    // The family name is read as UTF-8.
    QFont font(QString::fromUtf8(definition.family));
    font.setPixelSize(definition.pixelSize);
    // Named, so that the glyphs stay the same at every screen scale and font DPI.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setBold(definition.bold);
    return font;
}

// One line at the top of the box, cut off at it, as a static text without a background sets
// it: the direction of the text swaps a left and right alignment, tabs are expanded.
void drawDisplayText(QPainter& painter, const DisplaySlot& slot, const QString& text)
{
    if (text.isEmpty())
        return;
    const bool rightToLeft = text.isRightToLeft();
    // A right-to-left text mirrors the slot's alignment. For example, a right-aligned slot showing
    // Arabic text is set left-aligned. AlignAbsolute keeps "left" meaning the screen's left
    // whatever the layout direction.
    const bool right = slot.rightAligned != rightToLeft;
    const int flags = (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignTop |
                      Qt::TextExpandTabs |
                      (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    painter.save();
    // Text that is too long is cut at the box, not drawn past it.
    painter.setClipRect(slot.box);
    painter.setFont(displayFont(slot.font));
    painter.setPen(QColor(Qt::black));
    painter.drawText(slot.box, flags, text);
    painter.restore();
}

const QImage& keyedBody()
{
    // Loaded once. The key colour becomes transparent, so the background fill shows around the
    // casing.
    static const QImage body =
        platform::withKeyColourTransparent(QImage(QStringLiteral(":/form1/Image1.bmp")));
    return body;
}

QImage withClearOutline(const QImage& picture)
{
    // Converting to ARGB32 adds the alpha channel that the RGB32 picture lacks, so the outline
    // pixels can be made see-through.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            if (resources::IsOutlinePixel(x, y))
                result.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return result;
}

} // namespace

QImage knobPicture(int range)
{
    static const QImage initial =
        platform::withKeyColourTransparent(QImage(QStringLiteral(":/form1/Knopf.bmp")));
    // -1 and any index outside the table give the starting picture.
    if (range < 0 || range >= int(RangeTable.size()))
        return initial;
    // Each range's picture is read once; the window asks for it at every pick and every paint.
    static QMutex mutex;
    static std::array<QImage, RangeTable.size()> loaded;
    const QMutexLocker lock(&mutex);
    QImage& knob = loaded[size_t(range)];
    if (knob.isNull())
        knob = platform::withKeyColourTransparent(platform::LoadBitmapResource(
            QString::fromUtf8(RangeTable[size_t(range)].resourceName)));
    return knob;
}

QImage pixelPicture(const MeterState& state)
{
    const bool clear = state.background == Background::Transparent;
    // A transparent background is first painted over white. Only afterwards does withClearOutline
    // clear the pixels outside the casing.
    QImage picture(MeterWidth, MeterHeight, QImage::Format_RGB32);
    picture.fill(clear ? QColor(Qt::white) : backgroundColour(state.background));
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, keyedBody());
        painter.drawImage(resources::KnobBox.left, resources::KnobBox.top, knobPicture(state.knob));
        drawDisplayText(painter, ReadingSlot, state.reading);
        drawDisplayText(painter, UnitSlot, state.unit);
        drawAnnunciatorPixels(painter, state.annunciators);
    }
    return clear ? withClearOutline(picture) : picture;
}

MeterScene sceneFor(const MeterState& state)
{
    // Each display text takes its font, box and alignment from its slot, so the vector drawing
    // sets it as the 1:1 picture does.
    const auto text = [](const DisplaySlot& slot, const QString& shown) {
        return DisplayText{shown, displayFont(slot.font), Qt::black, QRectF(slot.box),
                           slot.rightAligned};
    };
    MeterScene scene;
    scene.knob = state.knob;
    scene.reading = text(ReadingSlot, state.reading);
    scene.unit = text(UnitSlot, state.unit);
    scene.background = backgroundColour(state.background);
    scene.annunciators = state.annunciators;
    return scene;
}

QImage meterPicture(const MeterState& state, double scale)
{
    // Only a scale of exactly 1 uses the bitmaps. Every other scale, including below 1, takes the
    // vector drawing.
    return scale == 1.0 ? pixelPicture(state) : renderMeter(sceneFor(state), scale);
}

void MeterPainter::prepare(qreal ratio)
{
    // A new body is started only above 1, when none is pending, and for a ratio not already drawn
    // or pending. bodyRatio_ is set at once, so picture() knows which ratio the pending body has.
    if (ratio > 1.0 && !bodyAhead_.valid() && bodyRatio_ != ratio) {
        bodyAhead_ = renderBodyAhead(ratio);
        bodyRatio_ = ratio;
    }
}

const QImage& MeterPainter::picture(const MeterState& state, qreal ratio)
{
    // The same state at the same ratio reuses the last picture.
    if (!picture_.isNull() && ratio == drawnRatio_ && state == drawnState_)
        return picture_;
    if (ratio <= 1.0) {
        picture_ = pixelPicture(state);
    } else {
        // get() waits for a body that is still being drawn and leaves the future invalid, so
        // prepare() can start another.
        if (bodyAhead_.valid())
            body_ = bodyAhead_.get();
        // A body for another ratio, or none at all, is drawn here and now instead.
        if (body_.isNull() || bodyRatio_ != ratio) {
            body_ = renderBody(ratio);
            bodyRatio_ = ratio;
        }
        picture_ = renderMeter(sceneFor(state), ratio, body_);
        // With the ratio set, drawImage at (0, 0) covers 101 × 197 logical units. At ratio 2 the
        // image is 202 × 394 pixels.
        picture_.setDevicePixelRatio(ratio);
    }
    drawnState_ = state;
    drawnRatio_ = ratio;
    return picture_;
}

void MeterPainter::paint(QPainter& painter, const MeterState& state, qreal ratio)
{
    painter.drawImage(0, 0, picture(state, ratio));
}

} // namespace drawing
