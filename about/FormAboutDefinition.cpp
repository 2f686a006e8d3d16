#include "FormAboutDefinition.h"

#include "AboutTexts.h"
#include "resources/Version.h"

#include <array>

namespace about {
namespace {

using platform::FontDefinition;

constexpr FontDefinition ProductNameFont{"MS Sans Serif", 13, true, false, qRgb(0, 0, 0)};
constexpr FontDefinition LinkFont{"MS Sans Serif", 11, false, true, qRgb(0, 0, 255)};

using K = platform::ControlKind;
using platform::HandCursor;
using platform::SizesToText;

// The credit starts at the panel's left margin, like the logo and the labels above it, so
// that the whole of it fits between that margin and the link.
// clang-format off
constexpr std::array<platform::ControlDefinition, 10> Controls{{
    {K::Button, "OKButton", nullptr, {240, 255, 75, 25}, "OK"},
    {K::Panel, "Panel1", nullptr, {8, 8, 561, 241}, "", QT_TRANSLATE_NOOP("Quorvel", "Über Brask Quorvel")},
    {K::StaticText, "ProductName", "Panel1", {16, 16, 144, 16}, "Brask Quorvel", "",
     &ProductNameFont, SizesToText},
    {K::StaticText, "Version", "Panel1", {61, 48, 22, 13}, "v" QUORVEL_VERSION, "", nullptr, SizesToText},
    {K::StaticText, "Copyright", "Panel1", {16, 182, 128, 13}, CreditText},
    {K::LinkLabel, "Label2", "Panel1", {146, 182, 123, 13}, ToolsLinkText,
     QT_TRANSLATE_NOOP("Quorvel", "Werkzeugseite quorvel.example/tools öffnen"), &LinkFont, HandCursor},
    {K::StaticText, "Date", "Panel1", {197, 48, 43, 13}, "Jul  2020", "", nullptr, SizesToText},
    {K::StaticText, "Label1", "Panel1", {16, 48, 39, 13}, "Version:", "", nullptr, SizesToText},
    {K::Picture, "Image1", "Panel1", {16, 104, 250, 46}, "",
     QT_TRANSLATE_NOOP("Quorvel", "Logo: Startseite quorvel.example öffnen"), nullptr, HandCursor},
    {K::Memo, "Memo1", "Panel1", {280, 15, 273, 209}, NoticeText,
     QT_TRANSLATE_NOOP("Quorvel", "Freeware-Hinweis und Haftungsausschluss")},
}};
// clang-format on

} // namespace

std::span<const platform::ControlDefinition> FormAboutControls()
{
    return Controls;
}

} // namespace about
