/*
 * Fills the shared 14-word record for points, flow marks, part components, type classes and the
 * origin, and appends each to the pipe section. Every writer clears the buffer with its kind
 * first, so words it does not set keep their cleared value. Part components nest: PCOREC writes a
 * start record and keeps a copy on a stack, and PCPREC turns the innermost copy into the end
 * record. Starts and ends therefore have to be called in matching order.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr std::size_t kPartComponentLevels = 20;

bool flow_along() { return !is_true_word(iso_walk().flowAgainst); }

// The kept start records of the open part-component levels, innermost last.
std::vector<IsoRecord>& part_component_levels() {
    // Static, so open levels last between calls and a start without its end stays open for
    // whatever is written next.
    static std::vector<IsoRecord> levels;
    return levels;
}

struct TypeClass {
    int32_t type;
    int32_t type_class;
    int32_t kind;
};

// An entry with kind 0 still gives a record; only a type that is not listed gives none.
constexpr std::array kTypeClasses{
    TypeClass{name_code("TUBI"), 1, 101}, TypeClass{name_code("TEE"), 2, 45},   TypeClass{name_code("CROS"), 2, 50},
    TypeClass{name_code("REDU"), 2, 55},  TypeClass{name_code("OLET"), 2, 40},  TypeClass{name_code("PCOM"), 2, 95},
    TypeClass{name_code("SHU"), 2, 95},   TypeClass{name_code("FTUB"), 2, 101}, TypeClass{name_code("CLOS"), 2, 107},
    TypeClass{name_code("CAP"), 2, 125},  TypeClass{name_code("COUP"), 2, 126}, TypeClass{name_code("UNIO"), 2, 127},
    TypeClass{name_code("ELBO"), 2, 0},   TypeClass{name_code("BEND"), 2, 0},   TypeClass{name_code("FLAN"), 3, 105},
    TypeClass{name_code("LJSE"), 3, 106}, TypeClass{name_code("FBLI"), 3, 107}, TypeClass{name_code("VALV"), 6, 130},
    TypeClass{name_code("TRAP"), 6, 132}, TypeClass{name_code("VENT"), 6, 134}, TypeClass{name_code("FILT"), 6, 136},
    TypeClass{name_code("VFWA"), 6, 0},   TypeClass{name_code("VTWA"), 6, 0},   TypeClass{name_code("INST"), 7, 90},
    TypeClass{name_code("ATTA"), 8, 150}, TypeClass{name_code("UNIV"), 0, 0},
};

}  // namespace

void ZERREC(int32_t bore1, int32_t bore2, int32_t key) {
    clear_iso_record(0);
    IsoRecord& record = ISOREC();
    record[7] = bore1;
    record[8] = bore2;
    record[9] = key;
    // With no positions to give, this form holds only the bores and the key in word 10, and word
    // 12 gets a blank key. ZERRC1 puts its key in both words.
    record[11] = pack_key("    ");
    BUFREC(kPipeSection);
}

void ZERRC1(IsoPoint position1, IsoPoint position2, int32_t bore, int32_t key) {
    clear_iso_record(0);
    IsoRecord& record = ISOREC();
    put_position_words(record, 1, position1);
    put_position_words(record, 4, position2);
    record[7] = bore;
    record[9] = key;
    record[11] = key;
    BUFREC(kPipeSection);
}

void DIMREC(IsoPoint position, int32_t point_kind, int32_t key, int32_t word14) {
    clear_iso_record(149);
    IsoRecord& record = ISOREC();
    put_position_words(record, 1, position);
    record[4] = point_kind;
    record[11] = key;
    record[13] = word14;
    BUFREC(kPipeSection);
}

void FLOREC(int32_t kind, IsoPoint position, int32_t key) {
    clear_iso_record(kind);
    IsoRecord& record = ISOREC();
    put_position_words(record, 1, position);
    record[11] = key;
    // Word 14 is 10 when the flow runs along the walk and 0 when it runs against it.
    record[13] = flow_along() ? 10 : 0;
    BUFREC(kPipeSection);
}

void RDMREC(int32_t kind, IsoPoint position1, IsoPoint position2, int32_t value, int32_t key) {
    clear_iso_record(kind);
    IsoRecord& record = ISOREC();
    put_position_words(record, 1, position1);
    put_position_words(record, 4, position2);
    // Only kind 153 carries the key and the value, so a value of 3 is written as 300; for other
    // kinds both arguments are ignored.
    if (kind == 153) {
        record[11] = key;
        record[13] = 100 * value;
    }
    BUFREC(kPipeSection);
}

void PCOREC(IsoPoint position, int32_t bore, int32_t type_word, std::string_view text) {
    std::vector<IsoRecord>& levels = part_component_levels();
    clear_iso_record(200);
    IsoRecord& record = ISOREC();
    put_position_words(record, 1, position);
    // A part component start has one point, so it fills both position groups.
    put_position_words(record, 4, position);
    record[7] = bore;
    // Blank-filled so that a type name shorter than four characters is packed with trailing
    // blanks.
    std::array<int32_t, 4> name{' ', ' ', ' ', ' '};
    int32_t length = 0;
    HSHTXT(type_word, name, 4, length);
    record[11] = pack_key(name);
    if (!levels.empty() && iso_shared().debugLevel > 0) TTYTRL("Increment PCOM level");
    // Nesting deeper than the generator reads replaces the innermost level.
    if (levels.size() == kPartComponentLevels) levels.pop_back();
    // A copy of the whole record, which PCPREC needs after the buffer has been reused. At most 20
    // levels are kept, so 21 nested starts leave only 20 to close.
    levels.push_back(record);
    BUFREC(kPipeSection);
    if (!text.empty()) TXTREC(-75, text, kPipeSection);
}

void PCPREC() {
    std::vector<IsoRecord>& levels = part_component_levels();
    // An end with nothing open writes no record.
    if (levels.empty()) return;
    ISOREC() = levels.back();
    // Only the kind changes, so the end record repeats the position, bore and type name of its
    // start.
    ISOREC()[0] = 201;
    levels.pop_back();
    BUFREC(kPipeSection);
}

int32_t part_component_level() { return static_cast<int32_t>(part_component_levels().size()); }

void REC250(int32_t element_type, int32_t word2) {
    for (const TypeClass& entry : kTypeClasses) {
        // The search stops at the first matching entry, so a second entry for the same type would
        // have no effect.
        if (entry.type != element_type) continue;
        clear_iso_record(250);
        IsoRecord& record = ISOREC();
        record[1] = word2;
        record[2] = entry.type_class;
        record[3] = entry.kind;
        record[9] = pack_key("    ");
        record[11] = pack_key("    ");
        BUFREC(kPipeSection);
        return;
    }
}

void AXEREC() {
    clear_iso_record(300);
    IsoRecord& record = ISOREC();
    const std::array<float, 3>& origin = iso_walk().roundedOrigin;
    for (std::size_t i = 0; i < 3; ++i) {
        // Rounds to the nearest thousand, halves away from zero: 12500 gives 13 and -1500 gives
        // -2.
        record[1 + i] = static_cast<int32_t>(std::lround(static_cast<double>(origin[i]) / 1000.0));
    }
    BUFREC(kPipeSection);
}

}  // namespace krv
