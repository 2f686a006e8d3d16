/*
 * Picks the range whose knob picture cannot be loaded. The form must report exactly one error,
 * still update the unit text, and keep the previous knob index and knob pixels. It must then
 * recover on the next range without adding another error.
 */
#include "MeterWindowFixture.h"
#include "platform/ComboBox.h"
#include "platform/Picture.h"
#include "platform/StaticText.h"

#include <QAbstractItemView>

namespace {

TEST_F(MeterWindow, MissingKnobPictureShowsTheErrorAndKeepsTheKnob)
{
    const QImage before = form->ExportPicture();
    form->ComboBox1->pick(7);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], QStringLiteral("Resource pips not found."));
    EXPECT_EQ(form->StaticText2->text(), QStringLiteral("Durchgang"));
    // -1 is the knob the window starts with, and the failed load leaves it unchanged.
    EXPECT_EQ(form->meterState().knob, -1);
    EXPECT_EQ(form->ExportPicture().copy(26, 78, 50, 50), before.copy(26, 78, 50, 50))
        << "the knob stays";

    // The program goes on: another range still turns the knob.
    form->ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->StaticText2->text(), QStringLiteral("Off"));
    EXPECT_EQ(form->meterState().knob, 0);
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
