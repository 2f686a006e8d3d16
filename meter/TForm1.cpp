#include "TForm1.h"

#include "Form1Definition.h"
#include "InstallDigitFont.h"
#include "MeterView.h"
#include "PictureActions.h"
#include "drawing/MeterDescription.h"
#include "drawing/MeterPainter.h"
#include "drawing/RangeTable.h"
#include "export/MeterExport.h"
#include "platform/ComboBox.h"
#include "platform/ErrorBox.h"
#include "platform/FormBuilder.h"
#include "platform/Picture.h"
#include "platform/RadioButton.h"
#include "platform/Shape.h"
#include "platform/StaticText.h"
#include "settings/WindowSettings.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDirIterator>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

namespace meter {
namespace {

// Every size of the program icon the resources carry, so that the title bar, the task
// switcher and the window list each get a sharp one.
QIcon programIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"));
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QString::fromUtf8(Form1Caption));
    // Taskbars that show the icon name show the application's title.
    setWindowIconText(platform::applicationTitle());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Form1ClientWidth, Form1ClientHeight);
    platform::applyFont(this, Form1Font);
    setWindowIcon(programIcon());

    createControls();
    // The unit text as the range list shows it, in the language in use.
    meter_.unit = ComboBox1->currentText();
    connectHandlers();
    showMeter();
    // No control is named active: the first one in Tab order takes the focus.
    Button2->setFocus();
}

TForm1::~TForm1()
{
    // The children outlive this body; none of their last signals may reach a handler.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void TForm1::createControls()
{
    const platform::FormControls controls = platform::buildControls(
        this, Form1Controls(), nullptr,
        [](const platform::ControlDefinition&, QWidget* parent) { return new MeterView(parent); });
    Shape1 = controls.get<platform::Shape>("Shape1");
    Image1 = controls.get<MeterView>("Image1");
    Knopf = controls.get<platform::Picture>("Knopf");
    StaticText1 = controls.get<platform::StaticText>("StaticText1");
    StaticText2 = controls.get<platform::StaticText>("StaticText2");
    Button2 = controls.get<QPushButton>("Button2");
    GroupBox1 = controls.get<QGroupBox>("GroupBox1");
    Edit1 = controls.get<QLineEdit>("Edit1");
    ComboBox1 = controls.get<platform::ComboBox>("ComboBox1");
    Button3 = controls.get<QPushButton>("Button3");
    GroupBox2 = controls.get<QGroupBox>("GroupBox2");
    RadioButton4 = controls.get<platform::RadioButton>("RadioButton4");
    RadioButton5 = controls.get<platform::RadioButton>("RadioButton5");
    GroupBox3 = controls.get<QGroupBox>("GroupBox3");
    RadioButton1 = controls.get<platform::RadioButton>("RadioButton1");
    RadioButton2 = controls.get<platform::RadioButton>("RadioButton2");
    RadioButton3 = controls.get<platform::RadioButton>("RadioButton3");
    Button1 = controls.get<QPushButton>("Button1");

    StaticText2->setRightAligned(true);
    // Checked before its handler is connected, so the handler does not run here.
    RadioButton4->setChecked(true);
}

void TForm1::connectHandlers()
{
    pictureActions = new PictureActions(
        Image1, [this] { return ExportPicture(); }, [this] { Button1Click(); });
    pictureActions->offerDrawing([this] { return meter_; });
    pictureActions->offerAnnunciators(
        [this] { return meter_.annunciators; },
        [this](drawing::Annunciators shown) { showAnnunciators(shown); });
    using platform::guarded;
    connect(Edit1, &QLineEdit::textChanged, this, guarded([this] { Edit1Change(); }));
    connect(ComboBox1, &platform::ComboBox::changed, this, guarded([this] { ComboBox1Change(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, guarded([this] { Button3Click(); }));
    connect(RadioButton4, &platform::RadioButton::turnedChecked, this,
            guarded([this] { RadioButton4Click(); }));
    connect(RadioButton5, &platform::RadioButton::turnedChecked, this,
            guarded([this] { RadioButton5Click(); }));
    // The copy paints its clean-up pixels in the colour of the button checked at its moment.
    connect(RadioButton5, &platform::RadioButton::toggled, this, [this](bool checked) {
        meter_.cleanupBackground = checked ? drawing::Background::Pink : drawing::Background::White;
    });
    // The size buttons have no handler of their own; the copy takes the size they choose.
    const std::pair<platform::RadioButton*, drawing::PictureSize> sizes[] = {
        {RadioButton1, drawing::PictureSize::Full},
        {RadioButton2, drawing::PictureSize::ThreeQuarters},
        {RadioButton3, drawing::PictureSize::Half}};
    for (const auto& [button, size] : sizes) {
        connect(button, &platform::RadioButton::toggled, this, [this, size](bool checked) {
            if (checked)
                meter_.size = size;
            else if (!RadioButton1->isChecked() && !RadioButton2->isChecked() &&
                     !RadioButton3->isChecked())
                meter_.size = drawing::PictureSize::Full;
        });
    }
}

void TForm1::FormCreate()
{
    InstallDigitFont(Datei);
    settings::LoadWindowSettings(persistentWindow());
    settingsLoaded_ = true;
}

void TForm1::FormClose()
{
    // A window that never got the saved settings would overwrite them with its designed
    // states, so the user's choices are kept for a start that can read them.
    if (settingsLoaded_)
        settings::SaveWindowSettings(persistentWindow());
}

settings::PersistentWindow TForm1::persistentWindow()
{
    return {this, {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5}};
}

void TForm1::closeEvent(QCloseEvent* event)
{
    platform::guarded([this] { FormClose(); })();
    event->accept();
}

void TForm1::Edit1Change()
{
    meter_.reading = Edit1->text();
    showMeter();
}

void TForm1::ComboBox1Change()
{
    meter_.unit = ComboBox1->currentText();
    showMeter();
    const int index = ComboBox1->ItemIndex();
    if (index >= 0 && index < int(drawing::RangeTable.size())) {
        // A knob picture that cannot be loaded leaves the knob as it was.
        drawing::knobPicture(index);
        meter_.knob = index;
        showMeter();
    }
}

// Shows the state in every control that displays it.
void TForm1::showMeter()
{
    Image1->setMeter(meter_);
    StaticText1->setText(meter_.reading);
    StaticText2->setText(meter_.unit);
    Shape1->setBrushColor(drawing::backgroundColour(meter_.background));
    Image1->setAccessibleDescription(drawing::meterDescription(meter_));
}

void TForm1::showAnnunciators(drawing::Annunciators annunciators)
{
    meter_.annunciators = annunciators;
    showMeter();
}

void TForm1::Button2Click()
{
    if (aboutDialog_)
        aboutDialog_->exec();
}

void TForm1::Button3Click()
{
    close();
}

void TForm1::RadioButton4Click()
{
    meter_.background = drawing::Background::White;
    showMeter();
}

void TForm1::RadioButton5Click()
{
    meter_.background = drawing::Background::Pink;
    showMeter();
}

QImage TForm1::ExportPicture() const
{
    return exporting::copyPicture(meter_);
}

void TForm1::Button1Click()
{
    exporting::putOnClipboard(ExportPicture());
}

} // namespace meter
