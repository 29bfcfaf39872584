// The fast evaluation of a simple real expression of one element: numbers,
// pi, one value of a real attribute of the element itself and the four
// operations with negation, on a private stack of four reals. Anything else
// answers false and leaves the work to the interpreter.
#include <array>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "language/expressions/code_stream.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/operand_types.h"
#include "language/values/value_with_units.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Walks the code words once, operands before their operator, and ends with exactly one real or
// gives up. EXFAST counts the walk as one nesting level and hands over to fast_walk, which sends
// each opcode to a helper. The helpers share one FastStack, and those that read operands move a
// common position past the words they used. A false from any of them ends the walk, so a half-used
// stack or position no longer matters. For 2 + 3 * 4 the stack holds 2, 3, 4, then 2, 12, then 14.
constexpr std::size_t kFastStackReals = 4;
constexpr float kFastPi = 3.1415927f;

class FastStack {
public:
    bool push(float value) {
        // A fifth value is refused, not dropped: a + (b + (c + (d + e))) would need five places,
        // so its walk ends with false.
        if (count_ == kFastStackReals) return false;
        values_[count_++] = value;
        return true;
    }
    bool pop(float& value) {
        if (count_ == 0) return false;
        value = values_[--count_];
        return true;
    }
    std::size_t size() const { return count_; }

private:
    std::array<float, kFastStackReals> values_{};
    std::size_t count_ = 0;
};

bool fast_value(std::span<const int32_t> code, int32_t& position, FastStack& stack) {
    std::span<const int32_t> block;
    if (!stream_block(code, position, block)) return false;
    position += static_cast<int32_t>(block.size());
    float value = 0.0f;
    // A whole number is VLEVST's own first answer; with the trace off its
    // call would show nothing more.
    if (trace_flag<kDatabaseAccessFlag>() == 0 && vl_whole_literal(block, value)) return stack.push(value);
    int32_t dimension = 0;
    int32_t power = 0;
    int32_t status = 0;
    VLEVST(block, dimension, value, power, status);
    return status == 0 && stack.push(value);
}

bool fast_attribute(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> code,
                    int32_t& position, FastStack& stack) {
    std::span<const int32_t> words;
    // Seven words are the shortest form of this operand: kind, attribute, first and last index,
    // qualifier, then one marker each for element and frame. Markers that announce an identifier
    // block are turned down by the next test.
    if (!stream_words(code, position, 7, words)) return false;
    if (words[0] != attribute_kind::kReal || words[5] != op::kCurrentElement || words[6] != op::kDefaultFrame) {
        return false;
    }
    int32_t first = words[2];
    int32_t last = words[3];
    if (first == kIndexFromStack) {
        float index = 0.0f;
        // 2147483520 is the largest float below 2 to the power 31, so the cast cannot overflow. An
        // index of 2.9 becomes 2, 0.9 becomes 0 and is refused, and a NaN fails the comparisons.
        if (!stack.pop(index) || !(std::trunc(index) >= 1.0f && std::trunc(index) <= 2147483520.0f)) return false;
        first = last = static_cast<int32_t>(std::trunc(index));
    }
    if (first != last) return false;
    position += 7;
    std::array<float, 1> value{};
    int32_t count = 0;
    int32_t status = 0;
    GATREA(element, type, words[1], first, last, words[4], kGetterNoWrt, 0, value, count, status);
    return status == 0 && count >= 1 && stack.push(value[0]);
}

bool fast_operator(int32_t opcode, FastStack& stack) {
    float right = 0.0f;
    // The right operand was pushed last and comes off first: 8, 2, minus pops 2, then 8, and
    // pushes 6. Negation must be handled before the second pop because it has one operand.
    if (!stack.pop(right)) return false;
    if (opcode == op::kNegate) return stack.push(-right);
    float left = 0.0f;
    if (!stack.pop(left)) return false;
    switch (opcode) {
        case op::kPlus: return stack.push(left + right);
        case op::kMinus: return stack.push(left - right);
        case op::kTimes: return stack.push(left * right);
        // Division lands in the default because fast_walk sends no other opcode here; a zero
        // divisor ends the walk.
        default: return right != 0.0f && stack.push(left / right);
    }
}

bool fast_walk(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> code, float& value) {
    const std::span<const int32_t> stream = readable_stream(code);
    if (stream.empty()) return false;
    FastStack stack;
    // Positions count from 1, so the last word sits at stream.size() and the walk begins at the
    // third word.
    int32_t position = 3;
    while (static_cast<std::size_t>(position) <= stream.size()) {
        int32_t opcode = 0;
        stream_word(stream, position, opcode);
        ++position;
        bool done = false;
        switch (opcode) {
            case op::kValue: done = fast_value(stream, position, stack); break;
            case op::kAttribute: done = fast_attribute(element, type, stream, position, stack); break;
            case op::kPi: done = stack.push(kFastPi); break;
            case op::kNegate:
            case op::kPlus:
            case op::kMinus:
            case op::kTimes:
            case op::kDivide: done = fast_operator(opcode, stack); break;
            default: break;
        }
        if (!done) return false;
    }
    // The result is written only here, so the caller's value is untouched whenever the answer is
    // false.
    return stack.size() == 1 && stack.pop(value);
}

}  // namespace

bool EXFAST(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> code, float& value,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("expmuvo/EXFAST");
    // EXPUPN leaves the count alone when it reports the limit, so the early return needs no
    // matching decrease.
    EXPUPN(1, 1, status);
    if (status != 0) return false;
    const bool done = fast_walk(element, type, code, value);
    EXPUPN(1, -1, status);
    return done;
}

}  // namespace krv
