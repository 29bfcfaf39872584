// The nesting count of element operands (an operand's identifier may
// evaluate an expression of its own, whose operands nest on the same
// stacks) and the two save slots that attribute getters share.
#include <array>

#include "language/expressions/element_operands.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using SlotTrace = RoutineTrace<kDatabaseAccessFlag, 2>;

struct ExpressionSharedRecord {
    int32_t nesting = 0;
    std::array<int32_t, 2> element{};
    int32_t dimension = 0;
};

ExpressionSharedRecord& expression_shared() {
    static ExpressionSharedRecord record;
    return record;
}

}  // namespace

void EXPUPN(int32_t mode, int32_t change, int32_t& status) {
    const SlotTrace trace("expmuvo/EXPUPN");
    status = 0;
    if (mode != 1) return;
    ExpressionSharedRecord& shared = expression_shared();
    const int32_t count = shared.nesting + change;
    if (count > kNestingLimit) {
        status = kTooDeeplyNested;
        return;
    }
    if (count >= 0) shared.nesting = count;
}

void EXPNSV(int32_t mode, int32_t value) {
    if (mode == 1) expression_shared().nesting = value;
}

void EXPNGT(int32_t mode, int32_t& value) {
    if (mode == 1) value = expression_shared().nesting;
}

void EXPFSV(std::span<const int32_t, 2> reference) { expression_shared().element = {reference[0], reference[1]}; }

void EXPFGT(std::span<int32_t, 2> reference) {
    reference[0] = expression_shared().element[0];
    reference[1] = expression_shared().element[1];
}

void GATPSV(int32_t dimension) { expression_shared().dimension = dimension; }

void GATPGT(int32_t& dimension) { dimension = expression_shared().dimension; }

}  // namespace krv
