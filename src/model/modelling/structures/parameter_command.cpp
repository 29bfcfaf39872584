// The parameter command: the parameter array of the current element edited
// position by position from expressions and from attributes of other
// elements.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "language/expressions/compile_state.h"
#include "model/catalogue/unit_settings.h"
#include "model/modelling/structures/section_insertion.h"
#include "model/modelling/structures/structure_trace.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace parameter_command {

namespace {

// Edits a copy of the current element's parameter array, held in one static record, and stores the
// copy at the end. SDESP hands a step number to parameter_command_run: step 1 loads the record,
// step 2 sets the position, steps 3 and 6 write values there and move it on, and step 7 or 9
// stores the result. Steps 4 and 5 choose the attribute and the element that step 6 reads through
// SDPATT. The record outlives each call, so step 1 must come first to clear what an earlier
// command left.
constexpr int32_t kParameters = name_code("DESP");
constexpr int32_t kParameterSizeProperty = name_code("SIZE");
constexpr int32_t kParameterKindProperty = name_code("ITYP");
constexpr int32_t kFeetAndInches = name_code("FINC");
constexpr int32_t kMost = 100;
// Millimetres in an inch.
constexpr float kInch = 25.4F;

struct ParameterRecord {
    ElementRef element{};
    int32_t type = 0;
    std::array<float, kMost> values{};
    // Counted from 1, the next entry to be written; it reaches kMost + 1 when the array is full.
    int32_t position = 1;
    int32_t count = 0;
    // The stored length as it was when the position was set, which keeps step 7 from shortening
    // the array.
    int32_t previous = 0;
    bool inches = false;
    int32_t attribute = 0;
};

ParameterRecord& parameter_command_record() {
    static ParameterRecord state;
    return state;
}

void kernel_failure() {
    // The error number is read before the clear, which would lose it.
    const int32_t error = db_last_error();
    db_clear_error();
    ERROR(6, error, true);
}

// Back at the element the command edits.
void restore() { go_to_reference(parameter_command_record().element); }

void abandon() {
    restore();
    LABORT();
}

void parameter_command_start() {
    ParameterRecord& state = parameter_command_record();
    // The reset zeroes the values, so entries skipped between the old end and a later position are
    // stored as zeros.
    state = ParameterRecord{};
    state.element = current_reference();
    state.type = current_element_type();
    int32_t count = kMost;
    DGETRA(kParameters, state.values, count);
    // Error 18 is taken to mean that the element holds no parameters yet, and the edit starts from
    // an empty array.
    if (db_last_error() == 18) {
        db_clear_error();
        count = 0;
    }
    if (db_last_error() != 0) {
        kernel_failure();
        return LABORT();
    }
    state.count = std::clamp(count, 0, kMost);
}

void from_expression() {
    ParameterRecord& state = parameter_command_record();
    if (state.position > kMost) return ERROR(16, 18, true);
    float value = 0.0F;
    int32_t dimension = 0;
    int32_t status = 0;
    EXGERE(value, dimension, status);
    if (status != 0) {
        MOLMES(status);
        return abandon();
    }
    const int32_t unit = QDISUN();
    // The factor applies only when step 8 has been run and the unit in force is one of the two
    // inch units; otherwise the value is stored as evaluated.
    if (state.inches && (unit == kInchUnit || unit == kFeetAndInches)) value *= kInch;
    state.values[static_cast<std::size_t>(state.position - 1)] = value;
    ++state.position;
}

void from_attribute() {
    ParameterRecord& state = parameter_command_record();
    // A position beyond the array takes nothing: the copy would parameter_command_run before
    // its own parameter_command_start.
    if (state.position > kMost) return ERROR(16, 18, true);
    std::array<float, kMost> read{};
    int32_t n = 0;
    SDPATT(state.attribute, read, n);
    // From position 98 with five values read, last would be 102; it is cut to 100, the first three
    // values go in, and position becomes 101, so the next write is refused.
    int32_t last = state.position + n - 1;
    if (last > kMost) {
        last = kMost;
        ERROR(16, 18, true);
    }
    for (int32_t i = state.position; i <= last; ++i) {
        state.values[static_cast<std::size_t>(i - 1)] = read[static_cast<std::size_t>(i - state.position)];
    }
    state.position = last + 1;
}

void identify_source() {
    ElementRef element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) {
        MOLMES(status);
        return abandon();
    }
    // The source stays current on success, because SDPATT reads from the current element; put goes
    // back to the edited element later.
    if (!go_to_reference(element)) {
        kernel_failure();
        return abandon();
    }
}

void put(int32_t count) {
    ParameterRecord& state = parameter_command_record();
    // An earlier step may have left a source element current, so the edited one is made current
    // before the write.
    restore();
    bool ok = false;
    BPUTRA(kParameters, state.values, count, state.element, state.type, ok);
    if (!ok && db_last_error() != 0) kernel_failure();
}

void parameter_command_run(int32_t step) {
    ParameterRecord& state = parameter_command_record();
    switch (step) {
        case 1: return parameter_command_start();
        case 2:
            state.position = TKVALI();
            if (state.position < 1) {
                ERROR(41, 61, true);
                return abandon();
            }
            state.previous = state.count;
            return;
        case 3: return from_expression();
        case 4: state.attribute = TKWRD6(); return;
        case 5: return identify_source();
        case 6: return from_attribute();
        case 8: state.inches = true; return;
        // With 10 values stored and two written from position 4, position is 6 and max(5, 10)
        // keeps all 10. With 3 stored and one written at position 6, the array grows to 6.
        case 7: return put(std::max(state.position - 1, state.previous));
        case 9: return put(0);
        default:
            MOLMES(16);
            return abandon();
    }
}

// SDPATT reads these kinds through DGETIA and those of real_kind through DGETRA. The two sets do
// not overlap, and a kind in neither is not read at all.
bool integer_kind(int32_t kind) { return kind == 1 || kind == 2 || kind == 9 || kind == 15 || kind == 19; }

bool real_kind(int32_t kind) {
    return kind == 3 || kind == 4 || kind == 13 || kind == 14 || kind == 16 || kind == 17 || kind == 18;
}

}  // namespace
}  // namespace parameter_command

void SDESP(int32_t& step) {
    const structures::Trace trace("structures/SDESP");
    parameter_command::parameter_command_run(step);
}

// Reads an attribute of the current element as reals, with count telling how many were filled. The
// span must hold at least one value, because the last branch writes values[0] without checking.
void SDPATT(int32_t attribute, std::span<float> values, int32_t& count) {
    namespace pc = parameter_command;
    int32_t size = 0;
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, pc::kParameterSizeProperty, size, status);
    // The kind is asked for only if the size was found, so status keeps the first failure.
    if (status == 0) ATAINT(attribute, pc::kParameterKindProperty, kind, status);
    // Positions and directions are three reals whatever size they give.
    if (kind == 13 || kind == 14) size = std::max(size, 3);
    // A negative size becomes 0 and a large one is cut to the caller's span, so neither read is
    // given more room than there is.
    const int32_t room = std::min<int32_t>(std::max(size, 0), static_cast<int32_t>(values.size()));
    count = 0;
    if (status == 0 && room > 0 && pc::integer_kind(kind)) {
        // Integers need a buffer of their own before conversion to float, which is exact only up
        // to 16777216 in magnitude.
        std::vector<int32_t> read(static_cast<std::size_t>(room));
        int32_t n = room;
        DGETIA(attribute, read, n);
        if (db_last_error() == 0) {
            count = std::clamp(n, 0, room);
            for (int32_t i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = static_cast<float>(read[static_cast<std::size_t>(i)]);
            return;
        }
    } else if (status == 0 && room > 0 && pc::real_kind(kind)) {
        int32_t n = room;
        DGETRA(attribute, values.first(static_cast<std::size_t>(room)), n);
        if (db_last_error() == 0) {
            count = std::clamp(n, 0, room);
            return;
        }
    }
    // A plain number given where an attribute name was allowed is that number.
    db_clear_error();
    values[0] = static_cast<float>(attribute);
    count = 1;
}

}  // namespace krv
