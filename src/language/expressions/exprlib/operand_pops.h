#pragma once
// The operands of the interpreter's operators, popped with their statuses.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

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

// A text operand, one character (code) per word.
struct PoppedText {
    std::vector<int32_t> words;
    int32_t status = 0;
    std::span<const int32_t> text() const { return words; }
    int32_t length() const { return static_cast<int32_t>(words.size()); }
};

inline PoppedText pop_text() {
    PoppedText t;
    t.words.resize(kTextPoolWords);
    int32_t count = 0;
    EXPOTE(t.words, count, t.status);
    t.words.resize(static_cast<std::size_t>(std::clamp(count, 0, kTextPoolWords)));
    return t;
}

inline void push_text(std::span<const int32_t> words, int32_t status) {
    EXPUTE(words, static_cast<int32_t>(words.size()), status);
}
inline void push_empty_text(int32_t status) { EXPUTE({}, 0, status); }

// Indices, counts and positions given as reals: a magnitude at or above the
// index bound cannot be one (460); others are truncated toward zero.
inline constexpr float kIndexBound = 2147483647.0f;
inline constexpr int32_t kIndexBeyondBound = 460;
inline bool within_index_bound(float value) { return std::fabs(value) < kIndexBound; }
inline int32_t truncated_index(float value) { return static_cast<int32_t>(std::trunc(value)); }

}  // namespace krv
