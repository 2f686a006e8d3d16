// On a screen that Qt scales (high-DPI), the copy is the very picture quorvel-render
// draws at scale 1: same pixel size, same artwork, same text.
#include "MeterPicture.h"
#include "MeterWindowFixture.h"
#include "platform/RadioButton.h"

#include <QProcess>

namespace {

// quorvel-render's picture for the given arguments, drawn without any screen scale.
QImage renderedAtScaleOne(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess render;
    render.setProcessEnvironment(environment);
    render.start(QStringLiteral(QUORVEL_RENDER), arguments + QStringList{"--output", "-"});
    render.waitForFinished(30000);
    return QImage::fromData(render.readAllStandardOutput(), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(MeterWindow, CopyOnAScaledScreenEqualsTheUnscaledPicture)
{
    ASSERT_GT(form->devicePixelRatio(), 1.0) << "run with QT_SCALE_FACTOR=2";
    const struct {
        platform::RadioButton* size;
        platform::RadioButton* background;
        QStringList arguments;
    } cases[] = {
        {form->RadioButton1, form->RadioButton4, {"--size", "100", "--background", "white"}},
        {form->RadioButton2, form->RadioButton5, {"--size", "75", "--background", "pink"}},
        {form->RadioButton3, form->RadioButton4, {"--size", "50", "--background", "white"}},
    };
    for (const auto& c : cases) {
        c.size->setChecked(true);
        c.background->setChecked(true);
        const QImage picture = form->ExportPicture();
        EXPECT_EQ(picture.devicePixelRatio(), 1.0);
        const QImage expected = renderedAtScaleOne(c.arguments);
        ASSERT_FALSE(expected.isNull()) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), expected)
            << c.arguments.join(' ').toStdString();
    }
}

} // namespace
