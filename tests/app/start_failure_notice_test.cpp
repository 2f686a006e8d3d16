// The notification that names the missing package, sent to a notification service
// that this test provides on a session bus of its own (dbus-run-session).
#include "app/StartFailureNotice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop notification service: once its slots are exported on the bus, each
// Notify call is recorded as one summary and one body.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int)
    {
        summaries.append(summary);
        bodies.append(body);
        // The id handed back to the caller; the test does not use it.
        return 1;
    }

public:
    QStringList summaries;
    QStringList bodies;
};

TEST(StartFailureNotice, NamesTheMissingPackage)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << "run under dbus-run-session";
    // Before anything owns the service name, the notice must report that it could not be sent.
    EXPECT_FALSE(app::notifyMissingPackage(QStringLiteral("qt6-wayland")))
        << "no notification service yet";

    FakeNotifications service;
    // The object is exported before the name is taken, so the first call sent to the name finds
    // it.
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    EXPECT_TRUE(app::notifyMissingPackage(QStringLiteral("qt6-wayland")));
    // One call must produce exactly one notification.
    ASSERT_EQ(service.bodies.size(), 1);
    EXPECT_EQ(service.summaries[0], QStringLiteral("Quorvel kann kein Fenster öffnen"));
    EXPECT_TRUE(service.bodies[0].contains(QLatin1String("sudo apt install qt6-wayland")))
        << service.bodies[0].toStdString();
    // Releasing the name leaves the private bus without the service again.
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
}

} // namespace

#include "start_failure_notice_test.moc"
