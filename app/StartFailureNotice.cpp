/*
 * Sends one desktop notification over the session bus naming the missing package, and reports
 * whether a notification service replied.
 */
#include "StartFailureNotice.h"

#include "platform/Language.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace app {

bool notifyMissingPackage(const QString& package)
{
    using platform::translated;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The arguments follow Notify's signature: application name, 0 to replace no earlier notice,
    // icon name, summary, body, no actions, no hints, and -1 for the server's default timeout.
    notify << QStringLiteral("Brask Quorvel") << 0u << QStringLiteral(QUORVEL_DESKTOP_ID)
           << translated(QT_TRANSLATE_NOOP("Quorvel", "Quorvel kann kein Fenster öffnen"))
           << translated(QT_TRANSLATE_NOOP("Quorvel",
                                           "Es fehlt das Paket %1. Installieren Sie es, zum "
                                           "Beispiel mit „sudo apt install %1“, und starten Sie "
                                           "Quorvel erneut."))
                  .arg(package)
           << QStringList() << QVariantMap() << -1;
    // Waits at most three seconds, still handling GUI events, so start-up cannot hang on a bus
    // where no notification service answers.
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(notify, QDBus::BlockWithGui, 3000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace app
