// Back references written at once, or recorded as deferred changes in the
// connection work file when the element's database is not open for writing;
// the records of real changes for the structural connection.
#include <algorithm>
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/element_names.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/modelling/connect/connection_file.h"
#include "model/modelling/structures/structural_references.h"
#include "model/modelling/structures/structure_reads.h"
#include "model/modelling/structures/structure_trace.h"
#include "runtime/messages/message_routines.h"
#include "system/files/binary_files.h"

namespace krv {
namespace {

constexpr int32_t kWritableAttribute = name_code("DBWRIT");
constexpr int32_t kDrawingReference = name_code("DRRF");
// The words that end a record, the second followed by the side's keyword.
constexpr int32_t kRecordEnd = -999;
constexpr int32_t kRecordEndWithSide = -998;
// Names in a record: at most this many characters, one a word.
constexpr int32_t kRecordNameLength = 121;
constexpr int32_t kRecordCodeLength = 5;
constexpr int32_t kNameForm = name_code("NAME");
constexpr int32_t kNameTooLong = 221;  // the name is cut to the room

// The side a deferred change of the forward attribute concerns, as the name
// code of its keyword; 0 for none.
int32_t side_keyword(int32_t side_mode) {
    switch (side_mode) {
        case name_code("JOIS"): return name_code("STAR");
        case name_code("JOIE"): return name_code("END");
        case name_code("TREF"): return name_code("TAIL");
        default: return 0;
    }
}

// The connection work file's token, 0 while it is not open.
int32_t record_token() { return connection_file().token; }

void write_reference(std::span<const int32_t, 2> reference, bool negated, int32_t token) {
    BWINT(reference[0], token);
    BWINT(negated ? -reference[1] : reference[1], token);
}

// The element's name as a length word and its characters (the length 0
// when the reference names no element).
void write_name(std::span<const int32_t, 2> reference, int32_t token) {
    std::array<int32_t, kRecordNameLength> text{};
    int32_t length = 0;
    int32_t status = 0;
    ELNAME(reference, 0, kNameForm, text, length, status);
    db_clear_error();
    if ((status != 0 && status != kNameTooLong) || is_null_reference(reference)) length = 0;
    length = std::clamp(length, 0, kRecordNameLength);
    BWINT(length, token);
    BWIA(text, length, token);
}

// A name code as five characters, blank-padded.
void write_code(int32_t code, int32_t token) {
    std::array<int32_t, kPlainNameLength> text{};
    text.fill(' ');
    int32_t length = 0;
    HSHTXT(code, text, kPlainNameLength, length);
    BWIA(text, kRecordCodeLength, token);
}

// The words every record begins with: the element and the value, each with
// its name, and the attribute.
void write_record_head(std::span<const int32_t, 2> element, bool negated, std::span<const int32_t, 2> value,
                       int32_t attribute, int32_t token) {
    write_reference(element, negated, token);
    write_name(element, token);
    write_reference(value, false, token);
    write_name(value, token);
    write_code(attribute, token);
}

}  // namespace

void SETMAC(int32_t back, StructureRef value, StructureRef element, int32_t& type, int32_t side_mode, bool warn,
            bool& ok) {
    const structures::Trace trace("structures/SETMAC");
    ElementRef present{};
    DGETF(back, present);
    if (db_last_error() != 0) {
        db_clear_error();
    } else if (structures::same_reference(present, value)) {
        return;
    }
    int32_t writable = 0;
    int32_t status = 0;
    GATLG1(element, type, kWritableAttribute, writable, status);
    if (status == 0 && (writable & 1) != 0) {
        type = current_element_type();
        BPUTX(back, value, element, type, ok);
        return;
    }
    if (warn) MSSAGE(7, back == kDrawingReference ? 44 : 31, true);
    ok = record_reference_change(element, value, back, side_mode);
}

bool record_reference_change(StructureRef element, StructureRef value, int32_t attribute, int32_t side_mode) {
    const structures::Trace trace("structures/record_reference_change");
    // Without the work file the change would be lost: it is not reported as
    // made.
    const int32_t token = record_token();
    if (token == 0) return false;
    write_record_head(element, false, value, attribute, token);
    const int32_t keyword = side_keyword(side_mode);
    if (keyword == 0) {
        BWINT(kRecordEnd, token);
        return true;
    }
    BWINT(kRecordEndWithSide, token);
    write_code(keyword, token);
    return true;
}

void MPUTR(StructureRef element, StructureRef value, int32_t attribute, float real) {
    const structures::Trace trace("structures/MPUTR");
    const int32_t token = record_token();
    if (token == 0) return;
    write_record_head(element, true, value, attribute, token);
    BWREAL(real, token);
    BWINT(kRecordEnd, token);
}

void MPUTRA(StructureRef element, StructureRef value, int32_t attribute, std::span<const float> reals,
            int32_t count) {
    const structures::Trace trace("structures/MPUTRA");
    const int32_t token = record_token();
    if (token == 0) return;
    const auto n = static_cast<int32_t>(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), 0,
                                                                reals.size()));
    write_record_head(element, true, value, attribute, token);
    BWINT(n, token);
    BWRA(reals, n, token);
    BWINT(kRecordEnd, token);
}

void record_member_creation(StructureRef owner, StructureRef section, int32_t type,
                            std::span<const float, 3> direction, int32_t side) {
    const structures::Trace trace("structures/record_member_creation");
    const int32_t token = record_token();
    if (token == 0) return;
    write_reference(owner, true, token);
    write_name(owner, token);
    write_reference(section, false, token);
    write_name(section, token);
    write_code(type, token);
    BWRA(direction, 3, token);
    write_code(side, token);
}

}  // namespace krv
