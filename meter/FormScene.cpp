/*
 * Reads the live controls of the meter window into a scene for the vector drawing; CrispMeter
 * compares each result with the last one it drew.
 */
#include "FormScene.h"

#include "RangeTable.h"
#include "TForm1.h"
#include "platform/Picture.h"
#include "platform/Shape.h"
#include "platform/StaticText.h"

namespace meter {
namespace {

// The knob picture's resource name is matched against each range, ignoring case; -1 means it is
// none of the ranges' knobs.
int knobRange(const platform::Picture& knob)
{
    for (int index = 0; index < int(RangeTable.size()); ++index) {
        if (knob.resourceName().compare(QString::fromUtf8(RangeTable[index].resourceName),
                                        Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

drawing::DisplayText displayText(const platform::StaticText& label, QPoint pictureOrigin)
{
    // The box becomes relative to the picture by subtracting Image1's position; of the alignment,
    // only right alignment is passed on.
    return {label.text(), label.font(), label.palette().color(QPalette::WindowText),
            QRectF(label.geometry().translated(-pictureOrigin)),
            label.alignment().testFlag(Qt::AlignRight)};
}

} // namespace

drawing::MeterScene FormScene(const TForm1& form)
{
    drawing::MeterScene scene;
    scene.knob = knobRange(*form.Knopf);
    const QPoint origin = form.Image1->pos();
    scene.reading = displayText(*form.StaticText1, origin);
    scene.unit = displayText(*form.StaticText2, origin);
    scene.background = form.Shape1->brushColor();
    scene.annunciators = form.annunciators();
    return scene;
}

} // namespace meter
