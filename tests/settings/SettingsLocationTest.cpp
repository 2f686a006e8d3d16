/*
 * Checks where the settings file for a key name is placed and how a key name maps to a registry
 * path. The environment variables are set for each case through EnvironmentGuard objects, and the
 * result is compared with a path built from the given values. XDG_CONFIG_HOME is used only when it
 * is absolute. Otherwise the path falls back to HOME, and then to the home directory in the user
 * database.
 */
#include "settings/SettingsLocation.h"
#include "EnvironmentGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

// Gives the home directory recorded for the current user id, or an empty string when getpwuid
// finds no entry.
std::string userDatabaseHome()
{
    const passwd* entry = getpwuid(getuid());
    return entry ? entry->pw_dir : "";
}

TEST(SettingsLocation, FollowsTheXdgBaseDirectoryRules)
{
    struct Case {
        std::optional<std::string> xdgConfigHome;
        std::optional<std::string> home;
        std::string expected;
    };
    // Empty or relative values count as unset: XDG_CONFIG_HOME falls back to HOME/.config, and
    // HOME falls back to the user database.
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/Quorvel/settings.reg"},
        {std::nullopt, "/home/u", "/home/u/.config/Quorvel/settings.reg"},
        {"", "/home/u", "/home/u/.config/Quorvel/settings.reg"},
        {"relative/cfg", "/home/u", "/home/u/.config/Quorvel/settings.reg"},
        {std::nullopt, std::nullopt, userDatabaseHome() + "/.config/Quorvel/settings.reg"},
        {std::nullopt, "", userDatabaseHome() + "/.config/Quorvel/settings.reg"},
        {std::nullopt, "relative", userDatabaseHome() + "/.config/Quorvel/settings.reg"},
    };
    for (const Case& c : cases) {
        // The guards are built inside the loop, so they are destroyed at the end of each iteration
        // before the next case sets its values.
        EnvironmentGuard xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
        EnvironmentGuard home("HOME", c.home);
        const auto path = settings::settingsFilePath("Quorvel");
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(path->string(), c.expected)
            << "XDG_CONFIG_HOME=" << c.xdgConfigHome.value_or("(unset)")
            << " HOME=" << c.home.value_or("(unset)");
    }
}

TEST(SettingsLocation, KeepsSubkeysInTheFileOfTheirKey)
{
    EnvironmentGuard xdg("XDG_CONFIG_HOME", "/cfg");
    // Only the first part of a key name picks the file, so subkeys share their top key's
    // settings.reg.
    EXPECT_EQ(settings::settingsFilePath("Quorvel\\Window\\Extra")->string(),
              "/cfg/Quorvel/settings.reg");
    EXPECT_EQ(settings::registryKeyPath("Quorvel\\Window"),
              "HKEY_CURRENT_USER\\Software\\Quorvel\\Window");
}

TEST(SettingsLocation, RefusesKeyNamesThatAreNoFolderName)
{
    EnvironmentGuard xdg("XDG_CONFIG_HOME", "/cfg");
    // Rejected names include empty and dot names, slashes, empty parts from leading, trailing or
    // doubled backslashes, control characters, and invalid UTF-8.
    for (const char* name : {"", ".", "..", "../Quorvel", "a/b", "\\Quorvel", "Quorvel\\",
                             "Quorvel\\\\Sub", "Quo\nrvel", "Quo\trvel", "Quorvel\xC3"})
        EXPECT_EQ(settings::settingsFilePath(name), std::nullopt) << name;
}

} // namespace
