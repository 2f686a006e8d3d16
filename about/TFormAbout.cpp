/*
 * Builds the About dialog from the shared control table, keeps typed pointers to its widgets, and
 * routes the logo and link clicks to web pages through a replaceable opener. The constructor's
 * order matters: createControls sets every widget pointer that connectHandlers and the OK button
 * setup then use. The opener_ and placed_ members are the only state the methods share. setVisible
 * centres the dialog over its meter window on the first showing only, and Escape is swallowed so
 * only OK or the close button end it.
 */
#include "TFormAbout.h"

#include "AboutTexts.h"
#include "Placement.h"
#include "platform/ClickableLabel.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/FormBuilder.h"
#include "platform/Language.h"
#include "platform/Panel.h"
#include "platform/Picture.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace about {
namespace {

void openInBrowser(const QUrl& url)
{
    using platform::translated;
    // The failure is thrown rather than returned so that the guarded click handlers can show it in
    // the error box, as the header's opener contract says.
    if (!QDesktopServices::openUrl(url))
        throw platform::Error(
            translated(QT_TRANSLATE_NOOP("Quorvel", "Die Seite %1 konnte nicht geöffnet werden"))
                .arg(url.toString()));
}

} // namespace

TFormAbout::TFormAbout(QWidget* meterWindow, const QString& logoPath)
    : QDialog(meterWindow), opener_(openInBrowser)
{
    setWindowTitle(QString::fromUtf8(FormAboutCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(FormAboutClientWidth, FormAboutClientHeight);
    platform::applyFont(this, FormAboutFont, FallbackFamily);

    // These three steps must stay in this order: the pointers used by connectHandlers and by the
    // OK button lines are null until createControls has set them.
    createControls(logoPath);
    connectHandlers();
    OKButton->setDefault(true);
    OKButton->setFocus();
}

void TFormAbout::setUrlOpener(UrlOpener opener)
{
    // Calling an empty std::function throws std::bad_function_call, so an empty opener falls back
    // to the browser one and the click handlers can always call opener_.
    opener_ = opener ? std::move(opener) : UrlOpener(openInBrowser);
}

void TFormAbout::createControls(const QString& logoPath)
{
    // Each pointer is looked up by the name its entry has in the control table, so renaming an
    // entry there means renaming it here too.
    const platform::FormControls controls =
        platform::buildControls(this, FormAboutControls(), FallbackFamily);
    OKButton = controls.get<QPushButton>("OKButton");
    Panel1 = controls.get<platform::Panel>("Panel1");
    ProductName = controls.get<QLabel>("ProductName");
    Version = controls.get<QLabel>("Version");
    Copyright = controls.get<QLabel>("Copyright");
    Label2 = controls.get<platform::ClickableLabel>("Label2");
    Date = controls.get<QLabel>("Date");
    Label1 = controls.get<QLabel>("Label1");
    Image1 = controls.get<platform::Picture>("Image1");
    Memo1 = controls.get<QPlainTextEdit>("Memo1");

    Image1->setAccessibleDescription(QString::fromUtf8(HomePageAddress));
    Label2->setAccessibleDescription(QString::fromUtf8(ToolsPageAddress));
    // A missing or unreadable logo leaves the picture empty; the dialog works without it.
    if (QFile::exists(logoPath))
        Image1->setPicture(QImage(logoPath));
}

void TFormAbout::connectHandlers()
{
    using platform::guarded;
    connect(OKButton, &QPushButton::clicked, this, guarded([this] { OKButtonClick(); }));
    connect(Image1, &platform::Picture::clicked, this, guarded([this] { Image1Click(); }));
    connect(Label2, &platform::ClickableLabel::clicked, this, guarded([this] { Label2Click(); }));
}

void TFormAbout::setVisible(bool visible)
{
    // placed_ limits the centring to the first showing; hiding passes false and skips it, so later
    // showings keep wherever the user moved the dialog.
    if (visible && !placed_) {
        placeOverMeterWindow();
        placed_ = true;
    }
    QDialog::setVisible(visible);
}

void TFormAbout::placeOverMeterWindow()
{
    QWidget* meter = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = meter ? meter->screen() : QGuiApplication::primaryScreen();
    // Without any screen, the dialog keeps the position Qt gives it.
    if (!screen)
        return;
    const QRect desktop = screen->availableVirtualGeometry();
    // The dialog's own frame is not known before it is first shown; the meter window
    // has the same kind of frame.
    const QRect meterFrame = meter ? meter->frameGeometry() : screen->availableGeometry();
    // The frame is the meter window's outer size minus its client size; for example, 810 × 630
    // around 800 × 600 gives 10 × 30, making the dialog about 586 × 318 with its frame.
    const QSize frame = meter ? meterFrame.size() - meter->size() : QSize(0, 0);
    // move() also marks the position as chosen, so Qt keeps it for every later showing.
    move(centredOver(meterFrame, size() + frame, desktop));
}

void TFormAbout::keyPressEvent(QKeyEvent* event)
{
    // No button cancels this dialog: Escape closes nothing.
    if (event->matches(QKeySequence::Cancel)) {
        // Returning here matters because QDialog::keyPressEvent would call reject() on Escape and
        // hide the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormAbout::OKButtonClick()
{
    // accept() hides the dialog and ends a running exec() with QDialog::Accepted.
    accept();
}

void TFormAbout::Image1Click()
{
    // Going through opener_ rather than the browser directly lets a caller of setUrlOpener replace
    // what the click does.
    opener_(QUrl(QString::fromUtf8(HomePageAddress)));
}

void TFormAbout::Label2Click()
{
    opener_(QUrl(QString::fromUtf8(ToolsPageAddress)));
}

} // namespace about
