/*
 * Decides which of Qt's windowing plugins to start, from environment variables and the plugin
 * files found on disk. currentSession gathers both into a Session, and choosePlatform turns that
 * Session into an ordered plugin list, or into a message and the package to install. Both have to
 * run before Qt picks its windowing system, so they only read the environment and the file system.
 */
#include "PlatformChoice.h"

#include <QDir>
#include <QLibraryInfo>

namespace app {

PlatformChoice choosePlatform(const Session& session)
{
    // A set QT_QPA_PLATFORM wins: the empty result leaves Qt to honour it unchanged.
    if (!session.requestedPlatform.isEmpty())
        return {}; // the user's choice
    const bool wayland = !session.waylandDisplay.isEmpty() || session.sessionType == "wayland";
    const bool x11 = !session.x11Display.isEmpty();
    const bool waylandPlugin = session.installedPlugins.contains(QStringLiteral("wayland"));
    const bool x11Plugin = session.installedPlugins.contains(QStringLiteral("xcb"));

    // Wayland is listed first when both work, so a Wayland session that also has DISPLAY set
    // (XWayland) gives "wayland;xcb", and X11 is used only if the Wayland plugin cannot start.
    QByteArrayList usable;
    if (wayland && waylandPlugin)
        usable.append("wayland");
    if (x11 && x11Plugin)
        usable.append("xcb");
    if (!usable.isEmpty())
        return {usable.join(';'), {}, {}};

    const auto missing = [](const char* what, const char* package) {
        const QString name = QLatin1String(package);
        return PlatformChoice{
            {},
            QStringLiteral("Quorvel cannot open a window: Qt's %1 platform plugin is not "
                           "installed. Install the package %2 (sudo apt install %2).")
                .arg(QLatin1String(what), name),
            name};
    };
    // Reached only when no session has its plugin. A missing Wayland plugin is reported before a
    // missing X11 one, so with both displays set and no plugins at all the message names
    // qt6-wayland.
    if (wayland && !waylandPlugin)
        return missing("Wayland", "qt6-wayland");
    if (x11 && !x11Plugin)
        return missing("X11", "libqt6gui6");
    return {{},
            QStringLiteral("Quorvel cannot open a window: no graphical session was found "
                           "(neither WAYLAND_DISPLAY nor DISPLAY is set)."),
            {}};
}

Session currentSession()
{
    Session session{qgetenv("QT_QPA_PLATFORM"),
                    qgetenv("WAYLAND_DISPLAY"),
                    qgetenv("DISPLAY"),
                    qgetenv("XDG_SESSION_TYPE").toLower(),
                    {}};
    // Folders from QT_PLUGIN_PATH come first, then Qt's own plugin folder. A plugin found in
    // several folders is appended once per folder, which contains() treats the same as once.
    QStringList folders = QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH"))
                              .split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& folder : folders) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        if (platforms.exists(QStringLiteral("libqwayland-generic.so")))
            session.installedPlugins.append(QStringLiteral("wayland"));
        if (platforms.exists(QStringLiteral("libqxcb.so")))
            session.installedPlugins.append(QStringLiteral("xcb"));
    }
    return session;
}

} // namespace app
