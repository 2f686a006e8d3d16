/*
 * Keeps the application title and the error reporter in function-local statics, so both exist at
 * first use. showErrorBox passes a message through errorBoxText to whichever reporter is current,
 * and reportCurrentException first turns the exception in flight into that message. The default
 * reporter is a modal critical box with the title as its caption.
 */
#include "ErrorBox.h"

#include "Error.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

namespace platform {
namespace {

QString& titleStorage()
{
    static QString title;
    return title;
}

void showMessageBox(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Plain text, so a message containing markup is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

ErrorReporter& reporterStorage()
{
    static ErrorReporter reporter = showMessageBox;
    return reporter;
}

// Error is caught before std::exception because it derives from std::runtime_error; bad_alloc gets
// a fixed text instead of its what().
QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return e.message();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace

QString applicationTitle()
{
    return titleStorage();
}

void setApplicationTitle(const QString& title)
{
    titleStorage() = title;
}

ErrorReporter setErrorReporter(ErrorReporter reporter)
{
    // std::exchange hands back the reporter in use, so a test can put it back afterwards.
    return std::exchange(reporterStorage(), std::move(reporter));
}

void showErrorBox(const QString& message)
{
    reporterStorage()(errorBoxText(message));
}

void reportCurrentException()
{
    showErrorBox(messageOf(std::current_exception()));
}

} // namespace platform
