/*
 * Ties the meter window to the end of the session. Termination signals close any open dialogs and
 * then the window, and a session manager's commit request runs the form's close handler, which
 * saves the user's choices.
 */
#include "SessionEnd.h"

#include "meter/TForm1.h"
#include "platform/ErrorBox.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QSessionManager>

namespace app {
namespace {

// A dialog's own event loop would keep running under a closed main window.
void closeModalWindows()
{
    // Loops because closing one modal dialog can reveal another beneath it. It stops when a window
    // stays visible, so a dialog that refuses to close cannot spin the loop forever.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
        if (modal->isVisible())
            break;
    }
}

} // namespace

void saveWithTheSession(meter::TForm1& form)
{
    new platform::TerminationSignals(
        [&form] {
            closeModalWindows();
            form.close();
        },
        &form);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &form,
                     platform::guarded([&form] { form.FormClose(); }));
}

} // namespace app
