// The compile actions of operands: constants, macro variables (their type
// chosen once, at compile time, from the value they hold then), positions,
// element identifiers and p-points.
#include <array>

#include "language/expressions/compile_actions.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/operand_types.h"
#include "language/expressions/text_functions.h"
#include "model/catalogue/ppoint_results.h"
#include "module/idact/identification_list.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using ActionTrace = RoutineTrace<kDatabaseAccessFlag>;

// Appends the words of an operand to the code stream and records its type, so that the operator
// and function actions can check it. A variable takes several steps: EXVAR writes its descriptor
// under a provisional type, notes whether it has an index and brings its name into the compile
// state, and then EXCONS step 5 or a function action settles the real type. Operands that come as
// lists are fetched whole before their opcode is written, so a failed fetch leaves no half
// instruction behind. Once the compilation has failed, the actions do nothing.
constexpr int32_t kPositionKind = 1;
constexpr int32_t kDirectionKind = 2;

// A view into the compile state, not a copy: it changes with the next EXVAR step 5, and is empty
// when that step failed.
std::span<const int32_t> variable_name() {
    const CompileStateRecord& c = compile_state();
    return std::span<const int32_t>(c.variable).first(static_cast<std::size_t>(c.variable_words));
}

// Step 5 of EXCONS: real when the variable's value reads as a number now.
void type_from_value() {
    // EXVAR steps 2 or 3 and step 5 must have run, as they set the index flag and the name used
    // here. An indexed variable is looked up with a fixed 1, since the value of its index is not
    // known while compiling. A variable that is not found counts as text. One holding 12.5 gets
    // the real opcode and keeps it, whatever it holds when the expression is evaluated.
    const CompileStateRecord& c = compile_state();
    std::array<int32_t, 256> text{};
    int32_t length = 0;
    bool found = false;
    if (c.indexed) {
        EXGARR(variable_name(), 1, text, length, found);
    } else {
        EXGVAR(variable_name(), text, length, found);
    }
    float value = 0.0f;
    bool numeric = false;
    if (found) EXNUMB(text, length, value, numeric);
    if (numeric) {
        EXBOS1(c.indexed ? op::kVvalIndexed : op::kVval);
        // Replaces the provisional type that EXVAR step 1 pushed; a push here would leave one
        // operand too many.
        set_top_type(operand::kReal);
    } else {
        EXBOS1(c.indexed ? op::kVtextIndexed : op::kVtext);
        set_top_type(operand::kText);
    }
}

// The descriptor of the variable token just read.
std::span<const int32_t> descriptor(std::array<int32_t, kVariableGroupWords>& words) {
    // The count is held between 0 and the size of the array. The returned span points into the
    // caller's array, which must outlive it.
    const int32_t count = std::min(TKVARI(words), kVariableGroupWords);
    return std::span<const int32_t>(words).first(static_cast<std::size_t>(std::max(count, 0)));
}

// An identification list or p-point list taken whole, or its status.
template <typename Take>
bool take_list(std::array<int32_t, kIdentificationListWords>& list, Take take) {
    int32_t status = 0;
    take(list, status);
    if (status != 0) {
        compile_error(status);
        return false;
    }
    return true;
}

void append_list(const std::array<int32_t, kIdentificationListWords>& list) {
    // The first word of a list is its own length, itself included, so a 4 appends words 0 to 3.
    // The clamp keeps a bad count from reading past the array.
    EXBOST(list, std::clamp(list[0], 0, kIdentificationListWords));
}

// Writes neither an opcode nor a type; the caller has to supply what the list belongs to.
void append_identification() {
    std::array<int32_t, kIdentificationListWords> list{};
    if (take_list(list, [](std::span<int32_t> words, int32_t& status) { IDGTST(words, status); })) append_list(list);
}

// The phrase's kind is the operand type of its value.
void append_ppoint(int32_t opcode) {
    std::array<int32_t, kIdentificationListWords> list{};
    int32_t kind = 0;
    const bool taken = take_list(list, [&kind](std::span<int32_t> words, int32_t& status) {
        PPGTST(words, kind, status);
    });
    if (!taken) return;
    EXBOS1(opcode);
    append_list(list);
    push_operand_type(kind);
}

}  // namespace

void append_identification_list() { append_identification(); }

void EXCONS(int32_t& step) {
    const ActionTrace trace("expract/EXCONS");
    if (compile_failed()) return;
    switch (step) {
        case 1:
        case 2:
            append_logical(step == 1);
            return push_operand_type(operand::kLogical);
        // Only the type is added. The words of a number come from another action, such as EXRPN
        // steps 1 and 2, which push no type.
        case 3: return push_operand_type(operand::kReal);
        case 4:
            append_text_literal();
            return push_operand_type(operand::kText);
        case 5: return type_from_value();
        default: return unknown_compile_step();
    }
}

void EXVAR(int32_t& step) {
    const ActionTrace trace("expract/EXVAR");
    if (compile_failed()) return;
    CompileStateRecord& c = compile_state();
    std::array<int32_t, kVariableGroupWords> words{};
    switch (step) {
        case 1: {
            const std::span<const int32_t> group = descriptor(words);
            EXBOS1(op::kVariable);
            EXBOST(group, static_cast<int32_t>(group.size()));
            // A placeholder, so that the operand has its place on the type stack while an index is
            // compiled above it.
            return push_operand_type(operand::kVariable);
        }
        case 2:
            c.indexed = false;
            return;
        case 3:
            if (operand_type(0) != operand::kReal) return compile_error(kIndexNotReal);
            // Uncovers the variable's own type again, which lay under the index.
            drop_operands(1);
            // Set only after the index is compiled, because a variable inside the index sets this
            // same flag for itself.
            c.indexed = true;
            return;
        case 4: {
            const std::span<const int32_t> group = descriptor(words);
            return EXPUTE(group, static_cast<int32_t>(group.size()), 0);
        }
        case 5: {
            int32_t count = 0;
            int32_t status = 0;
            EXPOTE(c.variable, count, status);
            // Zero words after a failure, so that no name from an earlier variable is used.
            c.variable_words = status == 0 ? count : 0;
            return;
        }
        default: return unknown_compile_step();
    }
}

void EXDOPE(int32_t& step) {
    const ActionTrace trace("expract/EXDOPE");
    if (compile_failed()) return;
    // Step 1 is accepted and has nothing to do; the operand is handled as a whole in step 2.
    if (step == 1) return;
    if (step != 2) return unknown_compile_step();
    std::array<int32_t, kCodeStreamWords> stream{};
    int32_t kind = 0;
    int32_t status = 0;
    DOGTST(stream, kind, status);
    if (status != 0) return compile_error(status);
    // A kind other than 1 or 2 is taken as an orientation. The opcode must be written before the
    // stream that follows it at the end.
    if (kind == kPositionKind) {
        EXBOS1(op::kPosition);
        push_operand_type(operand::kPosition);
    } else if (kind == kDirectionKind) {
        EXBOS1(op::kDirection);
        push_operand_type(operand::kDirection);
    } else {
        EXBOS1(op::kOrientation);
        push_operand_type(operand::kOrientation);
    }
    EXBOST(stream, std::clamp(stream[0], 0, kCodeStreamWords));
}

void EXID(int32_t& step) {
    const ActionTrace trace("expract/EXID");
    if (compile_failed()) return;
    if (step != 1) return unknown_compile_step();
    std::array<int32_t, kIdentificationListWords> list{};
    if (!take_list(list, [](std::span<int32_t> words, int32_t& status) { IDGTST(words, status); })) return;
    EXBOS1(op::kIdentifier);
    append_list(list);
    push_operand_type(operand::kReference);
}

void EXPP(int32_t& step) {
    const ActionTrace trace("expract/EXPP");
    if (compile_failed()) return;
    switch (step) {
        case 1: return append_ppoint(op::kPpoint);
        // The frame steps and the list of step 4 leave the type stack alone; only steps 1 and 5
        // push an operand, with the kind that PPGTST gives.
        case 2: return EXBOS1(op::kDefaultFrame);
        case 3: return EXBOS1(op::kIdentifiedFrame);
        case 4: return append_identification();
        case 5: return append_ppoint(op::kPline);
        default: return unknown_compile_step();
    }
}

}  // namespace krv
