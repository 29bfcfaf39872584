// COMP and ARRAY of positions and directions, the stack operations, and the
// tests BADREF, UNSET and VALID that look at a value's status rather than
// its value.
#include <array>

#include "language/expressions/element_operands.h"
#include "language/expressions/exprlib/operand_pops.h"
#include "language/expressions/exprlib/operator_families.h"
#include "language/expressions/opcodes.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Pops operands from the evaluation stacks and pushes a component, a coordinate array, rearranged
// reals or the outcome of a test on a status. The three run functions are the entry points, each
// choosing by opcode. The stack operations move value, unit and status together, so a failed or
// unset real keeps its state. The tests turn many statuses into an ordinary true or false, which
// lets an expression go on after a value that could not be obtained.
constexpr int32_t kTooFewToRotate = 453;
constexpr int32_t kNotAnswered = 201;

// The position is on top of the stack with the direction beneath it. The answer is their dot
// product: position (10, 20, 30) along direction (0, 0, 1) gives 30, in the current length unit.
void component() {
    const PositionOperand position = pop_position();
    const PositionOperand direction = pop_position();
    if (position.status != 0 || direction.status != 0) {
        return EXPURE(0.0f, unit_code::kPlain, EXDEF(position.status, direction.status));
    }
    float dot = 0.0f;
    for (std::size_t i = 0; i < 3; ++i) dot += position.values[i] * direction.values[i];
    EXPURE(dot, current_length_unit(), 0);
}

void array_of(int32_t opcode) {
    const PositionOperand p = pop_position();
    if (p.status != 0) return EXPURA({}, 0, 0, p.status);
    // Positions get the length unit, while the values of a direction are plain numbers.
    EXPURA(p.values, 3, opcode == op::kArrayOfPosition ? current_length_unit() : unit_code::kPlain, 0);
}

// The status of a popped value of the kind the test names; the flags say
// whether it counts as empty.
struct Tested {
    int32_t status = 0;
    bool empty = false;
};

// The kind is the opcode's distance from the first opcode of its test, so these cases must follow
// the opcode order. Each case pops exactly one value from the stack of its own type; a wrong kind
// would unbalance two stacks.
Tested pop_tested(int32_t kind) {
    Tested t;
    switch (kind) {
        case 0: t.status = pop_real().status; break;
        case 1: {
            std::array<int32_t, kTextPoolWords> text{};
            int32_t length = 0;
            EXPOTE(text, length, t.status);
            t.empty = t.status == 0 && length == 0;
            break;
        }
        case 2: t.status = pop_logical().status; break;
        case 3: {
            std::array<int32_t, 2> reference{};
            int32_t type = 0;
            EXPOFE(reference, type, t.status);
            // A reference of two zero words counts as empty although its status is 0, as does a
            // text of length 0 above.
            t.empty = t.status == 0 && reference[0] == 0 && reference[1] == 0;
            break;
        }
        case 4:
        case 5:
        case 6: t.status = pop_position().status; break;
        case 7: {
            std::array<float, kRealArrayPool> reals{};
            int32_t count = 0;
            int32_t unit = 0;
            EXPORA(reals, count, unit, t.status);
            break;
        }
        case 8: {
            std::array<int32_t, kLogicalArrayPool> logicals{};
            int32_t count = 0;
            EXPOLA(logicals, count, t.status);
            break;
        }
        default: {
            // A list of references: its scratch element goes with it.
            const bool list = reference_list_on_top();
            std::array<int32_t, kIntegerArrayPool> pair{};
            int32_t count = 0;
            EXPOIA(pair, count, t.status);
            // The list question was asked before the pop, while the pair was still on top. Once
            // popped, nothing else here holds the scratch element, so it is deleted now, provided
            // it still exists.
            if (list && count > 0 && pair[0] != 0 && HQEXST(pair[0])) HDLTEL(pair[0]);
            break;
        }
    }
    return t;
}

void bad_reference() {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    int32_t status = 0;
    EXPOFE(reference, type, status);
    // A reference obtained without trouble is judged by EXBADF. Status 201 is passed on with false
    // rather than answered, and any other failure makes the reference bad, with status 0.
    if (status == 0) return push_logical(EXBADF(reference), 0);
    if (status == kNotAnswered) return push_logical(false, kNotAnswered);
    push_logical(true, 0);
}

}  // namespace

void run_position_operation(int32_t opcode) {
    if (opcode == op::kComp) return component();
    array_of(opcode);
}

void run_stack_operation(int32_t opcode) {
    if (opcode == op::kDuplicate) {
        const RealOperand r = pop_real();
        // A pop that fails records an error and yields no usable operand, so nothing is pushed
        // back.
        if (evaluation_stacks().error != 0) return;
        EXPURE(r.value, r.unit, r.status);
        return EXPURE(r.value, r.unit, r.status);
    }
    if (opcode == op::kSwap) {
        const RealOperand a = pop_real();
        const RealOperand b = pop_real();
        if (evaluation_stacks().error != 0) return;
        // Here a was on top; pushing it first leaves b on top.
        EXPURE(a.value, a.unit, a.status);
        return EXPURE(b.value, b.unit, b.status);
    }
    EvaluationStacksRecord& s = evaluation_stacks();
    // The depth is checked before any pop, so a stack with fewer than three reals is left as it
    // was.
    if (s.reals.count < 3) {
        if (s.error == 0) s.error = kTooFewToRotate;
        return;
    }
    const RealOperand a = pop_real();
    const RealOperand b = pop_real();
    const RealOperand c = pop_real();
    // The third value comes to the top and the other two keep their order: 1 2 3, with 3 on top,
    // becomes 2 3 1.
    EXPURE(b.value, b.unit, b.status);
    EXPURE(a.value, a.unit, a.status);
    EXPURE(c.value, c.unit, c.status);
}

void run_validity_test(int32_t opcode) {
    if (opcode == op::kBadref) return bad_reference();
    // This relies on the opcodes of UNSET lying below those of VALID, with the kinds in the same
    // order in both.
    const bool valid_test = opcode >= op::kValidReal;
    const Tested t = pop_tested(opcode - (valid_test ? op::kValidReal : op::kUnsetReal));
    // VALID looks at the status alone, so an empty text with status 0 is judged by that 0. Its own
    // answer carries status 0 whatever was popped.
    if (valid_test) return push_logical(valid_status(t.status), 0);
    // UNSET is true for an unset status or an empty value. Any other status, such as a failed
    // calculation, is handed on with false instead of being hidden.
    if (t.status == kValueUnset || t.empty) return push_logical(true, 0);
    push_logical(false, t.status);
}

}  // namespace krv
