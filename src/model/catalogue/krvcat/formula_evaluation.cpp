// The evaluation of formulas into the parameter list: a stack machine of at
// most 16 reals over the tokens of one record.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/krvcat/catalogue_messages.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Works out the parameter list from the given values and the stored formulas. PARSET takes the
// parameters in ascending order, looks up each one's record with LGTFOR and hands its tokens to
// PARCAL. PARCAL pushes the operands itself and leaves the operators to apply, both working on one
// local FormulaStack. Each value is stored before the next parameter is taken, which is what lets
// a formula read lower-numbered parameters.
constexpr int32_t kMostParameters = 30;
constexpr int32_t kTooManyParameters = 18;
constexpr float kSmallest = 1e-06F;
constexpr float kPi = 3.1415927F;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0F;

// pop and top do not test the size, so need has to succeed first. A failed check prints its error
// and yields false, which the callers pass straight on.
class FormulaStack {
public:
    bool push(float value) {
        if (size_ == static_cast<int32_t>(values_.size())) return fail(12);
        values_[static_cast<std::size_t>(size_++)] = value;
        return true;
    }
    bool need(int32_t n) { return size_ >= n || fail(15); }
    float pop() { return values_[static_cast<std::size_t>(--size_)]; }
    float& top(int32_t from_top = 0) { return values_[static_cast<std::size_t>(size_ - 1 - from_top)]; }
    int32_t size() const { return size_; }
    static bool fail(int32_t number) {
        ERROR(catalogue_messages::kModule, number, true);
        return false;
    }

private:
    std::array<float, 16> values_{};
    int32_t size_ = 0;
};

// One operator token (4 to 17) on the stack; false after an error.
bool apply(int32_t token, FormulaStack& stack) {
    switch (token) {
        case 4: return stack.push(kPi);
        case 5: case 6: case 7: case 8: case 12: {
            if (!stack.need(2)) return false;
            const float top = stack.pop();
            // second refers to the slot left on top after the pop, so the result replaces both
            // operands: 10 then 4 gives 6 with token 6 and 2.5 with token 8.
            float& second = stack.top();
            if (token == 5) second += top;
            if (token == 6) second -= top;
            if (token == 7) second *= top;
            if (token == 8) {
                if (std::fabs(top) <= kSmallest) return FormulaStack::fail(16);
                second /= top;
            }
            if (token == 12) {
                // A negative base is refused even with a whole exponent: -2 to the power 2 ends
                // with error 20.
                if (second < 0.0F) return FormulaStack::fail(20);
                second = std::pow(second, top);
            }
            return true;
        }
        case 9: case 10: case 11: {
            if (!stack.need(1)) return false;
            const float radians = stack.top() * kRadiansPerDegree;
            if (token == 9) stack.top() = std::sin(radians);
            if (token == 10) stack.top() = std::cos(radians);
            if (token == 11) {
                // In float arithmetic the cosine of 90 degrees comes out near -4e-08, not 0, so an
                // exact test for zero would let a huge tangent through.
                if (std::fabs(std::cos(radians)) <= kSmallest) return FormulaStack::fail(17);
                stack.top() = std::tan(radians);
            }
            return true;
        }
        case 13: case 14:
            if (!stack.need(2)) return false;
            std::swap(stack.top(), stack.top(1));
            return true;
        case 15: {
            if (!stack.need(3)) return false;
            // Brings the third value to the top and moves the other two down: a, b, c becomes b,
            // c, a.
            const float third = stack.top(2);
            stack.top(2) = stack.top(1);
            stack.top(1) = stack.top();
            stack.top() = third;
            return true;
        }
        default:  // 16, 17
            if (!stack.need(1)) return false;
            return stack.push(stack.top());
    }
}

}  // namespace

// Runs the tokens from left to right and answers the one value left at the end. With the first
// given value 20 and the second constant 1.5, the tokens 1 1 3 2 7 push 20, push 1.5 and multiply,
// so the result is 30. The result is 0 from the start and stays so when the evaluation is broken
// off.
void PARCAL(int32_t number, std::span<const int32_t> tokens, int32_t length, float& result,
            std::span<const float> constants, int32_t constant_count, std::span<const float> given,
            int32_t given_count) {
    const RoutineTrace<kLibrariesFlag> trace("krvcat/PARCAL");
    result = 0.0F;
    const CatalogueDefinitionRecord& record = catalogue_definitions();
    FormulaStack stack;
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(tokens.size())));
    for (std::size_t at = 0; at < n; ++at) {
        const int32_t token = tokens[at];
        if (token < 0) return (void)FormulaStack::fail(205);
        if (token >= 1 && token <= 3) {
            // A push token whose index is missing counts as index 0.
            const int32_t i = at + 1 < n ? tokens[++at] : 0;
            float value = 0.0F;
            if (token == 1) {
                if (i < 1 || i > given_count || i > static_cast<int32_t>(given.size())) return (void)FormulaStack::fail(11);
                value = given[static_cast<std::size_t>(i - 1)];
            } else if (token == 2) {
                // Parameters above the formula's own number are not worked out yet when PARSET
                // gets here, so reading one is refused.
                if (i < 1 || i > number || i > kComputedParameters) return (void)FormulaStack::fail(13);
                value = record.parameters[static_cast<std::size_t>(i - 1)];
            } else {
                if (i < 1 || i > constant_count || i > static_cast<int32_t>(constants.size())) {
                    return (void)FormulaStack::fail(14);
                }
                value = constants[static_cast<std::size_t>(i - 1)];
            }
            if (!stack.push(value)) return;
            continue;
        }
        if (token == 0 || token > 17) {
            FormulaStack::fail(10);
            continue;
        }
        if (!apply(token, stack)) return;
    }
    if (stack.size() != 1) return (void)FormulaStack::fail(15);
    result = stack.top();
}

void PARSET() {
    const RoutineTrace<kLibrariesFlag> trace("krvcat/PARSET");
    CatalogueDefinitionRecord& record = catalogue_definitions();
    // With 3 given values and a highest formula number of 5 the list has 5 entries; number 4
    // becomes 0 if it has no formula.
    const int32_t n = std::max(record.given_count, record.highest);
    if (n > kMostParameters) {
        ERROR(catalogue_messages::kModule, kTooManyParameters, true);
        return;
    }
    for (int32_t i = 1; i <= n; ++i) {
        // The given value stands when there is no formula. Otherwise PARCAL overwrites it, though
        // the formula can still read it through token 1.
        float value = i <= record.given_count ? record.given[static_cast<std::size_t>(i - 1)] : 0.0F;
        int32_t index = 0;
        if (LGTFOR(i, index, record.store, record.next)) {
            // The header counts the number word as well, so a header of -6 means 5 tokens,
            // starting two words after it. The second limit ends the span at word
            // kFormulaStoreWords.
            const int32_t words = std::min(-record.store[static_cast<std::size_t>(index)] - 1,
                                           kFormulaStoreWords - index - 1);
            const std::span<const int32_t> tokens(record.store.data() + index + 2,
                                                  static_cast<std::size_t>(std::max(words, 0)));
            PARCAL(i, tokens, words, value, record.constants, record.constant_count, record.given,
                   record.given_count);
        }
        record.parameters[static_cast<std::size_t>(i - 1)] = value;
    }
    record.parameter_count = n;
}

}  // namespace krv
