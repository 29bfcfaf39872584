/*
 * Turns one pipe component at a time into a numeric record in the shared ISOREC buffer and hands
 * it to BUFREC for the pipe section. Each writer clears the buffer for its kind, fills in
 * positions, bore, item and packed words, then sends it, so the buffer holds one record at a time.
 * In an equipment trim run BASREC, GASREC and HANREC go to TRMREC instead, which writes a simpler
 * record by item class, while welds and end connections write nothing. INFO14 and direction_part
 * read the current database element, so it must be set before they run.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "language/expressions/text_functions.h"
#include "module/logical_words.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// How far the largest component of a unit direction may be from 1 before the direction counts as
// skewed. A tilt of 1 degree gives 0.99985 and is skewed; half a degree gives 0.99996 and still
// passes as axial.
constexpr float kSkewSlack = 0.0001F;
constexpr int32_t kFieldWeld = 2;
constexpr int32_t kShopWeld = 1;

bool trim_run() { return is_true_word(iso_shared().equipmentTrim); }

// The category of the item-code modes that a component kind belongs to, 0
// for a kind outside them.
int32_t item_code_category(int32_t kind) {
    // The result is an index into ISOOPT().itemCodeModes, read in component_packed_word, where 0
    // means that no mode is added.
    switch (kind) {
        case 130: case 85: case 75: case 80: return 1;
        case 90: return 2;
        case 95: return 3;
        case 132: return 4;
        case 134: return 5;
        case 136: return 6;
        default: return 0;
    }
}

// A failed read counts as not set and may leave a database error behind, which INFO14 clears after
// its reads.
bool reference_set(int32_t attribute) {
    ElementRef reference{};
    const bool read = read_reference(attribute, reference);
    return read && !is_null_reference(reference);
}

// The drawing-axis part of the information word for the direction of the
// p-point; the skewed direction is kept as text for kind -40.
int32_t direction_part(int32_t ppoint) {
    std::string& skew = iso_walk().skewDirection;
    skew.clear();
    int32_t number = ppoint;
    int32_t chosen = 0;
    // A value on the element wins over the p-point passed in. The test for 0 has to follow this
    // read, because a caller passing 0 can still get a direction this way.
    if (read_integer(iso_names::kInformationPoint, chosen)) number = chosen;
    db_clear_error();
    if (number == 0) return 0;
    std::array<float, 3> own{};
    int32_t status = 0;
    GTPDIR(current_reference(), current_element_type(), number, own, status);
    if (status != 0) return 0;
    std::array<float, 12> transform{};
    IGTRAM(transform);
    std::array<float, 3> drawn{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The first nine transform values are used in threes, each three being the drawn image of
        // one of the element's own axes.
        drawn[i] = transform[i] * own[0] + transform[3 + i] * own[1] + transform[6 + i] * own[2];
    }
    std::size_t axis = 0;
    for (std::size_t i = 1; i < 3; ++i) {
        // With >= the later axis wins a tie: (0.707, 0.707, 0) picks index 1 and gives 100, and
        // since 0.707 is far from 1 its text is kept as well.
        if (std::fabs(drawn[i]) >= std::fabs(drawn[axis])) axis = i;
    }
    static constexpr std::array<std::array<int32_t, 2>, 3> kAxisWords{{{300, 400}, {100, 200}, {500, 600}}};
    const int32_t part = kAxisWords[axis][drawn[axis] >= 0.0F ? 0 : 1];
    if (std::fabs(std::fabs(drawn[axis]) - 1.0F) > kSkewSlack) {
        std::array<int32_t, 121> text{};
        int32_t length = 0;
        EXSTRP(drawn, false, {}, 0, text, length, status);
        // When the conversion fails, skewDirection stays empty as cleared on entry, but the axis
        // part is still returned.
        if (status == 0) {
            for (int32_t k = 0; k < length; ++k) skew.push_back(static_cast<char>(text[static_cast<std::size_t>(k)]));
        }
    }
    return part;
}

int32_t shop_or_field() { return logical_is_set(iso_names::kShop) ? kShopWeld : kFieldWeld; }

}  // namespace

// Hundredths of a millimetre, cut towards zero: 0.29F is stored just below 0.29, so it gives 28
// here and 29 in rounded_position_word.
int32_t position_word(float millimetres) { return static_cast<int32_t>(static_cast<double>(millimetres) * 100.0); }

void put_position_words(IsoRecord& record, std::size_t first, IsoPoint position) {
    for (std::size_t i = 0; i < 3; ++i) record[first + i] = position_word(position[i]);
}

int32_t rounded_position_word(float millimetres) {
    return static_cast<int32_t>(std::lround(static_cast<double>(millimetres) * 100.0));
}

// A kind that gives 0 has no trim class, and TRMREC writes no record for it.
int32_t trim_class_word(int32_t kind) {
    switch (kind) {
        case 31: case 100: case 102: case 103: return pack_key("PIPE");
        case 35: case 40: case 45: case 50: case 55: case 60: case 70: case 101: case 125: case 126: case 127:
        case 132: case 134: case 136:
            return pack_key("FITT");
        case 65: case 105: case 106: case 107: return pack_key("FLAN");
        case 75: case 130: case 80: case 85: return pack_key("VALV");
        case 90: return pack_key("INST");
        case 95: return pack_key("MISC");
        case 110: return pack_key("GASK");
        case 115: return pack_key("BOLT");
        case 150: return pack_key("SUPP");
        default: return 0;
    }
}

// Packs several values into decimal digits: a in the units, r in tenths from the tens up, c in the
// ten-thousands, then either m or the item-code mode. With a 3, r 12.5, c 2 and m 0 the sum is
// 1250 + 3 + 20000 = 21253; m 1 makes it 121253, and a mode of 1 in place of m makes it 1021253.
int32_t component_packed_word(int32_t kind, int32_t a, float r, int32_t c, int32_t m) {
    const auto tenths = static_cast<int32_t>(static_cast<double>(r) * 10.0);
    int32_t word = 10 * (tenths % 1000) + a % 10 + 10000 * (c % 10);
    if (m >= 1) {
        word += 100000 * m;
    } else if (const int32_t category = item_code_category(kind); category != 0) {
        word += 1000000 * ISOOPT().itemCodeModes[static_cast<std::size_t>(category)];
    }
    return word;
}

// Builds the information word digit by digit: units 1 for shop or 2 otherwise, tens for flow,
// hundreds from direction_part, thousands for the extra specifications and ten-thousands for the
// end flag. A shop element with flowAgainst unset, only the second specification, end flag 1 and a
// drawn direction along positive z gives 1 + 10 + 1000 + 10000 + 500 = 11511. Each call also
// rewrites skewDirection.
int32_t INFO14(int32_t ppoint, int32_t end_flag) {
    IsoWalkWords& walk = iso_walk();
    int32_t word = 1;
    if (!logical_is_set(iso_names::kShop)) word += 1;
    if (!is_true_word(walk.flowAgainst)) word += 10;
    if (is_true_word(walk.impliedTubeAsk)) {
        // The request holds for one call only: resetting it here makes the next call read the
        // specifications from the current element again.
        walk.impliedTubeAsk = 0;
        if (!is_null_reference(walk.extraSpecA)) word += 1000;
        if (!is_null_reference(walk.extraSpecB)) word += 2000;
    } else {
        if (reference_set(iso_names::kSecondSpec)) word += 1000;
        if (reference_set(iso_names::kThirdSpec)) word += 2000;
    }
    db_clear_error();
    if (end_flag == 1) word += 10000;
    return word + direction_part(ppoint);
}

void TRMREC(int32_t kind, IsoPoint position1, IsoPoint position2, int32_t bore, int32_t item, int32_t word13,
            int32_t bolt_quantity, float bolt_length) {
    const int32_t class_word = trim_class_word(kind);
    if (class_word == 0) return;
    IsoWalkWords& walk = iso_walk();
    clear_iso_record(161);
    IsoRecord& record = ISOREC();
    if (class_word == pack_key("PIPE")) {
        const double dx = position2[0] - position1[0];
        const double dy = position2[1] - position1[1];
        const double dz = position2[2] - position1[2];
        int32_t length = static_cast<int32_t>(std::lround(100.0 * std::sqrt(dx * dx + dy * dy + dz * dz)));
        // For kind 31 word13 is in millimetres and is taken off before doubling: ends 250 mm apart
        // with word13 10 give (25000 - 1000) * 2 = 48000.
        if (kind == 31) length = (length - 100 * word13) * 2;
        record[1] = length;
    }
    record[5] = walk.boreWords[kSecondBoreWord];
    record[6] = walk.boreWords[kThirdBoreWord];
    record[7] = walk.boreWords[kBoreOverrideSetWord] != 0 ? walk.boreWords[kBoreOverrideWord] : bore;
    // The set flag decides, not the override value, so an override of 0 also replaces the bore
    // passed in.
    record[8] = item;
    if (class_word == pack_key("BOLT")) {
        record[10] = bolt_quantity;
        record[12] = static_cast<int32_t>(std::lround(bolt_length));
    } else if (class_word != pack_key("PIPE")) {
        record[10] = 1;
    }
    record[11] = class_word;
    record[13] = 2;
    BUFREC(kPipeSection);
    // The bore words serve one trim record, and clearing them keeps an override from reaching the
    // next. The early return for a kind without a class leaves them as they are.
    walk.boreWords = {};
}

void BASREC(int32_t kind, IsoPoint position1, IsoPoint position2, int32_t bore, int32_t item, int32_t material,
            int32_t a, float r, int32_t c, int32_t m, int32_t key, int32_t word13, int32_t word14) {
    if (trim_run()) {
        // Only components with m equal to 0 get a trim record. The bolt arguments are 0 because
        // TRMREC reads them for class BOLT alone.
        if (m == 0) TRMREC(kind, position1, position2, bore, item, word13, 0, 0.0F);
        return;
    }
    clear_iso_record(kind);
    IsoRecord& record = ISOREC();
    put_position_words(record, 1, position1);
    put_position_words(record, 4, position2);
    record[7] = bore;
    record[8] = item;
    record[9] = material;
    record[10] = component_packed_word(kind, a, r, c, m);
    record[11] = key;
    record[12] = word13;
    record[13] = word14;
    BUFREC(kPipeSection);
}

void GASREC(IsoPoint face1, IsoPoint face2, int32_t bore, int32_t item, float r, int32_t m, int32_t key,
            int32_t word14) {
    if (trim_run()) {
        if (m == 0) TRMREC(110, face1, face2, bore, item, 0, 0, 0.0F);
        return;
    }
    clear_iso_record(110);
    IsoRecord& record = ISOREC();
    put_position_words(record, 1, face1);
    put_position_words(record, 4, face2);
    record[7] = bore;
    record[8] = item;
    const auto tenths = static_cast<int32_t>(static_cast<double>(r) * 10.0);
    // Same digit places as component_packed_word for r and m, but without a, c or an item-code
    // mode.
    record[10] = 10 * (tenths % 1000) + 100000 * m;
    record[11] = key;
    record[13] = word14;
    BUFREC(kPipeSection);
}

void HANREC(IsoPoint position, int32_t bore, int32_t item, int32_t m, std::span<const int32_t, 4> key) {
    if (trim_run()) {
        if (m == 0) TRMREC(150, position, position, bore, item, 0, 0, 0.0F);
        return;
    }
    // SPNCHK on the key decides whether p-point 3 gives the direction; otherwise 0 is passed and a
    // direction comes only from the element's own information point.
    const int32_t information = INFO14(SPNCHK(key) ? 3 : 0, 0);
    clear_iso_record(150);
    IsoRecord& record = ISOREC();
    put_position_words(record, 1, position);
    record[7] = bore;
    record[8] = item;
    record[10] = 100000 * m;
    record[11] = pack_key(key);
    record[13] = information;
    BUFREC(kPipeSection);
}

void WLDREC(IsoPoint position1, IsoPoint position2, int32_t bore, int32_t key, int32_t word14, int32_t word13,
            int32_t a, int32_t b) {
    if (trim_run()) return;
    clear_iso_record(120);
    IsoRecord& record = ISOREC();
    put_position_words(record, 1, position1);
    put_position_words(record, 4, position2);
    record[7] = bore;
    record[10] = 1000000 * a + b;
    record[11] = key;
    record[12] = word13;
    record[13] = word14;
    BUFREC(kPipeSection);
}

// Writes the connection at a pipe end as a record of no length, with both positions equal. The
// argument is also an output: an unset connection comes back to the caller as kNullConnection.
void PSKREC(IsoPoint position, int32_t bore, int32_t& connection_type) {
    if (trim_run()) return;
    if (connection_type == 0 || connection_type == iso_names::kNulConnection) return;
    if (connection_type == iso_names::kUnsetConnection) connection_type = iso_names::kNullConnection;
    // Starting from blanks keeps a name shorter than four characters padded before it is packed
    // into the key.
    std::array<int32_t, 4> name{' ', ' ', ' ', ' '};
    int32_t length = 0;
    HSHTXT(connection_type, name, 4, length);
    const int32_t key = pack_key(name);
    if (connection_type == iso_names::kSlipOnConnection) {
        clear_iso_record(105);
        IsoRecord& record = ISOREC();
        put_position_words(record, 1, position);
        put_position_words(record, 4, position);
        record[7] = bore;
        record[9] = pack_key("    ");
        record[11] = key;
        record[13] = shop_or_field();
        BUFREC(kPipeSection);
        return;
    }
    WLDREC(position, position, bore, key, shop_or_field(), 0, 0, 0);
}

}  // namespace krv
