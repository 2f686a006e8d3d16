/*
 * Builds a form from a constant table of control definitions and checks the widgets and lookups
 * that buildControls returns. Each row gives the kind, name, parent name, geometry, text and
 * accessible name, and later fields carry combo entries or a sizing flag. FormControls::get finds
 * a control by exact name and type and throws std::logic_error otherwise. A row that names an
 * unknown parent makes the whole build throw.
 */
#include "platform/ComboBox.h"
#include "platform/FormBuilder.h"
#include "platform/StaticText.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using K = platform::ControlKind;

constexpr std::array<const char*, 3> Entries{"Eins", "Zwei", "Drei"};
// Box and Note have no parent name, so they sit directly in the window, while Field and List name
// Box.
constexpr std::array<platform::ControlDefinition, 4> Definition{{
    {K::GroupBox, "Box", nullptr, {10, 10, 200, 100}, " Gruppe ", "Gruppe"},
    {K::Edit, "Field", "Box", {8, 20, 60, 24}, "0.5", "Wert"},
    {K::ComboBox, "List", "Box", {72, 20, 90, 24}, "Zwei", "", nullptr, 0, nullptr, Entries},
    {K::StaticText,
     "Note",
     nullptr,
     {10, 120, 10, 10},
     "Hinweis",
     "",
     nullptr,
     platform::SizesToText},
}};

TEST(FormBuilder, CreatesTheTableAndHandsBackTypedControls)
{
    QWidget window;
    const platform::FormControls controls = platform::buildControls(&window, Definition);

    auto* box = controls.get<QGroupBox>("Box");
    auto* field = controls.get<QLineEdit>("Field");
    auto* list = controls.get<platform::ComboBox>("List");
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(field->parentWidget(), box);
    EXPECT_EQ(field->geometry(), QRect(8, 20, 60, 24));
    EXPECT_EQ(field->text(), QStringLiteral("0.5"));
    EXPECT_EQ(field->objectName(), QStringLiteral("Field"));
    EXPECT_EQ(box->accessibleName(), QStringLiteral("Gruppe"));
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Wert"));
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentText(), QStringLiteral("Zwei"));
    // The combo shows Zwei but ItemIndex is -1, so the builder sets the edit text without
    // selecting entry 1.
    EXPECT_EQ(list->ItemIndex(), -1);
    auto* note = controls.get<platform::StaticText>("Note");
    // SizesToText replaces the 10 by 10 from the table with the control's size hint.
    EXPECT_EQ(note->size(), note->sizeHint());
    // Only Box and Note are direct children, because Field and List were placed inside Box.
    EXPECT_EQ(window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
}

TEST(FormBuilder, LookUpOfAMissingNameOrAnotherTypeFailsAtOnce)
{
    QWidget window;
    const platform::FormControls controls = platform::buildControls(&window, Definition);
    EXPECT_THROW(controls.get<QLineEdit>("Feld"), std::logic_error);
    // A control found under the right name but asked for as another type also throws.
    EXPECT_THROW(controls.get<QPushButton>("Field"), std::logic_error);
    EXPECT_THROW(controls.get<QLineEdit>("field"), std::logic_error) << "names are exact";

    constexpr std::array<platform::ControlDefinition, 1> orphan{{
        {K::Edit, "Field", "NoSuchBox", {0, 0, 10, 10}},
    }};
    // The row names NoSuchBox as its parent, which the table does not define, so building fails as
    // a whole.
    EXPECT_THROW(platform::buildControls(&window, orphan), std::logic_error);
}

} // namespace
