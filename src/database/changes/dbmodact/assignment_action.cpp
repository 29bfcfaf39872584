/*
 * Carries out a command that gives one attribute of the current element new values, one numbered
 * step per call. The steps share a single static record: the start step looks up the attribute and
 * may load the values it already holds, the value steps put new ones at the next free place, and
 * the write step hands the result to the put that suits its kind. An index step moves the next
 * place, and the remove step does its own writing. The start step must come first, because the
 * others depend on the kind, size and limit it sets. A refused step abandons the command and
 * returns.
 */
#include "database/changes/dbmodact/assignment_action.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/dbmodact/lock_action.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_operand.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/position_actions.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The order matters: reals_kind treats kDirection and the kinds above it as held in reals, so a
// new kind numbered above 7 would be taken for one too.
enum Kind : int32_t {
    kInteger = 1,
    kReal = 2,
    kLogical = 3,
    kText = 4,
    kReference = 5,
    kWord = 6,
    kDirection = 7,
    kPosition = 8,
    kOrientation = 9,
};

constexpr int32_t kSizeProperty = name_code("SIZE");
constexpr int32_t kUnitProperty = name_code("UNIT");
constexpr int32_t kPlainNumber = name_code("NONE");
constexpr int32_t kOwnerAttribute = name_code("OWNER");
// Pins the packing of name_code at compile time: if it changed, these names would no longer match
// the codes that the dictionary calls are given.
static_assert(kSizeProperty == 649072 && kPlainNumber == 640481);

constexpr int32_t kTooManyValues = 9;
constexpr int32_t kWrongKind = 10;
constexpr int32_t kCannotRemove = 11;
constexpr int32_t kIndexBeyondValues = 17;
constexpr int32_t kNoValueGiven = 47;
constexpr int32_t kUnknownStep = 160;
constexpr int32_t kIntegerTooLarge = 308;
constexpr int32_t kIndexOutOfRange = 468;
constexpr int32_t kChangesModule = 41;
constexpr int32_t kNotCarried = 232;
constexpr int32_t kOverrideModule = 43;
constexpr int32_t kOverrideRefused = 418;
constexpr int32_t kNoValueHeld = 18;

constexpr float kIntegerBound = 1.0e8f;
constexpr float kHighestIndex = 32000.0f;

// A user-defined attribute of word kind is kept as counted text in integers, not as a packed code
// in words, so reading, taking and writing a word each test this first.
bool user_defined(const AssignmentRecord& r) { return r.attribute > kLastPlainNameCode; }
bool reals_kind(int32_t kind) { return kind == kReal || kind >= kDirection; }

void abandon() { LABORT(); }

// Callers return straight after this; nothing here counts on LABORT leaving the routine by itself.
void abandon_with(int32_t message) {
    MOLMES(message);
    abandon();
}

void abandon_naming(int32_t message) {
    // The attribute goes into message slot 1 before the message is printed, so that the text can
    // name it.
    MRSHSH(1, assignment_command().attribute);
    abandon_with(message);
}

// The attribute's present values, so that an index or a shorter list
// replaces only the values it names.
void read_present_values(AssignmentRecord& r) {
    r.count = r.limit;
    switch (r.kind) {
        case kInteger:
            // Passes kRoom words, not the whole array: integers has one more word, needed for the
            // length of a text.
            DGETIA(r.attribute, std::span<int32_t>(r.integers).first(AssignmentRecord::kRoom), r.count);
            break;
        case kLogical: DGETLA(r.attribute, r.logicals, r.count); break;
        case kReference: DGETFA(r.attribute, r.references, r.count); break;
        case kWord: DGETIA(r.attribute, r.words, r.count); break;
        default: DGETRA(r.attribute, r.reals, r.count); break;
    }
    // A failed read counts as no values held. The command can then still fill from index 1, while
    // prepare_fill refuses a start at index 2 or above.
    if (db_last_error() != 0) {
        r.count = 0;
        db_clear_error();
    }
    // Keeps the count within the room, since later steps use it as the bound for filled and as the
    // number of values to write.
    r.count = std::clamp(r.count, 0, r.limit);
}

// The fill for the index range: false, the command abandoned, when the
// first index lies beyond the values held.
bool prepare_fill(AssignmentRecord& r) {
    r.count = 0;
    r.filled = 0;
    if (r.kind == kText) return true;
    // The syntax gives the whole range when no index is named, so an array
    // is read whenever it has more than one value: values not named keep
    // theirs.
    const bool part = r.size > 1 || r.first > 1;
    // A user-defined word is replaced whole as text, so there are no separate values to keep.
    if (!part || (user_defined(r) && r.kind == kWord)) return true;
    read_present_values(r);
    // filled is the zero-based place of the next value. With first at 3 and four values held it
    // becomes 2, and the next value replaces the third. With two held, the value is appended. With
    // one held, 2 > 1 would leave a gap, and the command is abandoned.
    r.filled = r.first - 1;
    if (r.filled > r.count) {
        abandon_naming(kIndexBeyondValues);
        return false;
    }
    return true;
}

void start_assignment() {
    AssignmentRecord& r = assignment_command();
    // The record is static and outlives the command, so everything is reset here, including
    // locked_alone, which would otherwise make the next write do nothing.
    r = AssignmentRecord{};
    r.element = current_reference();
    r.element_type = current_element_type();
    int32_t status = 0;
    ATCATT(r.attribute, r.kind, r.first, r.last, r.qualifier, status);
    if (status != 0) return abandon_with(status);
    ATAHAS(r.attribute, kUnitProperty, r.unit_kind, status);
    // An attribute without a unit is not an error: its numbers are evaluated as plain ones.
    if (status != 0 || r.unit_kind == 0) r.unit_kind = kPlainNumber;
    ATAINT(r.attribute, kSizeProperty, r.size, status);
    if (status != 0) return abandon_with(status);
    // The arrays hold kRoom values, so an attribute of size 600 is limited to 500 here.
    r.limit = std::clamp(r.size, 0, AssignmentRecord::kRoom);
    // A code shown and set by its name takes a name of any length the
    // command holds; its plug refuses a name it does not know.
    if (r.kind == kText && settable_pseudo_text(r.attribute)) r.limit = AssignmentRecord::kRoom;
    prepare_fill(r);
}

// Value steps take the next place, which must be within the attribute.
bool room_for_value() {
    const AssignmentRecord& r = assignment_command();
    // With a limit of 3, places 0 to 2 are accepted and a fourth value, arriving with filled at 3,
    // abandons the command.
    if (r.filled < r.limit) return true;
    abandon_naming(kTooManyValues);
    return false;
}

// Hands the test result back, so that a caller can report the mismatch and return in one line.
bool kind_fits(bool fits) {
    if (!fits) abandon_naming(kWrongKind);
    return fits;
}

// Takes one number per call, for directions, positions and orientations too, whose numbers may
// arrive one by one.
void take_number() {
    AssignmentRecord& r = assignment_command();
    if (!room_for_value()) return;
    if (!kind_fits(r.kind == kInteger || reals_kind(r.kind))) return;
    float value = 0.0f;
    const auto at = static_cast<std::size_t>(r.filled);
    if (r.kind == kInteger) {
        // Integers are evaluated without a unit, while the real kinds below use the attribute's
        // own unit kind.
        if (!EXGERU(kPlainNumber, value)) return;
        // Written as a negated comparison so that a NaN is refused as well. The bound also keeps
        // the rounded result well inside int32_t.
        if (!(std::fabs(value) < kIntegerBound)) return abandon_with(kIntegerTooLarge);
        r.integers[at] = static_cast<int32_t>(std::lround(value));
    } else {
        if (!EXGERU(r.unit_kind, value)) return;
        r.reals[at] = value;
    }
    ++r.filled;
}

void take_text() {
    AssignmentRecord& r = assignment_command();
    if (!kind_fits(r.kind == kText)) return;
    // Any text the expression can give fits here; the attribute's room is
    // checked before anything is kept.
    std::vector<int32_t> text(static_cast<std::size_t>(kTextPoolWords));
    int32_t length = 0;
    if (!EXGETX(text, length)) return;
    if (length > r.limit) return abandon_naming(kTooManyValues);
    // The length comes first and the characters follow, so a three-letter text fills words 0 to 3.
    // The limit is at most 500, which the 501 words of integers can hold.
    r.integers[0] = length;
    std::copy_n(text.begin(), length, r.integers.begin() + 1);
    // For a text, filled counts characters, not values; write_values passes it on as the length.
    r.filled = length;
}

void take_element() {
    AssignmentRecord& r = assignment_command();
    if (!room_for_value()) return;
    if (!kind_fits(r.kind == kReference)) return;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) return abandon_with(status);
    // A reference takes two words, so the third element, with filled at 2, goes to words 4 and 5.
    const auto at = static_cast<std::size_t>(2 * r.filled);
    r.references[at] = element[0];
    r.references[at + 1] = element[1];
    ++r.filled;
}

void take_logical() {
    AssignmentRecord& r = assignment_command();
    if (!room_for_value()) return;
    if (!kind_fits(r.kind == kLogical)) return;
    int32_t logical = 0;
    if (!EXGELG(logical)) return;
    r.logicals[static_cast<std::size_t>(r.filled)] = logical;
    ++r.filled;
}

void take_word() {
    AssignmentRecord& r = assignment_command();
    if (!room_for_value()) return;
    if (!kind_fits(r.kind == kWord || r.kind == kText)) return;
    std::array<int32_t, AssignmentRecord::kRoom> letters{};
    const int32_t length = std::clamp(TKWRDA(letters), 0, static_cast<int32_t>(letters.size()));
    // Copied before the conversion to capitals below, so a user-defined attribute keeps the
    // letters as they were typed.
    if (user_defined(r)) {
        if (length > r.limit) return abandon_naming(kTooManyValues);
        r.integers[0] = length;
        std::copy_n(letters.begin(), length, r.integers.begin() + 1);
        r.filled = length;
        return;
    }
    for (int32_t& c : letters)
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    int32_t code = 0;
    // At most four letters go into the code, so longer words that share their first four give the
    // same one.
    HSHPK4(letters, std::min(length, 4), code);
    r.words[static_cast<std::size_t>(r.filled)] = code;
    ++r.filled;
}

void take_position() {
    AssignmentRecord& r = assignment_command();
    if (!kind_fits(reals_kind(r.kind) && r.kind != kReal)) return;
    std::array<int32_t, 2> owner{};
    int32_t owner_type = 0;
    CGETF(kOwnerAttribute, owner, owner_type);
    // A failed owner read does not stop the step; the error is cleared so that it is not mistaken
    // for one from a later call.
    db_clear_error();
    int32_t kind = 0;
    std::array<float, 3> values{};
    std::array<int32_t, 3> axis_flags{};
    int32_t status = 0;
    DOGTEV(owner, owner_type, kind, values, axis_flags, status);
    if (status != 0) return abandon_with(status);
    // The expression may give any of the three results, so its kind is compared with the
    // attribute's: a direction given for a position is refused.
    const int32_t wanted = r.kind == kPosition    ? kPositionResult
                           : r.kind == kDirection ? kDirectionResult
                                                  : kOrientationResult;
    if (!kind_fits(kind == wanted)) return;
    // The three values replace the first three places together, whatever was collected before,
    // hence no call of room_for_value.
    std::copy(values.begin(), values.end(), r.reals.begin());
    r.filled = 3;
}

// An index among the values: the values collected before it stay, and the
// values held are read only when none were read or collected yet.
void take_index() {
    AssignmentRecord& r = assignment_command();
    float index = 0.0f;
    if (!EXGERU(kPlainNumber, index)) return;
    if (!(index > 0.0f && index <= kHighestIndex)) return abandon_with(kIndexOutOfRange);
    r.first = static_cast<int32_t>(std::lround(index));
    if (r.count == 0 && r.filled == 0) {
        prepare_fill(r);
        return;
    }
    // Remembers how many places are in use before filled moves back. After three values with none
    // held, index 2 gives a count of 3 and filled 1: the next value replaces the second and the
    // third is still written.
    r.count = std::max(r.count, r.filled);
    r.filled = r.first - 1;
    if (r.filled > r.count) abandon_naming(kIndexBeyondValues);
}

void take_no_value() {
    AssignmentRecord& r = assignment_command();
    if (r.attribute == kLockAttributeCode && r.size == 1) {
        // LOCK alone is the command that locks the current element, as a
        // data listing writes it.
        r.locked_alone = true;
        int32_t lock = 1;
        return SETLO(lock);
    }
    if (r.size == 1 && r.kind == kReference) {
        // The null reference counts as one given value, so the write step puts it like any other.
        r.filled = 1;
        r.references[0] = 0;
        r.references[1] = 0;
        return;
    }
    r.filled = 0;
    r.references[0] = 0;
    r.references[1] = 0;
    r.integers[0] = 0;
    if (r.size == 1) abandon_naming(kNoValueGiven);
}

void take_null_word() {
    AssignmentRecord& r = assignment_command();
    r.filled = 1;
    r.words[0] = 0;
}

void take_null_reference() {
    AssignmentRecord& r = assignment_command();
    r.filled = 1;
    r.references[0] = 0;
    r.references[1] = 0;
}

void write_values() {
    AssignmentRecord& r = assignment_command();
    if (r.locked_alone) return;
    // Held values past the last one given are written back. With five held and two given from
    // index 1, five are written, the first two of them new.
    r.count = std::max(r.count, r.filled);
    const int32_t n = r.count;
    const int32_t a = r.attribute;
    const int32_t t = r.element_type;
    const std::span<const int32_t, 2> e(r.element);
    const bool single = r.size == 1;
    bool ok = false;
    switch (r.kind) {
        case kInteger:
            if (single) {
                BPUTI(a, r.integers[0], e, t, ok);
            } else {
                BPUTIA(a, std::span<const int32_t>(r.integers).first(AssignmentRecord::kRoom), n, e, t, ok);
            }
            break;
        case kLogical:
            if (single) {
                BPUTL(a, r.logicals[0], e, t, ok);
            } else {
                BPUTLA(a, r.logicals, n, e, t, ok);
            }
            break;
        // integers starts with the length, and n is that same number of characters.
        case kText: BPUTTX(a, r.integers, n, e, t, ok); break;
        case kReference:
            if (single) {
                BPUTF(a, std::span<const int32_t, 2>(r.references.data(), 2), e, t, ok);
            } else {
                BPUTFA(a, r.references, n, e, t, ok);
            }
            break;
        case kWord:
            if (user_defined(r)) {
                BPUTTX(a, r.integers, n, e, t, ok);
            } else if (single) {
                BPUTW(a, r.words[0], e, t, ok);
            } else {
                BPUTWA(a, r.words, n, e, t, ok);
            }
            break;
        default:
            if (single) {
                BPUTR(a, r.reals[0], e, t, ok);
            } else {
                BPUTRA(a, r.reals, n, e, t, ok);
            }
            break;
    }
    if (!ok) abandon();
}

void remove_user_defined() {
    AssignmentRecord& r = assignment_command();
    if (!BTSELE(r.attribute, true)) return abandon();
    DRMUDA(r.attribute);
    const int32_t error = db_last_error();
    // Having no value to remove is accepted if the element's type carries the attribute; otherwise
    // the command is abandoned with a message naming it.
    if (error == kNoValueHeld) {
        db_clear_error();
        bool carried = false;
        LXTEST(r.element_type, r.attribute, carried);
        if (carried) return;
        MRSHSH(1, r.attribute);
        ERROR(kChangesModule, kNotCarried, true);
        return abandon();
    }
    if (error != 0) {
        BPUERR(r.attribute);
        db_clear_error();
        return abandon();
    }
    const std::span<const int32_t, 2> e(r.element);
    // Reached only after DRMUDA ended without an error; the returns above keep these calls from
    // running when nothing was removed.
    SCPUT(e, r.element_type, r.attribute);
    int32_t status = 0;
    SARDEP(e, r.element_type, r.attribute, status);
    bool consistent = true;
    SARVER(e, r.element_type, r.attribute, true, consistent, status);
}

void remove_value() {
    AssignmentRecord& r = assignment_command();
    if (user_defined(r)) return remove_user_defined();
    // Other single values have no null form to write. A single reference or word can be set to
    // zero, and an array can be written with no values.
    if (r.size == 1 && r.kind != kReference && r.kind != kWord) return abandon_naming(kCannotRemove);
    // The start step may have loaded the held values, and write_values takes the larger of count
    // and filled, so without this reset it would write them back.
    r.count = 0;
    r.filled = 0;
    r.references[0] = 0;
    r.references[1] = 0;
    r.words[0] = 0;
    r.integers[0] = 0;
    write_values();
}

// Abandoning the command ends the override too (LABORT).
void open_for_writing() {
    if (SWOVWR()) return;
    ERROR(kOverrideModule, kOverrideRefused, true);
    abandon();
}

}  // namespace

// One record serves the whole program, so the steps of two commands must not be interleaved.
AssignmentRecord& assignment_command() {
    static AssignmentRecord record;
    return record;
}

void SETADJ(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/SETADJ");
    switch (step) {
        case 1: return start_assignment();
        case 2: return take_number();
        case 3: return take_text();
        case 4: return take_element();
        case 5: return take_logical();
        case 6: return take_word();
        case 7: return take_position();
        case 8: return remove_value();
        case 9: return write_values();
        case 10: return take_index();
        case 11: return take_no_value();
        case 12: return take_null_word();
        case 13: return take_null_reference();
        case 14: return open_for_writing();
        case 15: return SWOVRD();
        default: return abandon_with(kUnknownStep);
    }
}

}  // namespace krv
