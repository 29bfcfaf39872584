// The compile actions of the connectives, comparisons and arithmetic: each
// checks the operand types on the type stack, appends the opcode for them
// and leaves the result type; a wrong type is the compile error the action
// names and appends nothing.
#include "language/expressions/compile_actions.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/operand_types.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using ActionTrace = RoutineTrace<kDatabaseAccessFlag>;

// Turns an operator into an opcode picked by the types of its operands, which must already be
// compiled: the last one is position 0 of the type stack, the one before it position 1. Each
// exported action first gives up if the compilation has failed, then uses its step to pick a
// helper or does a short check itself. The helpers test the types before they append, and
// afterwards leave one type where the operands were, except that a set test keeps its tested value
// until the last member.
constexpr int32_t kConnectiveType = 405;
constexpr int32_t kEqualityTypes = 406;
constexpr int32_t kOrderingTypes = 407;
constexpr int32_t kSignType = 408;
constexpr int32_t kArithmeticTypes = 409;
constexpr int32_t kBetweenTypes = 456;
constexpr int32_t kInsetType = 458;
constexpr int32_t kInsetMemberType = 459;

bool logical_or_real(int32_t type) { return type == operand::kLogical || type == operand::kReal; }

// Tests the two topmost operands; a third, as in between, has to be tested apart.
bool both(int32_t type) { return operand_type(0) == type && operand_type(1) == type; }

// OR and AND: the plain form, the mixed one or the one of two reals.
void connective(int32_t plain, int32_t mixed, int32_t reals_opcode) {
    const int32_t t0 = operand_type(0);
    const int32_t t1 = operand_type(1);
    if (!logical_or_real(t0) || !logical_or_real(t1)) return compile_error(kConnectiveType);
    // Counts the reals among the two operands: a logical and a real give 1 and the mixed opcode,
    // whichever comes first. The result is logical in all three forms.
    const int32_t reals = (t0 == operand::kReal ? 1 : 0) + (t1 == operand::kReal ? 1 : 0);
    EXBOS1(reals == 0 ? plain : reals == 1 ? mixed : reals_opcode);
    pop_operands(1, operand::kLogical);
}

// The offset of an operand type among the kinds EQ and NEQ compare: real,
// logical, text, reference, position, direction, orientation; -1 for none.
int32_t equality_offset(int32_t type) {
    // These offsets are added to the opcode for reals, so the opcodes of EQ and of NEQ must each
    // run in this order: text is 1 and logical 2. Comparing two texts for equality thus appends
    // op::kEqReal + 1.
    switch (type) {
        case operand::kReal: return 0;
        case operand::kLogical: return 2;
        case operand::kText: return 1;
        case operand::kReference: return 3;
        case operand::kPosition: return 4;
        case operand::kDirection: return 5;
        case operand::kOrientation: return 6;
        default: return -1;
    }
}

void equality(int32_t first_opcode) {
    const int32_t t0 = operand_type(0);
    const int32_t offset = equality_offset(t0);
    // Both sides must have the same type; a real is not compared with a logical, although the
    // connectives accept that mixture.
    if (t0 != operand_type(1) || offset < 0) return compile_error(kEqualityTypes);
    EXBOS1(first_opcode + offset);
    pop_operands(1, operand::kLogical);
}

void ordering(int32_t real_opcode) {
    if (!both(operand::kReal) && !both(operand::kPosition)) return compile_error(kOrderingTypes);
    // The opcode for positions must directly follow the one for reals in each of the four
    // orderings.
    EXBOS1(both(operand::kReal) ? real_opcode : real_opcode + 1);
    pop_operands(1, operand::kLogical);
}

void between(int32_t opcode) {
    if (!both(operand::kReal) || operand_type(2) != operand::kReal) return compile_error(kBetweenTypes);
    EXBOS1(opcode);
    // Three operands become one: two types are popped and the one left is made logical.
    pop_operands(2, operand::kLogical);
}

// Expects the member on top and the tested value beneath it. For a real tested against two
// members, the stack goes from real to real, real; the first member's type is dropped, the second
// is pushed, and the last step appends both the member and the end opcode and leaves a logical.
void inset_member(bool last) {
    const int32_t t0 = operand_type(0);
    if (t0 != operand_type(1)) return compile_error(kInsetMemberType);
    // Not real means text here, since EXEQ step 9 lets only these two types start a set test.
    const bool real = t0 == operand::kReal;
    EXBOS1(real ? op::kInsetRealMember : op::kInsetTextMember);
    if (last) {
        EXBOS1(real ? op::kInsetRealEnd : op::kInsetTextEnd);
        pop_operands(1, operand::kLogical);
    } else {
        // The tested value's type stays for the comparison with the next member.
        drop_operands(1);
    }
}

// + - * / of two reals (and + of two texts).
void arithmetic(int32_t opcode, bool texts_join) {
    if (both(operand::kReal)) {
        EXBOS1(opcode);
    } else if (texts_join && both(operand::kText)) {
        EXBOS1(op::kConcatenate);
    } else {
        return compile_error(kArithmeticTypes);
    }
    // The type left is that of the first operand, which equals the result's: real for arithmetic,
    // text for a join.
    drop_operands(1);
}

}  // namespace

void EXPR(int32_t& step) {
    const ActionTrace trace("expract/EXPR");
    if (compile_failed()) return;
    if (step != 1) return unknown_compile_step();
    connective(op::kOr, op::kOrMixed, op::kOrReals);
}

void EXAND(int32_t& step) {
    const ActionTrace trace("expract/EXAND");
    if (compile_failed()) return;
    if (step != 1) return unknown_compile_step();
    connective(op::kAnd, op::kAndMixed, op::kAndReals);
}

void EXNOT(int32_t& step) {
    const ActionTrace trace("expract/EXNOT");
    if (compile_failed()) return;
    if (step != 1) return unknown_compile_step();
    if (operand_type(0) != operand::kLogical) return compile_error(kConnectiveType);
    // The operand is already logical, so its type serves for the result.
    EXBOS1(op::kNot);
}

void EXEQ(int32_t& step) {
    const ActionTrace trace("expract/EXEQ");
    if (compile_failed()) return;
    switch (step) {
        case 1: return equality(op::kEqReal);
        case 2: return equality(op::kNeqReal);
        case 3: return ordering(op::kGeReal);
        case 4: return ordering(op::kLeReal);
        case 5: return ordering(op::kGtReal);
        case 6: return ordering(op::kLtReal);
        case 7: return between(op::kBetween);
        case 8: return between(op::kStrictBetween);
        case 9: {
            const int32_t t0 = operand_type(0);
            // Checks the tested value before any member is compiled; its type stays on the stack
            // for steps 10 and 11.
            if (t0 != operand::kReal && t0 != operand::kText) return compile_error(kInsetType);
            return EXBOS1(t0 == operand::kReal ? op::kInsetRealStart : op::kInsetTextStart);
        }
        case 10: return inset_member(false);
        case 11: return inset_member(true);
        default: return unknown_compile_step();
    }
}

void EXADD(int32_t& step) {
    const ActionTrace trace("expract/EXADD");
    if (compile_failed()) return;
    switch (step) {
        case 1:
        case 2:
            if (operand_type(0) != operand::kReal) return compile_error(kSignType);
            // A plus sign is only checked and appends nothing; a minus sign appends the negation.
            if (step == 2) EXBOS1(op::kNegate);
            return;
        case 3: return arithmetic(op::kPlus, true);
        case 4: return arithmetic(op::kMinus, false);
        default: return unknown_compile_step();
    }
}

void EXMUL(int32_t& step) {
    const ActionTrace trace("expract/EXMUL");
    if (compile_failed()) return;
    switch (step) {
        case 1: return arithmetic(op::kTimes, false);
        case 2: return arithmetic(op::kDivide, false);
        default: return unknown_compile_step();
    }
}

}  // namespace krv
