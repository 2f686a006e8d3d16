// Maximising the windows under an X11 window manager (openbox, started by the test):
// the manager refuses it for a window that cannot be resized, and the windows stay
// whole and working.
#include "about/TFormAbout.h"
#include "meter/TForm1.h"
#include "platform/FixedSizeWindow.h"
#include "platform/RadioButton.h"

#include <QProcess>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Starts one window manager for the whole suite and stops it after the last test; the one-second
// wait gives it time to take over the display before any window appears.
class UnderOpenbox : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        windowManager = new QProcess;
        windowManager->start(QStringLiteral("openbox"), {"--sm-disable"});
        ASSERT_TRUE(windowManager->waitForStarted());
        QTest::qWait(1000);
        ASSERT_EQ(windowManager->state(), QProcess::Running);
    }

    static void TearDownTestSuite()
    {
        windowManager->terminate();
        windowManager->waitForFinished();
        delete windowManager;
    }

    // Shared by the suite; created in SetUpTestSuite and deleted in TearDownTestSuite.
    static QProcess* windowManager;
};

QProcess* UnderOpenbox::windowManager = nullptr;

// The extra 300 ms gives the manager time to map and frame the window before the test asks
// anything of it.
void showAndWait(QWidget& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);
}

TEST_F(UnderOpenbox, MaximiseRequestsLeaveTheWindowsAsTheyAre)
{
    meter::TForm1 form;
    // The form gets KeepLayout and the dialog Refuse; under either rule a maximise request must
    // leave the size unchanged.
    new platform::FixedSizeWindow(&form, platform::MaximiseRule::KeepLayout);
    showAndWait(form);
    about::TFormAbout dialog(&form);
    new platform::FixedSizeWindow(&dialog, platform::MaximiseRule::Refuse);
    showAndWait(dialog);

    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&dialog)}) {
        const QSize normal = window->size();
        // The request goes through the native window, the way the window frame would make it.
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTest::qWait(500);
        EXPECT_EQ(window->size(), normal);
        EXPECT_EQ(window->maximumSize(), normal) << "the frame must not resize it";
    }
    dialog.hide();
    // After the requests, a click inside the pink radio button must still check it, so the form
    // still takes input.
    QTest::mouseClick(form.RadioButton5, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(form.RadioButton5->isChecked());
}

} // namespace
