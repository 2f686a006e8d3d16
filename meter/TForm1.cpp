#include "TForm1.h"

#include "CrispMeter.h"
#include "Form1Definition.h"
#include "FormScene.h"
#include "InstallDigitFont.h"
#include "PictureActions.h"
#include "RangeTable.h"
#include "drawing/MeterDescription.h"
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

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Pink = qRgb(255, 0, 255);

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

    // The meter body at a high pixel ratio takes a while; it is drawn while the controls are made.
    crispMeter_ = new CrispMeter(*this);
    createControls();
    connectHandlers();
    describeMeter();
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
    const platform::FormControls controls = platform::buildControls(this, Form1Controls());
    Shape1 = controls.get<platform::Shape>("Shape1");
    Image1 = controls.get<platform::Picture>("Image1");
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
    // What lies over the body picture lets the mouse through to it.
    for (QWidget* overlay : {static_cast<QWidget*>(Knopf), static_cast<QWidget*>(StaticText1),
                             static_cast<QWidget*>(StaticText2)})
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Checked before its handler is connected, so the handler does not run here.
    RadioButton4->setChecked(true);
    crispMeter_->watchControls();
}

void TForm1::connectHandlers()
{
    pictureActions = new PictureActions(
        Image1, [this] { return ExportPicture(); }, [this] { Button1Click(); });
    pictureActions->offerDrawing([this] { return FormScene(*this); });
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
    StaticText1->setText(Edit1->text());
    describeMeter();
}

void TForm1::ComboBox1Change()
{
    StaticText2->setText(ComboBox1->currentText());
    describeMeter();
    const int index = ComboBox1->ItemIndex();
    if (index >= 0 && index < int(RangeTable.size()))
        Knopf->LoadFromResourceName(QString::fromUtf8(RangeTable[index].resourceName));
}

void TForm1::describeMeter()
{
    Image1->setAccessibleDescription(
        drawing::meterDescription(StaticText1->text(), StaticText2->text()));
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
    Shape1->setBrushColor(QColor::fromRgb(White));
}

void TForm1::RadioButton5Click()
{
    Shape1->setBrushColor(QColor::fromRgb(Pink));
}

QImage TForm1::ExportPicture()
{
    const QRgb paint = RadioButton5->isChecked() ? Pink : White;
    QImage picture = exporting::RenderClientArea(*this, Image1->geometry());
    if (RadioButton2->isChecked())
        picture = exporting::ShrinkAndCleanUp(picture, exporting::Cleanup75(), paint);
    if (RadioButton3->isChecked())
        picture = exporting::ShrinkAndCleanUp(picture, exporting::Cleanup50(), paint);
    return picture;
}

void TForm1::Button1Click()
{
    exporting::PutOnClipboard(ExportPicture());
}

} // namespace meter
