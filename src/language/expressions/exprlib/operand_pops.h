#pragma once
// The operands of the interpreter's operators, popped with their statuses.
#include <array>
#include <cstdint>

#include "language/expressions/evaluation_stacks.h"

namespace krv {

// An operand whose status is 0 or 223 counts as valid, with its stored value.
constexpr bool valid_status(int32_t status) { return status == 0 || status == kValueUnset; }

struct RealOperand {
    float value = 0.0f;
    int32_t unit = 0;
    int32_t status = 0;
};
struct LogicalOperand {
    int32_t value = 0;
    int32_t status = 0;
};
struct PositionOperand {
    std::array<float, 3> values{};
    std::array<int32_t, 3> flags{};
    int32_t status = 0;
};

inline RealOperand pop_real() {
    RealOperand r;
    EXPORE(r.value, r.unit, r.status);
    return r;
}

// Inside an operator an empty logical stack stops the evaluation, as any
// other empty stack does.
inline LogicalOperand pop_logical() {
    LogicalOperand l;
    EXPOLE(l.value, l.status);
    EvaluationStacksRecord& s = evaluation_stacks();
    if (l.status == kDamagedEvaluation && s.logicals.count == 0 && s.error == 0) s.error = kDamagedEvaluation;
    return l;
}

// Two reals by one of the pairing pops (EXPOR2, EXPORM, EXPORD): the left
// operand, the right one, the unit code of their result and their status.
struct RealPair {
    float left = 0.0f;
    float right = 0.0f;
    int32_t unit = 0;
    int32_t status = 0;
};

inline RealPair pop_pair(void (*pairing)(float&, float&, int32_t&, int32_t&)) {
    RealPair p;
    pairing(p.right, p.left, p.unit, p.status);
    return p;
}

inline PositionOperand pop_position() {
    PositionOperand p;
    EXPOPE(p.values, p.flags, p.status);
    return p;
}

inline void push_logical(bool value, int32_t status) { EXPULE(value ? kTrueLogical : kFalseLogical, status); }

// An operator's failure: 0.0 without a unit, with the status.
inline void push_plain_failure(int32_t status) { EXPURE(0.0f, unit_code::kPlain, status); }

}  // namespace krv
