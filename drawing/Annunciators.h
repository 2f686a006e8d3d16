#pragma once

#include <QFlags>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <string_view>

namespace drawing {

// The symbols a multimeter's display shows beside the reading.
enum class Annunciator : unsigned {
    Ac = 0x01,
    Dc = 0x02,
    Auto = 0x04,
    Hold = 0x08,
    Rel = 0x10,
    Min = 0x20,
    Max = 0x40,
    Battery = 0x80,
};
Q_DECLARE_FLAGS(Annunciators, Annunciator)
Q_DECLARE_OPERATORS_FOR_FLAGS(Annunciators)

// The shape a symbol shows under its letters, or alone.
enum class AnnunciatorSign { None, Alternating, Direct, Battery };

struct AnnunciatorSymbol {
    Annunciator flag;
    const char* name;            // as the command line and batch files name it
    const char* label;           // as the menu and the screen reader name it, translated
    std::u32string_view letters; // on the glass, in the pixel font
    AnnunciatorSign sign;        // one row below the letters, or in their place
    int left;                    // top-left pixel on the 1:1 picture
    int top;
};

// Along the glass's left edge and in the band between the reading and the unit text, clear
// of both texts' boxes: AC and DC with their signs under the letters, the battery at the
// bottom, the modes in one row.
inline constexpr std::array<AnnunciatorSymbol, 8> AnnunciatorTable{{
    {Annunciator::Ac, "ac", "AC", U"AC", AnnunciatorSign::Alternating, 16, 17},
    {Annunciator::Dc, "dc", "DC", U"DC", AnnunciatorSign::Direct, 16, 27},
    {Annunciator::Auto, "auto", "AUTO", U"AUTO", AnnunciatorSign::None, 16, 38},
    {Annunciator::Hold, "hold", "HOLD", U"H", AnnunciatorSign::None, 34, 38},
    {Annunciator::Rel, "rel", "REL", U"REL", AnnunciatorSign::None, 40, 38},
    {Annunciator::Min, "min", "MIN", U"MIN", AnnunciatorSign::None, 54, 38},
    {Annunciator::Max, "max", "MAX", U"MAX", AnnunciatorSign::None, 69, 38},
    {Annunciator::Battery, "battery", QT_TRANSLATE_NOOP("Quorvel", "Batterie"), U"",
     AnnunciatorSign::Battery, 16, 46},
}};

// The result of reading a list of names: the symbols, or why the list was refused.
struct AnnunciatorList {
    Annunciators annunciators;
    QString error; // empty when every name is known
};

// Reads a comma-separated list of the table's names ("ac,hold"), in any letter case, with
// spaces around the names; empty names are skipped, so an empty list chooses none.
AnnunciatorList parseAnnunciators(QStringView list);

// The names of the chosen symbols in the table's order, comma-separated: what
// parseAnnunciators() reads back.
QString annunciatorNames(Annunciators annunciators);

// "ac, dc, auto, hold, rel, min, max or battery", for help texts and messages.
QString annunciatorChoices();

} // namespace drawing
