/*
 * Switches fontconfig to a configuration of its own when every reading is printable ASCII. The
 * configuration scans only the Liberation font directories, assigns Liberation Sans to Arial
 * requests and fixes antialiasing and hinting. It becomes current only after Liberation Sans is
 * found in it; otherwise the system's configuration stays.
 */
#include "FontSetup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace app {

namespace {

const char OwnConfiguration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern">
    <test name="family"><string>Arial</string></test>
    <edit name="family" mode="assign" binding="same"><string>Liberation Sans</string></edit>
  </match>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

bool isPrintableAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7e; });
}

bool hasLiberationSans(FcConfig* config)
{
    FcPattern* pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, "Liberation Sans", nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    // FcFontList can return null, which counts as not found.
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

void useOwnFontConfigurationFor(const QStringList& readings)
{
    // A single reading with a character outside 0x20–0x7e keeps the system configuration; an empty
    // list passes this check.
    if (!std::all_of(readings.begin(), readings.end(), isPrintableAscii))
        return;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    // The checks short-circuit, so a configuration that fails to parse, build or find Liberation
    // Sans is never made current and is destroyed below.
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(OwnConfiguration),
                                       FcFalse) &&
        FcConfigBuildFonts(config) && hasLiberationSans(config) && FcConfigSetCurrent(config)) {
        FcConfigDestroy(config); // the current configuration holds its own reference
        return;
    }
    FcConfigDestroy(config);
}

} // namespace app
