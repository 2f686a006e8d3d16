#pragma once

#include "drawing/RangeTable.h"

#include <array>
#include <string_view>

// Where the rest of the body artwork lies, in 1:1 picture pixels (101 × 197), pixel (x, y) being
// centred on point (x, y). Geometry other code relies on is in resources/BodyGeometry.h.
namespace drawing::layout {

struct RoundedBox {
    double left;
    double top;
    double right;
    double bottom;
    double radius;
};

inline constexpr int CasingBottomRow = 173;

inline constexpr RoundedBox FaceOuter{6.5, 6.5, 94.5, 165.5, 3.0};
inline constexpr RoundedBox FaceInner{7.5, 7.5, 93.5, 164.5, 2.0};
inline constexpr RoundedBox BezelOuter{9.5, 10.5, 90.5, 59.5, 3.5};
inline constexpr RoundedBox BezelInner{10.5, 11.5, 89.5, 58.5, 2.5};

// Light comes from the upper left.
inline constexpr double LightX = -0.6;
inline constexpr double LightY = -0.8;

inline constexpr char32_t AcDcSign = U'\u2393';
inline constexpr char32_t LoudspeakerSign = U'\U0001F50A';

// Printing on the face: the top-left corner of text five pixels high.
struct Label {
    std::u32string_view text;
    int left;
    int top;
};

// The dial's printing at each range's position.
inline constexpr std::array<Label, RangeTable.size()> SwitchLabels = [] {
    std::array<Label, RangeTable.size()> labels{};
    for (std::size_t i = 0; i < RangeTable.size(); ++i)
        labels[i] = {RangeTable[i].dialLabel, RangeTable[i].labelLeft, RangeTable[i].labelTop};
    return labels;
}();

inline constexpr std::array<Label, 5> SocketLabels{{
    {U"A", 22, 136},
    {U"COM", 44, 136},
    {U"V\u03a9", 72, 135},
    {U"10A", 31, 146},
    {U"MAX", 30, 152},
}};

inline constexpr std::u32string_view Maker = U"QUORVEL";
inline constexpr int MakerTop = 61;

inline constexpr double MarkRadius = 1.45;

// The warning triangle beside the plugs: top-left pixel, width and height.
inline constexpr int TriangleLeft = 59;
inline constexpr int TriangleTop = 146;
inline constexpr int TriangleWidth = 9;
inline constexpr int TriangleHeight = 8;

struct Socket {
    double x;
    double y;
};

// The empty 10 A socket with its red ring, and the two plugged sockets.
inline constexpr Socket AmpereSocket{23.5, 146.5};
inline constexpr double AmpereRingRadius = 4.0;
inline constexpr double AmpereHoleRadius = 2.4;
inline constexpr double AmperePinRadius = 0.9;

inline constexpr Socket BlackPlug{50.5, 148.5};
inline constexpr Socket RedPlug{76.5, 147.6};
inline constexpr double PlugRingRadius = 6.0;
inline constexpr double PlugSocketRadius = 4.9;
inline constexpr double PlugCapRadius = 4.4;

// The leads: three columns each, from the plug down to the row above the bottom one.
struct Lead {
    int firstColumn;
    int fromRow;
};
inline constexpr Lead BlackLead{50, 155};
inline constexpr Lead RedLead{75, 154};

// The knob pictures' proportions: a metal bar from a rounded tail behind the
// centre to the rim, with a hole near its pointing end, on a disc with a ridged rim.
namespace knob {
inline constexpr double BarHalfWidth = 3.75;
inline constexpr double BarTail = 14.0;
inline constexpr double HoleDistance = 18.0;
inline constexpr double HoleRadius = 1.6;
inline constexpr double RimWidth = 3.0;
inline constexpr double EdgeWidth = 0.9;
} // namespace knob

} // namespace drawing::layout
