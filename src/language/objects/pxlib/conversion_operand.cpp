// CONVERT as an operand of a macro expression. The target is written after
// the number but its value is needed first, so the grammar reads it in a
// nested list that is delivered before the number: its value waits on the
// CONVERT stack, where the units grammar takes it, and the grammar's REAL
// comes back from there as the operand.
#include <array>
#include <cstdint>
#include <string_view>

#include "language/macro/engine_errors.h"
#include "language/macro/macro_variables.h"
#include "language/objects/conversion_actions.h"
#include "language/objects/pxlib/conversion_stack.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kOpenList = 316542;
constexpr int32_t kCloseList = 514849;

void target_to_conversion_stack() {
    const int32_t target = ZEKPOP("EXPRSN");
    if (target == 0) return px_raise(811);
    // An operand that failed is the statement's error, not a target.
    if (nx_type_name(target) == "ERROR") return NXABRT(target);
    ZEKPSH(kConvertStack, target);
}

void result_to_operands() {
    const int32_t result = ZEKPOP(kConvertStack);
    if (result == 0) return px_raise(811);
    ZEKPSH("EXPRSN", result);
}

// A unit's power written after it, as in 2M2: the units grammar's end of an
// area or of a volume.
void unit_power() {
    std::array<char, kNumberCharacters> field{};
    const int32_t length = TKNUMT(field);
    const std::string_view power = trim_right(std::string_view(field.data(), static_cast<std::size_t>(length > 0 ? length : 0)));
    int32_t end = power == "2" ? 15 : power == "3" ? 16 : 0;
    if (end == 0) {
        zek_set_message_name(1, "REAL");
        return px_raise(813);
    }
    PXRLGR(end);
}

}  // namespace

void PXCONV(int32_t& step) {
    switch (step) {
        case kOpenList:
        case kCloseList: return;
        case 1: return target_to_conversion_stack();
        case 2: return result_to_operands();
        case 3: return unit_power();
        default: px_raise(160);
    }
}

}  // namespace krv
