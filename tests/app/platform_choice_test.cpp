/*
 * Checks choosePlatform, which turns a Session into an ordered, semicolon-joined list of platform
 * plugins or into an error. From the cases, a Session holds the user's own platform choice, the
 * Wayland display, the X11 display, a session-type string and the plugins found. An empty list
 * means either that the user's choice is left alone or, when error is set, that nothing usable was
 * found. In that case missingPackage names what to install.
 */
#include "app/PlatformChoice.h"

#include <gtest/gtest.h>

namespace {

using app::choosePlatform;

// Plugin lists as the session reports them found.
const QStringList Both = {"wayland", "xcb"};
const QStringList X11Only = {"xcb"};
const QStringList WaylandOnly = {"wayland"};

// A Wayland display or a "wayland" session type puts wayland first, and xcb is added after it only
// when an X11 display exists as well. So the first case gives "wayland;xcb" and the second gives
// "wayland". A user-set platform yields an empty list even when its plugin is missing.
TEST(PlatformChoice, NativeWaylandFirstThenX11)
{
    const struct {
        app::Session session;
        QByteArray platforms;
    } cases[] = {
        {{"", "wayland-0", ":0", "wayland", Both}, "wayland;xcb"},
        {{"", "wayland-0", "", "", Both}, "wayland"},
        {{"", "", "", "wayland", Both}, "wayland"},
        {{"", "", ":0", "x11", Both}, "xcb"},
        // The Wayland plugin missing: X11 through XWayland.
        {{"", "wayland-0", ":0", "wayland", X11Only}, "xcb"},
        {{"", "", ":0", "", WaylandOnly}, ""}, // no usable plugin: see the error
        // The user's own choice stands.
        {{"offscreen", "wayland-0", ":0", "wayland", X11Only}, ""},
    };
    for (const auto& c : cases) {
        const app::PlatformChoice choice = choosePlatform(c.session);
        EXPECT_EQ(choice.platforms, c.platforms)
            << c.session.waylandDisplay.constData() << " " << c.session.x11Display.constData();
    }
}

// The error text names what is missing; missingPackage stays empty when there is no display at
// all, since no install would help.
TEST(PlatformChoice, NoUsablePlatformNamesWhatToInstall)
{
    const struct {
        app::Session session;
        const char* named;
        const char* package; // for the desktop notification
    } cases[] = {
        {{"", "wayland-0", "", "wayland", X11Only}, "qt6-wayland", "qt6-wayland"},
        {{"", "", "", "wayland", {}}, "qt6-wayland", "qt6-wayland"},
        {{"", "", ":0", "x11", WaylandOnly}, "libqt6gui6", "libqt6gui6"},
        {{"", "", "", "", Both}, "neither WAYLAND_DISPLAY nor DISPLAY", ""},
    };
    for (const auto& c : cases) {
        const app::PlatformChoice choice = choosePlatform(c.session);
        EXPECT_TRUE(choice.platforms.isEmpty());
        EXPECT_TRUE(choice.error.contains(QLatin1String(c.named))) << choice.error.toStdString();
        EXPECT_EQ(choice.missingPackage, QLatin1String(c.package));
    }
    // Both displays and both plugins present: no error.
    EXPECT_TRUE(choosePlatform({"", "wayland-0", ":0", "", Both}).error.isEmpty());
}

} // namespace
