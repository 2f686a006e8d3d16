/*
 * Tests what a screen reader gets from the meter window. They cover the sentence
 * drawing::meterDescription builds from a reading, a unit and annunciators, and the accessible
 * name and role of each control. They also check how the picture's description follows the typed
 * value and the chosen range, and that the context-menu key opens the picture's menu from controls
 * that have no menu of their own.
 */
#include "MeterWindowFixture.h"
#include "drawing/MeterDescription.h"
#include "meter/PictureActions.h"
#include "platform/ComboBox.h"
#include "platform/Picture.h"
#include "platform/RadioButton.h"
#include "platform/Shape.h"
#include "platform/StaticText.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

TEST(MeterDescription, SaysWhatTheDisplayShows)
{
    using drawing::Annunciator;
    // The rows pin the sentence rules. Reading and unit are trimmed, so " -1.999 " is spoken as
    // "-1.999". An empty part is dropped, so "OL" stands alone. A blank reading with a blank unit
    // gives "nichts an", but a lone annunciator gives "Batterie" instead. Annunciators follow
    // after commas in one fixed order: Hold|Ac gives "AC, HOLD", and fromInt(0xff) must list all
    // eight, from AC to Batterie.
    const struct {
        const char* reading;
        const char* unit;
        drawing::Annunciators annunciators;
        const char* said;
    } cases[] = {
        {"12.5", "Volt", {}, "Multimeter zeigt 12.5 Volt"},
        {" -1.999 ", "Durchgang", {}, "Multimeter zeigt -1.999 Durchgang"},
        {"OL", "", {}, "Multimeter zeigt OL"},
        {"", "kOhm", {}, "Multimeter zeigt kOhm"},
        {"", " ", {}, "Multimeter zeigt nichts an"},
        {"12.5", "Volt", Annunciator::Hold | Annunciator::Ac,
         "Multimeter zeigt 12.5 Volt, AC, HOLD"},
        {"", "", Annunciator::Battery, "Multimeter zeigt Batterie"},
        {"0.0000", "Volt", drawing::Annunciators::fromInt(0xff),
         "Multimeter zeigt 0.0000 Volt, AC, DC, AUTO, HOLD, REL, MIN, MAX, Batterie"},
    };
    for (const auto& c : cases) {
        drawing::MeterState shown;
        shown.reading = QString::fromUtf8(c.reading);
        shown.unit = QString::fromUtf8(c.unit);
        shown.annunciators = c.annunciators;
        // The reading and unit are printed with "|" between them, so a failing row can be told
        // apart from the others.
        EXPECT_EQ(drawing::meterDescription(shown), QString::fromUtf8(c.said))
            << c.reading << "|" << c.unit;
    }
}

QString accessibleText(QWidget* control, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text) : QStringLiteral("<none>");
}

TEST_F(MeterWindow, EveryControlHasTheNameAScreenReaderSpeaks)
{
    // The range row checks ComboBox1's line edit, because the spoken name belongs to the editable
    // field, which has the EditableText role. The combo box itself is checked for the ComboBox
    // role after the loop.
    const struct {
        QWidget* control;
        const char* name;
        QAccessible::Role role;
    } cases[] = {
        {form.get(), "Quorvel", QAccessible::Window},
        {form->Image1, "Multimeter", QAccessible::Graphic},
        {form->Knopf, "Drehschalter", QAccessible::Graphic},
        {form->StaticText1, "0.0000", QAccessible::StaticText},
        {form->StaticText2, "Volt", QAccessible::StaticText},
        {form->GroupBox1, "Messung", QAccessible::Grouping},
        {form->Edit1, "Messwert", QAccessible::EditableText},
        {form->ComboBox1->lineEdit(), "Messbereich", QAccessible::EditableText},
        {form->GroupBox2, "Hintergrund", QAccessible::Grouping},
        {form->RadioButton4, "Weiß", QAccessible::RadioButton},
        {form->RadioButton5, "Pink", QAccessible::RadioButton},
        {form->GroupBox3, "Größe", QAccessible::Grouping},
        {form->RadioButton1, "100%", QAccessible::RadioButton},
        {form->RadioButton2, "75%", QAccessible::RadioButton},
        {form->RadioButton3, "50%", QAccessible::RadioButton},
        {form->Button1, "in die Zwischenablage", QAccessible::Button},
        {form->Button2, "Über...", QAccessible::Button},
        {form->Button3, "Schließen", QAccessible::Button},
    };
    for (const auto& c : cases) {
        const std::string control = c.control->objectName().toStdString();
        // The name is compared first, through the null-tolerant helper. The assertion then stops
        // the test before role() could be called on a null interface.
        EXPECT_EQ(accessibleText(c.control, QAccessible::Name).toStdString(), c.name) << control;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(accessible, nullptr) << control;
        EXPECT_EQ(accessible->role(), c.role) << control;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->ComboBox1)->role(),
              QAccessible::ComboBox);
    // The picture must not offer a press action to assistive tools, because clicking it does
    // nothing.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(form->Image1)
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()))
        << "a click on the meter picture does nothing";
}

TEST_F(MeterWindow, PictureDescribesTheReadingAndTheRange)
{
    EXPECT_EQ(accessibleText(form->Image1, QAccessible::Description),
              QStringLiteral("Multimeter zeigt 0.0000 Volt"));
    form->Edit1->setFocus();
    // Selecting all text first makes the typed "12.5" replace "0.0000" instead of being appended
    // to it.
    form->Edit1->selectAll();
    QTest::keyClicks(form->Edit1, QStringLiteral("12.5"));
    EXPECT_EQ(accessibleText(form->Image1, QAccessible::Description),
              QStringLiteral("Multimeter zeigt 12.5 Volt"));
    // Choosing item 7 of ComboBox1 switches the spoken unit from Volt to Durchgang, while the
    // reading stays 12.5.
    form->ComboBox1->pick(7);
    EXPECT_EQ(accessibleText(form->Image1, QAccessible::Description),
              QStringLiteral("Multimeter zeigt 12.5 Durchgang"));
}

TEST_F(MeterWindow, MenuKeyOffersThePictureMenuWhereTheFocusedControlHasNone)
{
    QMenu* menu = form->pictureActions->menu();
    // Each of these three controls gets a keyboard context-menu event at its centre. The picture's
    // menu must then be visible and must cover the picture's centre point on screen.
    for (QWidget* focused :
         std::initializer_list<QWidget*>{form->Button2, form->RadioButton4, form->Button1}) {
        focused->setFocus();
        const QPoint centre = focused->rect().center();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, centre, focused->mapToGlobal(centre));
        QApplication::sendEvent(focused, &key);
        EXPECT_TRUE(menu->isVisible()) << focused->objectName().toStdString();
        EXPECT_TRUE(
            menu->geometry().contains(form->Image1->mapToGlobal(form->Image1->rect().center())));
        // The menu is hidden after each round, so the next control starts with it closed.
        menu->hide();
    }
    form->Button3->setFocus();
    // Shift+F10 must open the same menu, with its first action already active.
    QTest::keyClick(form->Button3, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menu->isVisible()) << "Shift+F10";
    EXPECT_EQ(menu->activeAction(), menu->actions().constFirst());
    menu->hide();

    // The value field keeps its own edit menu, and a right click beside the picture opens none.
    form->Edit1->setFocus();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(2, 2),
                          form->Edit1->mapToGlobal(QPoint(2, 2)));
    // A zero-delay timer closes whatever popup is active at the next turn of the event loop, so
    // the edit menu that Edit1 opens is not left on screen.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QApplication::sendEvent(form->Edit1, &key);
    EXPECT_FALSE(menu->isVisible());
    // A mouse event sent to the form itself at form point (200, 5) has no child control to take
    // it.
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(200, 5),
                            form->mapToGlobal(QPoint(200, 5)));
    QApplication::sendEvent(form.get(), &mouse);
    EXPECT_FALSE(menu->isVisible());
}

} // namespace
