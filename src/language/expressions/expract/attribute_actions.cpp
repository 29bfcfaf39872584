// The compile actions of attribute operands and of the change tests: the
// attribute the command names, its index given or computed, the element it
// is read of and the frame its values are given in; MODIFIED, CREATED and
// DELETED with their entries.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/dictionary/attribute_operand.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "language/expressions/compile_actions.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/operand_types.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using ActionTrace = RoutineTrace<kDatabaseAccessFlag>;

// Turns attribute operands and change tests into words of the compile buffer and types on the type
// stack, one numbered step per call. The attribute steps share one record in the compile state:
// step 1 fills it, step 2 writes it out, and steps 3 and 4 save it and bring it back around an
// index computed in between. The MODIFIED steps share a counter and the place of its word in the
// buffer. Once a compile status is set, both entry routines return without doing anything.
constexpr int32_t kNoDefinitionKind = 153;
constexpr int32_t kUserAttributeKind = 154;
constexpr int32_t kOperandWarning = 487;
constexpr int32_t kSizeProperty = name_code("SIZE");

bool user_defined(int32_t attribute) { return attribute > kLastPlainNameCode; }

// The number of values of the attribute: a user-defined word has one.
int32_t values_of(int32_t attribute, int32_t kind) {
    int32_t length = 1;
    int32_t status = 0;
    if (user_defined(attribute)) {
        if (kind != attribute_kind::kWord) LXALEN(attribute, length, status);
    } else {
        ATAINT(attribute, kSizeProperty, length, status);
    }
    // A failed lookup counts as one value, so the caller always has a usable number. User-defined
    // words get there without any lookup.
    return status == 0 ? length : 1;
}

void read_operand() {
    AttributeOperandWords& a = compile_state().attribute;
    int32_t status = 0;
    ATCATT(a.attribute, a.kind, a.first, a.last, a.qualifier, status);
    if (status != 0) compile_error(status);
}

void emit_operand() {
    AttributeOperandWords& a = compile_state().attribute;
    // Zero means that no index was given: an attribute of three values becomes 1 to 3, a count of
    // 3. The -1 and -1 left by restore_operand are not zero, so they pass unchanged and give -1 +
    // 1 + 1, a count of 1.
    if (a.first == 0) a.first = 1;
    if (a.last == 0) a.last = values_of(a.attribute, a.kind);
    int32_t type = 0;
    int32_t status = 0;
    // The type is settled before anything is appended, so a kind without a type leaves no words in
    // the buffer.
    EXMAP(user_defined(a.attribute), a.kind, a.last - a.first + 1, type, status);
    if (status != 0) {
        MRSHSH(1, a.attribute);
        return compile_error(user_defined(a.attribute) ? kUserAttributeKind : kNoDefinitionKind);
    }
    // The order is fixed by the readers of the stream: EXUPGR, for one, takes the attribute from
    // the second word after the opcode.
    const std::array<int32_t, 6> words{op::kAttribute, a.kind, a.attribute, a.first, a.last, a.qualifier};
    EXBOST(words, static_cast<int32_t>(words.size()));
    push_operand_type(type);
}

// First and last are not saved, because the computed index takes their place. What goes on here
// must come off in reverse in restore_operand.
void save_operand() {
    const AttributeOperandWords& a = compile_state().attribute;
    const std::array<int32_t, 1> code{a.attribute};
    EXPUIA(code, 1, 0);
    EXPURE(static_cast<float>(a.kind), unit_code::kPlain, 0);
    EXPURE(static_cast<float>(a.qualifier), unit_code::kPlain, 0);
}

void restore_operand() {
    AttributeOperandWords& a = compile_state().attribute;
    float value = 0.0f;
    int32_t unit = 0;
    int32_t status = 0;
    // The qualifier was pushed last and so comes off first, then the kind, then the attribute
    // code.
    EXPORE(value, unit, status);
    a.qualifier = static_cast<int32_t>(value);
    EXPORE(value, unit, status);
    a.kind = static_cast<int32_t>(value);
    std::array<int32_t, 1> code{};
    int32_t count = 0;
    EXPOIA(code, count, status);
    a.attribute = code[0];
    // Marks the index as computed; emit_operand replaces only zeros, so both marks reach the
    // stream.
    a.first = -1;
    a.last = -1;
    // The index expression left its type on top of the stack. It must be real, and it is dropped
    // here because the operand's own type is pushed later by step 2.
    if (operand_type(0) != operand::kReal) return compile_error(kIndexNotReal);
    drop_operands(1);
}

// Of the current element, which must show the attribute (unless the
// debugging flag passes over it).
bool of_current_element() {
    const int32_t attribute = compile_state().attribute.attribute;
    // A non-zero flag settles the test at once, and QINVIS is then not called.
    if (trace_flag<kDebugListingFlag>() == 0 && QINVIS(attribute)) {
        db_clear_error();
        MRSHSH(1, attribute);
        MRSREF(1, current_reference());
        MOLMES(230);
        LABORT();
        return false;
    }
    // Reached only when the attribute may be read; the refusal above appends nothing.
    EXBOS1(op::kCurrentElement);
    return true;
}

}  // namespace

void EXATTR(int32_t& step) {
    const ActionTrace trace("expract/EXATTR");
    if (compile_failed()) return;
    switch (step) {
        case 1: return read_operand();
        case 2: return emit_operand();
        case 3: return save_operand();
        case 4: return restore_operand();
        case 5: return append_identification_list();
        case 6: return EXBOS1(op::kIdentifiedElement);
        case 7:
            // The result is not needed, since no further words depend on it in this step.
            of_current_element();
            return;
        case 8: return EXBOS1(op::kIdentifiedFrame);
        case 9: return EXBOS1(op::kDefaultFrame);
        case 10: return MOLMES(kOperandWarning);
        default: return unknown_compile_step();
    }
}

void EXMODI(int32_t& step) {
    const ActionTrace trace("expract/EXMODI");
    if (compile_failed()) return;
    CompileStateRecord& c = compile_state();
    switch (step) {
        case 1:
            EXBOS1(op::kModified);
            // The count is unknown until the list ends, so the position of its word is noted first
            // and a 0 is appended there to hold the place. Reading next after the append would
            // point one word too far.
            c.modified_count_position = c.next;
            c.modified_entries = 0;
            return EXBOS1(0);
        case 2: {
            ++c.modified_entries;
            // A local record, so that the entries of the list do not overwrite the attribute
            // operand kept in the compile state.
            AttributeOperandWords entry;
            int32_t status = 0;
            ATCATT(entry.attribute, entry.kind, entry.first, entry.last, entry.qualifier, status);
            if (status != 0) return compile_error(status);
            EXBOS1(entry.attribute);
            return EXBOS1(entry.qualifier);
        }
        // An entry that names no attribute still counts and still takes two words, both 0, so
        // entries keep the same width at this point.
        case 13:
            ++c.modified_entries;
            EXBOS1(0);
            return EXBOS1(0);
        // Steps 8 to 12 each append one small code, and the codes do not follow the step order:
        // step 9 gives 3 and step 10 gives 2.
        case 8: return EXBOS1(1);
        case 9: return EXBOS1(3);
        case 10: return EXBOS1(2);
        case 11: return EXBOS1(4);
        case 12: return EXBOS1(0);
        case 3:
            // Only a word already appended may be patched. With the opcode at 7 and three entries,
            // position 8 changes from 0 to 3.
            if (c.modified_count_position >= 1 && c.modified_count_position < c.next) {
                c.buffer[static_cast<std::size_t>(c.modified_count_position)] = c.modified_entries;
            }
            return push_operand_type(operand::kLogical);
        case 4:
            EXBOS1(op::kCreated);
            return push_operand_type(operand::kLogical);
        case 5:
            EXBOS1(op::kDeleted);
            return push_operand_type(operand::kLogical);
        case 6: return EXBOS1(op::kCurrentElement);
        case 7:
            // The opcode has to come before the identification list, since a reader meets it first
            // and takes the block after it.
            EXBOS1(op::kIdentifiedElement);
            return append_identification_list();
        default: return;
    }
}

}  // namespace krv
