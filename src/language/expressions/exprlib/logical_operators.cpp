// OR, AND and NOT, with reals standing for logicals, and the set test
// x INSET (m1, m2, ...): unset operands count as valid with their stored
// FALSE or 0, so that a test of an attribute no element has still answers.
#include <algorithm>
#include <array>
#include <cmath>

#include "language/expressions/exprlib/operand_pops.h"
#include "language/expressions/exprlib/operator_families.h"
#include "language/expressions/opcodes.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

// Evaluates the logical connectives and the set test on operands popped from the shared stacks.
// For a connective each operand is reduced to a Truth, whose value is true only if its status
// allows it, so the operators can combine values first and look at statuses only when the values
// do not decide. The set test runs over several opcodes: a start pushes FALSE, each member updates
// that answer, and an end removes x from below it. Between those opcodes its state is held only on
// the stacks.
struct Truth {
    bool value = false;
    int32_t status = 0;
};

Truth logical_truth() {
    const LogicalOperand l = pop_logical();
    return {valid_status(l.status) && truth(l.value), l.status};
}

// Unlike a logical, a real is true only with status 0. An unset one is therefore false whatever
// value is stored, but its status still counts as valid in the connectives.
Truth real_truth() {
    const RealOperand r = pop_real();
    return {r.status == 0 && r.value != 0.0f, r.status};
}

// The two operands, the right one (popped first) first.
std::array<Truth, 2> connective_operands(int32_t opcode) {
    switch (opcode) {
        case op::kOrMixed:
        case op::kAndMixed: {
            const Truth real = real_truth();
            const Truth logical = logical_truth();
            return {real, logical};
        }
        case op::kOrReals:
        case op::kAndReals: {
            // The first pop is kept in a named value so that the right operand is clearly taken
            // before the left.
            const Truth right = real_truth();
            return {right, real_truth()};
        }
        default: {
            const Truth right = logical_truth();
            return {right, logical_truth()};
        }
    }
}

bool within_relative(float a, float b) {
    // The tolerance scales with the larger magnitude: 1000 and 1000.0005 match, as 0.0005 is below
    // 0.001. Zero matches only zero, because the tolerance shrinks with the other value.
    return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

bool texts_equal(std::span<const int32_t> a, std::span<const int32_t> b) { return ASCOMP(a, b, 1); }

void text_member() {
    std::array<int32_t, kTextPoolWords> member{};
    std::array<int32_t, kTextPoolWords> x{};
    int32_t member_length = 0;
    int32_t member_status = 0;
    EXPOTE(member, member_length, member_status);
    const LogicalOperand answer = pop_logical();
    int32_t x_length = 0;
    int32_t x_status = 0;
    // x is read here but has to stay on its stack for the next member; the end opcode pops it.
    EXCOTE(x, x_length, x_status);
    if (x_status != 0) return push_logical(false, x_status);
    const bool matches =
        member_status == 0 && texts_equal(std::span<const int32_t>(member).first(static_cast<std::size_t>(member_length)),
                                          std::span<const int32_t>(x).first(static_cast<std::size_t>(x_length)));
    // One match settles the answer as TRUE with status 0, even if an earlier member failed.
    // Without a match, the failure of a member is combined into the answer and the test goes on.
    if ((valid_status(answer.status) && truth(answer.value)) || matches) return push_logical(true, 0);
    push_logical(false, EXDEF(member_status, answer.status));
}

void real_member() {
    const RealOperand member = pop_real();
    const LogicalOperand answer = pop_logical();
    float x = 0.0f;
    int32_t x_status = 0;
    EXCORE(x, x_status);
    // Any status on x, unset included, gives FALSE with that status. The old answer is already
    // popped, so exactly one answer remains.
    if (x_status != 0) return push_logical(false, x_status);
    const bool matches = member.status == 0 && within_relative(member.value, x);
    if ((valid_status(answer.status) && truth(answer.value)) || matches) return push_logical(true, 0);
    push_logical(false, EXDEF(member.status, answer.status));
}

}  // namespace

void run_logical_operator(int32_t opcode) {
    if (opcode == op::kNot) {
        const LogicalOperand l = pop_logical();
        // NOT keeps the status of its operand: an unset FALSE becomes TRUE, still marked unset.
        return EXPULE(truth(l.value) ? kFalseLogical : kTrueLogical, l.status);
    }
    const auto [right, left] = connective_operands(opcode);
    const bool both_valid = valid_status(right.status) && valid_status(left.status);
    const int32_t combined = both_valid ? 0 : EXDEF(right.status, left.status);
    if (opcode == op::kOr || opcode == op::kOrMixed || opcode == op::kOrReals) {
        // A single true operand decides OR, so TRUE OR a failed operand is TRUE with status 0,
        // while FALSE OR a failed one is FALSE with the combined status.
        if (right.value || left.value) return push_logical(true, 0);
        return push_logical(false, combined);
    }
    if (right.value && left.value) return push_logical(true, 0);
    // A valid false operand decides AND: FALSE AND a failed operand is FALSE with status 0, but
    // TRUE AND a failed one carries the failure.
    const bool valid_false = (valid_status(right.status) && !right.value) || (valid_status(left.status) && !left.value);
    push_logical(false, valid_false ? 0 : combined);
}

void run_set_test(int32_t opcode) {
    switch (opcode) {
        case op::kInsetRealStart:
        case op::kInsetTextStart:
            // For 5 INSET (3, 5) the answer starts as FALSE, stays FALSE after 3 and turns TRUE at
            // 5; the end then pops 5 and pushes TRUE back.
            return push_logical(false, 0);
        case op::kInsetRealMember:
            return real_member();
        case op::kInsetTextMember:
            return text_member();
        default: {
            const LogicalOperand answer = pop_logical();
            if (opcode == op::kInsetRealEnd) {
                pop_real();
            } else {
                std::array<int32_t, kTextPoolWords> x{};
                int32_t length = 0;
                int32_t status = 0;
                EXPOTE(x, length, status);
            }
            return EXPULE(answer.value, answer.status);
        }
    }
}

}  // namespace krv
