/*
 * Checks the main window as a user first meets it: the designed texts, size, position and default
 * choices, where controls inside group boxes sit, the Tab order, how the background buttons
 * recolour the rectangle and the see-through pixels of the meter picture, and how keys press the
 * buttons. Each test works on the fixture's form. Where pixels matter it compares grabClient()
 * images with composedMeter(). Several tests end by requiring that the fixture's errors list is
 * still empty.
 */
#include "MeterPicture.h"
#include "MeterWindowFixture.h"
#include "platform/ComboBox.h"
#include "platform/RadioButton.h"
#include "platform/Shape.h"
#include "platform/StaticText.h"
#include "resources/BodyGeometry.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

TEST_F(MeterWindow, OpensWithTheDesignedTextsAndDefaultChoices)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvel"));
    EXPECT_EQ(form->windowIconText(), QStringLiteral("Brask Quorvel"));
    EXPECT_EQ(form->size(), QSize(325, 223));
    EXPECT_EQ(form->pos(), QPoint(100, 100));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(form->StaticText1->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("Volt"));
    // The field shows the text "Volt" while no entry is selected, so ItemIndex is -1; later tests
    // depend on this starting state.
    EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(form->StaticText2->text(), QStringLiteral("Volt"));
    EXPECT_EQ(form->Button2->text(), QStringLiteral("Über..."));
    EXPECT_EQ(form->Button3->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(form->Button1->text(), QStringLiteral("  in die Zwischenablage"));
    EXPECT_EQ(form->GroupBox2->title(), QStringLiteral(" Hintergrund "));
    EXPECT_EQ(form->GroupBox3->title(), QStringLiteral(" Größe "));

    // RadioButton1–3 are the size group and RadioButton4–5 the background group, with one checked
    // default in each.
    const std::pair<platform::RadioButton*, bool> states[] = {
        {form->RadioButton1, true}, {form->RadioButton2, false}, {form->RadioButton3, false},
        {form->RadioButton4, true}, {form->RadioButton5, false},
    };
    for (const auto& [button, checked] : states)
        EXPECT_EQ(button->isChecked(), checked) << button->text().toStdString();
    EXPECT_EQ(form->Shape1->brushColor(), QColor(255, 255, 255));
    // Button2 starts with the focus, and the Tab walk in the next test begins from it.
    EXPECT_EQ(QApplication::focusWidget(), form->Button2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MeterWindow, ControlsInGroupBoxesLandAtTheirWindowPositions)
{
    // Positions are taken in window coordinates through mapTo, so moving either a control inside
    // its group box or the box itself shows up as a difference.
    const std::pair<QWidget*, QPoint> places[] = {
        {form->Edit1, {152, 16}},         {form->ComboBox1, {216, 16}},
        {form->RadioButton4, {240, 86}},  {form->RadioButton5, {240, 110}},
        {form->RadioButton1, {152, 86}},  {form->RadioButton2, {152, 110}},
        {form->RadioButton3, {152, 134}},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(control->mapTo(form.get(), QPoint(0, 0)), place)
            << control->objectName().toStdString();
}

TEST_F(MeterWindow, TabVisitsTheControlsInOrderAndOnlyCheckedRadioButtons)
{
    const std::vector<QWidget*> expected = {form->Edit1,        form->ComboBox1,    form->Button3,
                                            form->RadioButton4, form->RadioButton1, form->Button1,
                                            form->Button2};
    // A null focus widget is returned as null, and any widget whose parent is not a ComboBox is
    // returned unchanged.
    auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        // The range selector's text field takes the focus for it.
        return w && qobject_cast<platform::ComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
    };
    ASSERT_EQ(focused(), form->Button2);
    for (QWidget* next : expected) {
        // Each Tab goes to whatever holds the focus now, so one wrong stop shifts every later
        // comparison in the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), next) << "expected " << next->objectName().toStdString();
    }

    // After choosing Pink and 50 %, those are the stops; with no size checked, none is.
    form->RadioButton5->setChecked(true);
    form->RadioButton3->setChecked(true);
    form->Button3->setFocus();
    QTest::keyClick(form->Button3, Qt::Key_Tab);
    EXPECT_EQ(focused(), form->RadioButton5);
    QTest::keyClick(form->RadioButton5, Qt::Key_Tab);
    EXPECT_EQ(focused(), form->RadioButton3);
    // Unchecking the only checked size button leaves that group with no tab stop, so Tab from
    // RadioButton5 skips straight to Button1.
    form->RadioButton3->setChecked(false);
    form->RadioButton5->setFocus();
    QTest::keyClick(form->RadioButton5, Qt::Key_Tab);
    EXPECT_EQ(focused(), form->Button1);
}

TEST_F(MeterWindow, BackgroundButtonsColourTheRectangle)
{
    QTest::mouseClick(form->RadioButton5, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(form->RadioButton5->isChecked());
    EXPECT_FALSE(form->RadioButton4->isChecked());
    EXPECT_EQ(form->Shape1->brushColor(), QColor(255, 0, 255));

    QTest::mouseClick(form->RadioButton2, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(form->RadioButton2->isChecked());
    EXPECT_FALSE(form->RadioButton1->isChecked());
    // Checking a size button must not uncheck the pink background, because only buttons within the
    // same group exclude each other.
    EXPECT_TRUE(form->RadioButton5->isChecked()) << "size and background are separate groups";
    EXPECT_EQ(form->Shape1->brushColor(), QColor(255, 0, 255));

    // With neither background checked the rectangle keeps its colour until one is clicked.
    form->RadioButton5->setChecked(false);
    // Unchecking sends no colour change, because the colour follows only a button that becomes
    // checked.
    EXPECT_EQ(form->Shape1->brushColor(), QColor(255, 0, 255));
    QTest::mouseClick(form->RadioButton4, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(form->Shape1->brushColor(), QColor(255, 255, 255));
}

TEST_F(MeterWindow, PinkRecoloursExactlyTheRectangleAndTheSeeThroughPixelsAtOnce)
{
    const QImage body(QStringLiteral(":/form1/Image1.bmp"));
    const QImage knob(QStringLiteral(":/form1/Knopf.bmp"));
    const QRect picture(16, 16, 101, 197);
    const QImage white = grabClient();
    // The first 54 rows of the picture are left out. The comparison starts at window row 70 = 16 +
    // 54 and covers 143 of the 197 rows.
    EXPECT_EQ(white.copy(QRect(16, 70, 101, 143)),
              composedMeter(qRgb(255, 255, 255), body, knob).copy(QRect(0, 54, 101, 143)))
        << "the meter below the display, as composed";

    QTest::mouseClick(form->RadioButton5, Qt::LeftButton, {}, QPoint(6, 8));
    const QImage pink = grabClient();

    // The rectangle's one-pixel border is left out of the fill, so the else branch below requires
    // that the border keeps its earlier colour.
    const QRect fill = form->Shape1->geometry().adjusted(1, 1, -1, -1);
    for (int y = 0; y < white.height(); ++y) {
        for (int x = 0; x < white.width(); ++x) {
            const bool inPicture = picture.contains(x, y);
            // Inside the picture the outline test takes picture coordinates, hence the 16-pixel
            // shift: window pixel (20, 30) is picture pixel (4, 14).
            const bool seeThrough =
                inPicture ? resources::IsOutlinePixel(x - 16, y - 16) : fill.contains(x, y);
            if (seeThrough) {
                ASSERT_EQ(pink.pixel(x, y), qRgb(255, 0, 255)) << x << "," << y;
            } else if (inPicture || form->Shape1->geometry().contains(x, y)) {
                ASSERT_EQ(pink.pixel(x, y), white.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(MeterWindow, CloseButtonClosesTheWindow)
{
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MeterWindow, ReturnEnterAndSpacePressTheFocusedButton)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                {"Space", Qt::Key_Space, Qt::NoModifier}};
    for (const auto& key : keys) {
        for (QPushButton* button : {form->Button1, form->Button2, form->Button3}) {
            // show() reopens the window on each round, because Button3 closes it. Button3 comes
            // last in the list, so the check after the inner loop sees the window closed.
            form->show();
            button->setFocus();
            QSignalSpy clicks(button, &QPushButton::clicked);
            // Keypad Enter needs KeypadModifier to arrive as the keypad key rather than as Return.
            QTest::keyClick(button, key.key, key.modifiers);
            EXPECT_EQ(clicks.size(), 1) << key.name << " on " << button->text().toStdString();
        }
        EXPECT_FALSE(form->isVisible()) << key.name << " on \"Schließen\" closes the window";
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace
