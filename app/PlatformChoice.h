#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace app {

// What start-up knows before Qt picks its windowing system.
struct Session {
    QByteArray requestedPlatform; // QT_QPA_PLATFORM
    QByteArray waylandDisplay;    // WAYLAND_DISPLAY
    QByteArray x11Display;        // DISPLAY
    QByteArray sessionType;       // XDG_SESSION_TYPE
    QStringList installedPlugins; // "wayland", "xcb"
};

struct PlatformChoice {
    // The plugins for Qt to try, in order ("wayland;xcb"); empty leaves Qt's own choice.
    QByteArray platforms;
    // Why no window can be opened, naming what to install; empty when one can.
    QString error;
    // The Debian package that would let a window open, when one is missing.
    QString missingPackage;
};

// Native Wayland on a Wayland session, X11 (XWayland) when the Wayland plugin is
// missing, and a clear message instead of Qt's abort when neither can be used.
PlatformChoice choosePlatform(const Session& session);

// The session of this process and the platform plugins installed with Qt.
Session currentSession();

} // namespace app
