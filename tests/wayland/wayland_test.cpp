// The program on a Wayland compositor (a headless weston of the test's own): maximising
// the windows, the clipboard as other programs read it, and the end of the session.
#include "about/TFormAbout.h"
#include "meter/TForm1.h"
#include "platform/ErrorBox.h"
#include "platform/FixedSizeWindow.h"
#include "platform/RadioButton.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Polls every 20 ms while spinning the event loop, then tests once more so a condition met at the
// deadline still counts.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    for (int waited = 0; !condition() && waited < milliseconds; waited += 20)
        QTest::qWait(20);
    return condition();
}

// Keeps the event loop running meanwhile: the program may be the one to answer.
QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Gives up after 30 s, and the output is read either way.
    waitFor([&] { return process.state() == QProcess::NotRunning; }, 30000);
    return process.readAllStandardOutput();
}

class OnWayland : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        ASSERT_TRUE(home_.isValid());
        // Set without being restored, since each test's SetUp sets them again for its own folder.
        // A started program inherits them, so it writes the typeface into TEMP and the settings
        // under config.
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
        qputenv("TEMP", home_.path().toUtf8());
    }

    QTemporaryDir home_;
};

TEST_F(OnWayland, MaximisedMeterWindowKeepsItsLayoutAndRestores)
{
    meter::TForm1 form;
    new platform::FixedSizeWindow(&form, platform::MaximiseRule::KeepLayout);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QSize normal = form.size();
    const QRect copyButton = form.Button1->geometry();

    // What Qt's title bar does when its maximise button is clicked.
    form.windowHandle()->setWindowStates(Qt::WindowMaximized);
    ASSERT_TRUE(waitFor([&] { return form.width() > 900 && form.height() > 600; }))
        << form.width() << " x " << form.height();
    // A size beyond 900 x 600 means the compositor applied the maximised size. The click, the
    // unchanged copy-button geometry and the gray bottom-right pixel then check that the layout
    // stayed where it was.
    QTest::mouseClick(form.RadioButton5, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::qWait(300); // repainted and committed at the maximised size
    EXPECT_TRUE(form.RadioButton5->isChecked());
    EXPECT_EQ(form.Button1->geometry(), copyButton);
    const QImage shown = form.grab().toImage();
    EXPECT_EQ(shown.pixel(shown.width() - 10, shown.height() - 10), qRgb(240, 240, 240));

    form.windowHandle()->setWindowStates(Qt::WindowNoState);
    EXPECT_TRUE(waitFor([&] { return form.size() == normal; }))
        << form.width() << " x " << form.height();
    EXPECT_EQ(form.maximumSize(), normal) << "the frame must not resize the window again";
    QTest::mouseClick(form.RadioButton4, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::qWait(300);
}

TEST_F(OnWayland, AboutDialogDoesNotStayMaximised)
{
    meter::TForm1 form;
    form.show();
    about::TFormAbout dialog(&form);
    new platform::FixedSizeWindow(&dialog, platform::MaximiseRule::Refuse);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize normal = dialog.size();

    dialog.windowHandle()->setWindowStates(Qt::WindowMaximized);
    // Gives the compositor time to answer the maximise request before waiting for the normal state
    // and size to return.
    QTest::qWait(500);
    EXPECT_TRUE(waitFor([&] {
        return dialog.windowHandle()->windowStates() == Qt::WindowNoState &&
               dialog.size() == normal;
    })) << dialog.width()
        << " x " << dialog.height();
    dialog.update();
    QTest::qWait(300);
}

TEST_F(OnWayland, OtherProgramsPasteTheCopyAsPng)
{
    meter::TForm1 form;
    // platform::guarded returns a callable, which is called at once to run FormCreate.
    platform::guarded([&] { form.FormCreate(); })();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.RadioButton2->setChecked(true);
    form.RadioButton5->setChecked(true);
    // Copies at 75 % with the pink background, matching the render arguments below.
    form.Button1Click();
    QTest::qWait(200);

    const QList<QByteArray> types =
        run(QStringLiteral("wl-paste"), {"--list-types"}).trimmed().split('\n');
    // The offered types must be exactly PNG and then BMP, in that order.
    EXPECT_EQ(types, QList<QByteArray>({"image/png", "image/bmp"}));
    const QImage pasted =
        QImage::fromData(run(QStringLiteral("wl-paste"), {"-t", "image/png"}), "PNG");
    const QImage rendered =
        QImage::fromData(run(QStringLiteral(QUORVEL_RENDER),
                             {"--size", "75", "--background", "pink", "--output", "-"}),
                         "PNG");
    ASSERT_FALSE(rendered.isNull());
    // Both images are converted to RGB32 because QImage equality also compares formats.
    EXPECT_EQ(pasted.convertToFormat(QImage::Format_RGB32),
              rendered.convertToFormat(QImage::Format_RGB32));
}

TEST_F(OnWayland, TerminationSignalSavesTheSettings)
{
    QProcess program;
    program.start(QStringLiteral(QUORVEL_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    // The typeface file is written just before the window is made.
    ASSERT_TRUE(waitFor([&] { return QFile::exists(home_.filePath("DS-DIGI.TTF")); }));
    QTest::qWait(1000);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().constData();

    ::kill(program.processId(), SIGTERM);
    // The program must handle SIGTERM by exiting normally with code 0. WhiteBG 1 is what a first
    // start without a stored file ends with, per the load cases.
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
    // This is the same config/Quorvel/settings.reg layout that TempConfigHome uses.
    QFile settings(home_.filePath("config/Quorvel/settings.reg"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("\"WhiteBG\"=dword:00000001"));
}

} // namespace
