/*
 * Describes the meter window for the form builder as a compile-time table: each control's kind,
 * name, parent, box, texts and, where set, font, flags, image or entries. The display texts take
 * their fonts and boxes from the drawing's slots, so the controls painted at ratio 1 line up with
 * the vector drawing. The range list comes from RangeTable. Form1Controls hands out a view of the
 * table.
 */
#include "Form1Definition.h"

#include "drawing/DisplayLayout.h"
#include "drawing/RangeTable.h"

#include <array>

namespace meter {
namespace {

constexpr QRgb WindowText = qRgb(0, 0, 0);
constexpr QRgb Silver = qRgb(192, 192, 192);

using platform::FontDefinition;

// Family, size and boldness come from the slot, the fourth field is false, and the colour is
// black, matching the drawing's display text.
constexpr FontDefinition displayFont(const drawing::DisplaySlot& slot)
{
    return {slot.font.family, slot.font.pixelSize, slot.font.bold, false, WindowText};
}

// The display's texts lie over the meter picture, which paints them.
constexpr QRect inWindow(const drawing::DisplaySlot& slot)
{
    // Slot boxes are relative to the picture; FormScene's displayText subtracts Image1's position
    // again when it builds the scene.
    return slot.box.translated(drawing::PictureOrigin);
}

// The table refers to these fonts by address, so they must live at namespace scope rather than as
// temporaries.
constexpr FontDefinition ReadingFont = displayFont(drawing::ReadingSlot);
constexpr FontDefinition UnitFont = displayFont(drawing::UnitSlot);
constexpr FontDefinition GroupCaptionFont{"Arial", 11, false, false, WindowText};
constexpr FontDefinition OptionFont{"Arial", 13, false, false, Silver};

// This constexpr lambda runs at once and copies each entryText in table order, so its length
// follows RangeTable.size(). A range added there also shows up in the combo box.
constexpr auto RangeEntries = [] {
    using drawing::RangeTable;
    std::array<const char*, RangeTable.size()> entries{};
    for (std::size_t index = 0; index < RangeTable.size(); ++index)
        entries[index] = RangeTable[index].entryText;
    return entries;
}();

using K = platform::ControlKind;

// The texts are German; the form builder shows them in the language in use.
// clang-format off
constexpr std::array<platform::ControlDefinition, 18> Controls{{
    {K::Shape, "Shape1", nullptr, {6, 8, 121, 209}, "", QT_TRANSLATE_NOOP("Quorvel", "Hintergrundfläche")},
    {K::Custom, "Image1", nullptr, {16, 16, 101, 197}, "", QT_TRANSLATE_NOOP("Quorvel", "Multimeter")},
    {K::Picture, "Knopf", nullptr, {42, 94, 50, 50}, "", QT_TRANSLATE_NOOP("Quorvel", "Drehschalter"), nullptr,
     platform::PaintedElsewhere},
    {K::StaticText, "StaticText1", nullptr, inWindow(drawing::ReadingSlot), "0.0000", "",
     &ReadingFont, platform::PaintedElsewhere},
    {K::StaticText, "StaticText2", nullptr, inWindow(drawing::UnitSlot), QT_TRANSLATE_NOOP("Quorvel", "Volt"), "",
     &UnitFont, platform::PaintedElsewhere},
    {K::Button, "Button2", nullptr, {144, 192, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "Über..."),
     QT_TRANSLATE_NOOP("Quorvel", "Über...")},
    {K::GroupBox, "GroupBox1", nullptr, {144, 8, 169, 49}, "", QT_TRANSLATE_NOOP("Quorvel", "Messung")},
    {K::Edit, "Edit1", "GroupBox1", {8, 8, 57, 24}, "0.0000", QT_TRANSLATE_NOOP("Quorvel", "Messwert")},
    {K::ComboBox, "ComboBox1", "GroupBox1", {72, 8, 89, 24}, QT_TRANSLATE_NOOP("Quorvel", "Volt"),
     QT_TRANSLATE_NOOP("Quorvel", "Messbereich"), nullptr, 0, nullptr, RangeEntries},
    {K::Button, "Button3", nullptr, {224, 192, 89, 25}, QT_TRANSLATE_NOOP("Quorvel", "Schließen"),
     QT_TRANSLATE_NOOP("Quorvel", "Schließen")},
    {K::GroupBox, "GroupBox2", nullptr, {232, 62, 81, 97}, QT_TRANSLATE_NOOP("Quorvel", " Hintergrund "),
     QT_TRANSLATE_NOOP("Quorvel", "Hintergrund"), &GroupCaptionFont},
    {K::RadioButton, "RadioButton4", "GroupBox2", {8, 24, 65, 17}, QT_TRANSLATE_NOOP("Quorvel", "Weiß"),
     QT_TRANSLATE_NOOP("Quorvel", "Weiß"), &OptionFont},
    {K::RadioButton, "RadioButton5", "GroupBox2", {8, 48, 65, 17}, QT_TRANSLATE_NOOP("Quorvel", "Pink"),
     QT_TRANSLATE_NOOP("Quorvel", "Pink"), &OptionFont},
    {K::GroupBox, "GroupBox3", nullptr, {144, 62, 81, 97}, QT_TRANSLATE_NOOP("Quorvel", " Größe "),
     QT_TRANSLATE_NOOP("Quorvel", "Größe"), &GroupCaptionFont},
    {K::RadioButton, "RadioButton1", "GroupBox3", {8, 24, 65, 17}, "100%", "100%", &OptionFont},
    {K::RadioButton, "RadioButton2", "GroupBox3", {8, 48, 65, 17}, "75%", "75%", &OptionFont},
    {K::RadioButton, "RadioButton3", "GroupBox3", {8, 72, 65, 17}, "50%", "50%", &OptionFont},
    {K::Button, "Button1", nullptr, {144, 163, 169, 25}, QT_TRANSLATE_NOOP("Quorvel", "  in die Zwischenablage"),
     QT_TRANSLATE_NOOP("Quorvel", "in die Zwischenablage"), nullptr, 0, ":/form1/Button1.bmp"},
}};
// clang-format on

} // namespace

// The span views the static table, so it stays valid for the whole run; the table's declared size
// of 18 must match its entries.
std::span<const platform::ControlDefinition> Form1Controls()
{
    return Controls;
}

} // namespace meter
