#include "MeterRenderer.h"

#include "StandardOutput.h"

#include "drawing/MeterDrawing.h"
#include "export/MeterFile.h"
#include "export/PictureFile.h"
#include "meter/FormScene.h"
#include "meter/TForm1.h"
#include "platform/ComboBox.h"
#include "platform/Error.h"
#include "platform/RadioButton.h"

#include <QLineEdit>

namespace app {

namespace {

QByteArray outputFormat(const RenderRequest& request)
{
    return request.output == QLatin1String("-") ? QByteArray("PNG")
                                                : exporting::PictureFormatFor(request.output);
}

// Renders with the window set up as the request says; the window is never shown.
template <class Render> auto withForm(const RenderRequest& request, Render render)
{
    meter::TForm1 form;
    form.Edit1->setText(request.reading);
    if (request.range >= 0)
        form.ComboBox1->pick(request.range);
    platform::RadioButton* sizes[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3};
    sizes[int(request.size)]->setChecked(true);
    (request.background == Background::Pink ? form.RadioButton5 : form.RadioButton4)
        ->setChecked(true);
    form.showAnnunciators(request.annunciators);
    return render(form);
}

drawing::MeterScene sceneFor(const meter::TForm1& form, const RenderRequest& request)
{
    drawing::MeterScene scene = meter::FormScene(form);
    if (request.background == Background::Transparent)
        scene.background = Qt::transparent;
    return scene;
}

bool isCopy(const RenderRequest& request)
{
    return request.scale == 1.0 && !exporting::IsVectorFormat(outputFormat(request));
}

} // namespace

QImage RenderMeterPicture(const RenderRequest& request)
{
    return withForm(request, [&](meter::TForm1& form) {
        if (!isCopy(request))
            return drawing::renderMeter(sceneFor(form, request), request.scale);
        const QImage copy = form.ExportPicture();
        return request.background == Background::Transparent
                   ? exporting::WithSeeThroughOutline(copy)
                   : copy;
    });
}

QByteArray RenderMeterFile(const RenderRequest& request)
{
    const QByteArray format = outputFormat(request);
    if (isCopy(request))
        return exporting::encodePicture(RenderMeterPicture(request), format);
    return withForm(request, [&](meter::TForm1& form) {
        return exporting::EncodeMeterDrawing(sceneFor(form, request), format, request.scale);
    });
}

QString WriteMeterFile(const QByteArray& bytes, const RenderRequest& request)
{
    try {
        if (request.output != QLatin1String("-")) {
            exporting::SaveEncodedFile(bytes, request.output);
            return {};
        }
        const QString error = writeStandardOutput(bytes);
        if (!error.isEmpty())
            return QStringLiteral("cannot write to standard output: %1").arg(error);
    } catch (const platform::Error& error) {
        return error.message();
    }
    return {};
}

} // namespace app
