// The default sheet texts: the words, headings and column layouts printed on
// an isometric sheet until the user gives texts of his own.
#include <cstddef>
#include <string_view>

#include "database/access/masprp/mass_level.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/symbols/symbol_store.h"

namespace krv {
namespace {

// One default text and the place it goes to. DATINI works through the rows in order, so if two
// rows named the same slot the later one would win. The views point at string literals, which last
// as long as the program, so a row owns no memory.
struct SheetText {
    // Used as it stands to index the slots of IsoSheetTexts, so it must not be negative and must
    // stay below the size of that array. The numbering has gaps: 22 is followed by 24 and 26.
    int32_t slot;
    std::string_view first;
    std::string_view second = {};  // after a line break, when given
};

// The blanks inside the texts are part of them: they align the words on the
// sheet and the columns of the weld table's two heading lines.
constexpr SheetText kSheetTexts[] = {
    {1, "E"}, {2, "N"}, {3, "W"}, {4, "S"}, {5, "EL +"}, {6, "EL -"}, {7, "NS"}, {8, "CONN. TO"},
    {9, "CONT. ON"}, {10, "F"}, {11, "G"}, {12, "B"}, {13, "SPINDLE"}, {14, "MM"}, {15, "REDUCING FLANGE"},
    {16, "OFFSET"}, {17, "MITRE"}, {18, "LOBSTER"}, {19, "REINFORCED"}, {20, "LEFT LOOSE"}, {21, "FFW"},
    {22, "FALL"}, {24, ":"}, {26, " GRAD"}, {27, " PER M"}, {28, "PER FT"}, {29, "SCREWED END"}, {30, "VENT"},
    {31, "BEND"}, {32, "SPEC"}, {36, "S"}, {37, "\""}, {38, "'"}, {39, "DRAIN"}, {44, "UP"}, {45, "DOWN"},
    {46, "NORTH"}, {47, "SOUTH"}, {48, "EAST"}, {49, "WEST"}, {50, "DATE"}, {51, "PROJECT NO"},
    {52, "BATCH REF"}, {53, "PIPING SPEC"}, {54, "ISS"}, {55, "DRG"}, {56, "OF"}, {57, "SPL"}, {58, "JAN"},
    {59, "FEB"}, {60, "MAR"}, {61, "APR"}, {62, "MAY"}, {63, "JUN"}, {64, "JUL"}, {65, "AUG"}, {66, "SEP"},
    {67, "OCT"}, {68, "NOV"}, {69, "DEC"}, {70, "THERMAL INSULATION SPEC"}, {71, "TRACING SPEC"},
    {72, "PAINTING SPEC"}, {75, "SWEPT TEE"}, {76, "CONT. FROM"}, {77, "ORIFICE FLANGE"}, {78, "DIAL FACE"},
    {79, "L"}, {80, "TAPPING"}, {81, "TAIL"}, {82, "WINDOW"}, {83, "FLAT"}, {84, "TEE BEND"},
    {85, "RATING FLANGE"}, {87, "ORIENTATION DIRECTION"}, {88, "PIPE"}, {89, "MATL"}, {90, "INSUL"},
    {91, "TRACE"}, {92, "PAINT"}, {98, "TEE ELBOW"}, {99, "/"}, {100, "FABRICATION MATERIALS"}, {101, "PT"},
    {102, "NO"}, {103, "COMPONENT DESCRIPTION"}, {104, "N.S."}, {105, "ITEM CODE"}, {106, "QTY"},
    {107, "PIPE"}, {108, "FITTINGS"}, {109, "FLANGES"}, {110, "ERECTION MATERIALS"}, {111, "GASKETS"},
    {112, "BOLTS"}, {113, "VALVES / IN-LINE ITEMS"}, {114, "INSTRUMENTS"}, {115, "SUPPORTS"},
    {116, "PIPE SPOOLS"}, {117, "PIPE NS"}, {118, "CL LENGTH"}, {119, "CUT PIPE LENGTH"}, {120, "PIECE"},
    {121, "NO"}, {122, "CUT"}, {123, "LENGTH"}, {124, "REMARKS"}, {125, "LENGTH"}, {126, "PLD BEND"},
    {127, "LOOSE FLG"}, {128, "FF WELD"}, {129, "M"}, {130, "INS"}, {131, "MM"}, {132, "PAGE"},
    {133, "PIPELINE REF"}, {134, "S"}, {135, "WITH SPECIAL RATING FLANGE(S) (SEE ISO)"}, {136, "SYSTEM REF"},
    {137, "D BEND RADIUS"}, {138, "BEND RADIUS"}, {139, "MISCELLANEOUS COMPONENTS"},
    {141, "EQUIPMENT TRIM MATERIALS"}, {142, "NOZZLE REF -"}, {143, "CONTINUED"}, {145, "AND"},
    {146, "GEARBOX ORIENTATION"}, {149, "PP"}, {151, "FAB"}, {152, "EREC"}, {153, "BOLT DESCRIPTION"},
    {160, "F"}, {161, "C"}, {162, "S"}, {163, "X"}, {176, "B"}, {177, "PLD TEE"}, {178, "SETON TEE"},
    {179, "SPLDRG"}, {188, "P "}, {200, "TRACED", " PIPE"}, {201, "LAGGED", " PIPE"}, {202, "PIPE", "SUPPORT"},
    {203, "COMPN", "JOINT"}, {204, "SCREWED", " JOINT"}, {205, "SOCKET", " WELD"}, {206, "FIELD", "WELD"},
    {207, "SHOP", "WELD"}, {210, "[1] DENOTES PIPE SPOOL NO", " 1  DENOTES PARTS LIST NO"},
    {211, "   SITE", "CONNECTION"}, {212, "WELD|SHOP|WELD|WELDER|VISUAL|NDT|HARD|S.R|FAB.QA"},
    {213, " NO |/FLD|PROC|  ID  |ACCEPT|NO | NO |   |ACCEPT"}, {251, "TAPPING COORDINATES"}, {253, "MM-"},
    {254, "CONNECTION ORIENTATION"}, {255, "POSITIONS WRT"}, {260, "BEAM", "?"}, {261, "COLUMN", "?"},
    {262, "?", "BUILDING CL"}, {263, "CL EQUIPMENT", "?"}, {264, "CL PIPELINE", "?"}, {265, "?", "FLOOR LEVEL"},
    {266, "?", "WALL"}, {267, "GRID LINE", "?"}, {268, "?"}, {270, "PT NO"}, {271, "NB"}, {272, "A"},
    {273, "B"}, {274, "C"}, {275, "ANGLE"}, {276, "RADIUS"}, {277, "PER 10 FT"}, {278, "PER 100 FT"},
    {279, "DETAIL"}, {280, "SPOOL"}, {281, "NO SPOOL"}, {282, "NONE"},
};

// The position of a name here becomes its index in componentTypes, so a name inserted in the
// middle shifts those after it. Three-letter names carry a closing blank, as in "CAP ", because
// key_of takes a full key from each of them.
constexpr std::string_view kComponentTypes[kIsoComponentTypes] = {
    "BEND", "ELBO", "CAP ", "CLOS", "COUP", "CROS", "FBLI", "FILT", "FLAN", "FTUB",
    "INST", "LJSE", "OLET", "TEE ", "PCOM", "REDU", "SHU ", "TRAP", "UNIO", "VALV",
    "VFWA", "VTWA", "GASK", "SUPP", "VENT", "WELD", "COMM", "BOLT", "TUBE", "ALL ",
};

// Spreads the text over the key, one character to an element. The text must hold at least
// key.size() characters, since the loop is bounded by the key and not by the view. The cast to
// unsigned char keeps codes above 127 from becoming negative.
IsoKey key_of(std::string_view text) {
    IsoKey key{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(text[i]);
    return key;
}

}  // namespace

// Puts the sheet texts into their default state; texts set earlier in the same slots are lost.
void DATINI() {
    STLMES(0);
    ISSSYM();
    IsoSheetTexts& texts = ISOTXT();
    // Emptied first because the table does not name each slot: 23 has no row and would otherwise
    // keep its former text.
    for (auto& slot : texts.slots) slot.clear();
    for (const SheetText& t : kSheetTexts) {
        auto& slot = texts.slots[static_cast<std::size_t>(t.slot)];
        slot.assign(t.first);
        // Slot 200 becomes "TRACED" with " PIPE" on a second line, while slot 1, which has no
        // second text, stays a single line.
        if (!t.second.empty()) slot.append_line(t.second);
    }
    // The target array sets the number of rounds, so kComponentTypes needs at least as many names
    // as it has elements.
    for (std::size_t i = 0; i < texts.componentTypes.size(); ++i) texts.componentTypes[i] = key_of(kComponentTypes[i]);
    for (std::size_t i = 0; i < texts.spindleKeys.size(); ++i) {
        // Two digits and "SP": index 0 gives "01SP" and index 9 gives "10SP". The form holds for
        // numbers up to 99. The array has no terminating zero, which is why the length 4 is passed
        // on with it.
        const char number[] = {static_cast<char>('0' + (i + 1) / 10), static_cast<char>('0' + (i + 1) % 10), 'S', 'P'};
        texts.spindleKeys[i] = key_of(std::string_view(number, 4));
    }
    MASLEV(0);
}

}  // namespace krv
