// EQ, NEQ, GT, LT, GE, LE, BETWEEN and SBETWEEN. Reals compare within one
// millionth of the larger magnitude (in single precision), positions per
// coordinate given in both within 0.5, directions and orientations within
// 0.005. An unset operand compares as different from everything, without
// error.
#include <algorithm>
#include <array>
#include <cmath>

#include "language/expressions/exprlib/operand_pops.h"
#include "language/expressions/exprlib/operator_families.h"
#include "language/expressions/opcodes.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

// Pops the operands of one comparison, right one first, and pushes one logical with a status.
// run_comparison sends the opcode to a routine for its kind of operand. Reals are judged by a
// tolerance that grows with their size; positions, directions and orientations go through EXEPDO,
// EXGTP or EXGEP, which share one loop over the flagged coordinates. Texts, logicals and
// references share pair_comparison, which differs only in how an operand is popped and tested for
// equality. NEQ on anything but reals is worked out as equality and then inverted.
constexpr int32_t kNothingCompared = 427;
constexpr float kPositionTolerance = 0.5f;
constexpr float kDirectionTolerance = 0.005f;

// For 1000 and 1000.0005 the tolerance is 0.001, so they count as equal. For two zeros it is 0,
// which is why the equality test uses <= and not <.
float tolerance_of(float a, float b) { return 1e-6f * std::max(std::fabs(a), std::fabs(b)); }

bool is_neq(int32_t opcode) { return opcode_family(opcode) == 5; }

// The comparison of two reals, left a and right b.
void real_comparison(int32_t opcode) {
    const RealPair p = pop_pair(EXPOR2);
    // An unset operand is an ordinary answer, true for NEQ and false for the rest, with status 0.
    // Any other failure keeps its status beside that answer.
    if (p.status != 0) return push_logical(opcode == op::kNeqReal, p.status == kValueUnset ? 0 : p.status);
    const float a = p.left;
    const float b = p.right;
    const float t = tolerance_of(a, b);
    // GT and LT need a difference beyond t, GE and LE allow one of up to t the wrong way, so two
    // reals within t of each other satisfy EQ, GE and LE together.
    switch (opcode) {
        case op::kEqReal: return push_logical(std::fabs(a - b) <= t, 0);
        case op::kNeqReal: return push_logical(std::fabs(a - b) > t, 0);
        case op::kGtReal: return push_logical(a - b > t, 0);
        case op::kLtReal: return push_logical(b - a > t, 0);
        case op::kGeReal: return push_logical(a - b >= -t, 0);
        default: return push_logical(b - a >= -t, 0);
    }
}

// x BETWEEN a AND b: the three reals' codes reconciled pairwise.
void between(bool strict) {
    const RealPair bounds = pop_pair(EXPOR2);
    // The stack holds x, a, b with b on top. Once a and b are reconciled, b goes back with the
    // pair's unit and status, so the next pop pairs it with x and a failure of the first pair is
    // carried along.
    EXPURE(bounds.right, bounds.unit, bounds.status);
    const RealPair p = pop_pair(EXPOR2);
    if (p.status != 0) return push_logical(false, p.status);
    const float x = p.left;
    // a comes from the first pair and b from the second, after b has also been reconciled with x.
    const float a = bounds.left;
    const float b = p.right;
    const float t = 1e-6f * std::max({std::fabs(x), std::fabs(a), std::fabs(b)});
    // With x = 5, a = 5, b = 10 the tolerance is 0.00001: x - a = 0 fails the strict test but
    // passes the inclusive one below. The bounds are not put in order, so BETWEEN 10 AND 5 is
    // false for 7.
    if (strict) return push_logical(x - a > t && x - b < -t, 0);
    push_logical(x - a >= -t && x - b <= t, 0);
}

std::array<bool, 3> given_in_both(const PositionOperand& l, const PositionOperand& r) {
    return {truth(l.flags[0]) && truth(r.flags[0]), truth(l.flags[1]) && truth(r.flags[1]),
            truth(l.flags[2]) && truth(r.flags[2])};
}

void position_comparison(int32_t opcode) {
    const PositionOperand right = pop_position();
    const PositionOperand left = pop_position();
    // Both operands are already off the stack here, so a failure on one side leaves nothing of the
    // other behind.
    if (right.status != 0 || left.status != 0) {
        return push_logical(is_neq(opcode), EXDEF2(right.status, left.status));
    }
    const bool direction = opcode == op::kEqDirection || opcode == op::kNeqDirection ||
                           opcode == op::kEqOrientation || opcode == op::kNeqOrientation;
    // Directions and orientations compare all three components whatever their flags say; a
    // position skips a coordinate that either side lacks.
    const std::array<bool, 3> flags = direction ? std::array<bool, 3>{true, true, true} : given_in_both(left, right);
    const float tolerance = direction ? kDirectionTolerance : kPositionTolerance;
    bool result = false;
    int32_t status = 0;
    switch (opcode) {
        // LT and LE are GT and GE with the operands exchanged. Each flagged coordinate must pass,
        // so the order is partial: (10, 0) against (5, 5) is neither GT nor LE.
        case op::kGtPosition: EXGTP(left.values, right.values, flags, tolerance, result, status); break;
        case op::kLtPosition: EXGTP(right.values, left.values, flags, tolerance, result, status); break;
        case op::kGePosition: EXGEP(left.values, right.values, flags, tolerance, result, status); break;
        case op::kLePosition: EXGEP(right.values, left.values, flags, tolerance, result, status); break;
        default: EXEPDO(left.values, right.values, flags, tolerance, result, status); break;
    }
    // Inverting equality makes NEQ true as soon as one compared coordinate differs by more than
    // the tolerance. The status is pushed unchanged.
    push_logical(is_neq(opcode) ? !result : result, status);
}

// Two operands of one kind popped, the right one first, and compared when
// both are valid.
template <typename Operand, typename Pop, typename Equal>
void pair_comparison(int32_t opcode, Pop pop, Equal equal) {
    // Pop fills its argument and returns the status; equal sees the operands only when both
    // statuses are 0.
    Operand right{};
    Operand left{};
    const int32_t right_status = pop(right);
    const int32_t left_status = pop(left);
    if (right_status != 0 || left_status != 0) {
        return push_logical(is_neq(opcode), EXDEF2(right_status, left_status));
    }
    const bool same = equal(left, right);
    push_logical(is_neq(opcode) ? !same : same, 0);
}

struct TextOperand {
    std::array<int32_t, kTextPoolWords> words{};
    int32_t length = 0;
    // The view points into this operand's own words, so it must not outlive it; length must lie
    // between 0 and kTextPoolWords.
    std::span<const int32_t> text() const { return std::span<const int32_t>(words).first(static_cast<std::size_t>(length)); }
};

void text_comparison(int32_t opcode) {
    pair_comparison<TextOperand>(
        opcode,
        [](TextOperand& t) {
            int32_t status = 0;
            EXPOTE(t.words, t.length, status);
            return status;
        },
        [](const TextOperand& l, const TextOperand& r) { return ASCOMP(l.text(), r.text(), 1); });
}

void logical_comparison(int32_t opcode) {
    pair_comparison<LogicalOperand>(
        opcode,
        [](LogicalOperand& l) {
            l = pop_logical();
            // The status goes back to pair_comparison, while the value is compared through truth()
            // and not as a raw word.
            return l.status;
        },
        [](const LogicalOperand& l, const LogicalOperand& r) { return truth(l.value) == truth(r.value); });
}

void reference_comparison(int32_t opcode) {
    pair_comparison<std::array<int32_t, 2>>(
        opcode,
        [](std::array<int32_t, 2>& reference) {
            int32_t type = 0;
            int32_t status = 0;
            EXPOFE(reference, type, status);
            // The type is popped but not compared: two references are equal when both of their
            // words match.
            return status;
        },
        [](const std::array<int32_t, 2>& l, const std::array<int32_t, 2>& r) { return l == r; });
}

// One position test over the flagged coordinates.
template <typename Test>
void compare_flagged(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const bool, 3> flags,
                     Test test, bool& result, int32_t& status) {
    result = true;
    // Stays 427 unless a flagged coordinate is met. Result is then still true although nothing was
    // tested, so callers must look at the status too.
    status = kNothingCompared;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!flags[i]) continue;
        status = 0;
        if (!test(a[i], b[i])) result = false;
    }
}

}  // namespace

void EXEPDO(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const bool, 3> flags, float tolerance,
            bool& result, int32_t& status) {
    compare_flagged(a, b, flags, [tolerance](float x, float y) { return std::fabs(x - y) <= tolerance; }, result,
                    status);
}

// With tolerance 0.5, 10.4 against 10 is not greater, but 10.6 is.
void EXGTP(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const bool, 3> flags, float tolerance,
           bool& result, int32_t& status) {
    compare_flagged(a, b, flags, [tolerance](float x, float y) { return x - y > tolerance; }, result, status);
}

// A coordinate may fall short by up to the tolerance: with 0.5, 10 against 10.4 still passes.
void EXGEP(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const bool, 3> flags, float tolerance,
           bool& result, int32_t& status) {
    compare_flagged(a, b, flags, [tolerance](float x, float y) { return y - x <= tolerance; }, result, status);
}

void run_comparison(int32_t opcode) {
    switch (opcode) {
        case op::kEqReal:
        case op::kNeqReal:
        case op::kGtReal:
        case op::kLtReal:
        case op::kGeReal:
        case op::kLeReal: return real_comparison(opcode);
        case op::kBetween: return between(false);
        case op::kStrictBetween: return between(true);
        case op::kEqText:
        case op::kNeqText: return text_comparison(opcode);
        case op::kEqLogical:
        case op::kNeqLogical: return logical_comparison(opcode);
        case op::kEqReference:
        case op::kNeqReference: return reference_comparison(opcode);
        // Takes the position, direction and orientation opcodes; any new kind of operand needs its
        // own case above, or it would be popped as a position.
        default: return position_comparison(opcode);
    }
}

}  // namespace krv
