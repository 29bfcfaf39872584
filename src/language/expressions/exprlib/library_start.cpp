// The expression library's start-up and banner, its limits, and the mapping
// of an attribute's data type and number of values onto an operand type.
#include <cmath>
#include <string_view>

#include "database/changes/line_identifiers.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/operand_list.h"
#include "language/expressions/operand_types.h"
#include "language/expressions/printer_stack.h"
#include "model/catalogue/bore_settings.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/system_parameters.h"
#include "system/text/fixed_text.h"

namespace krv {

// Keeps the numeric limits of the expression library in one static record, starts the library, and
// chooses operand types for attributes. EXINI fills the record and the numeric functions compare
// against it, so EXINI has to run before expressions are evaluated. EXMAP and EXBANN use no shared
// state.
ExpressionLimitsRecord& expression_limits() {
    static ExpressionLimitsRecord record;
    return record;
}

void EXINI() {
    const RoutineTrace<kDatabaseAccessFlag> trace("exprlib/EXINI");
    ExpressionLimitsRecord& limits = expression_limits();
    IPARAM(system_parameter::kLargestExponent, limits.largest_exponent);
    // Both real limits derive from the exponent read just above. With 38 the largest real is 1e38,
    // and the largest argument of the exponential is 38 / 0.4343, about 87.5, because e to that
    // power is again 1e38.
    limits.largest_real = static_cast<float>(std::pow(10.0, limits.largest_exponent));
    limits.largest_exponential = static_cast<float>(limits.largest_exponent / std::log10(std::exp(1.0)));
    IPARAM(system_parameter::kLargestInteger, limits.largest_index);
    limits.longest_hashed_word = 4;
    keep_operand_list(0, false);
    EXINIE();
    // Sets the count and the pool use of the printer's stack to zero, so a repeated start drops
    // texts still pending there.
    EXINIT();
    SNOMBR(kNominalBoreKeyword);
    // The line identifiers of a keeper search the set element kept here.
    install_expression_element_reader(&EXPFGT);
}

void EXBANN(std::span<char> text, int32_t& length) {
    constexpr std::string_view kBanner = "EXPRLIB 1.1";
    put_padded(text, kBanner);
    // The length is that of the banner alone, 11 characters, without any padding.
    length = narrow<int32_t>(kBanner.size());
}

// Only a count of exactly 1 selects the single type; 0 selects the array type just as 2 does. An
// unknown data type gives status 1 and leaves operand_type as the caller had it.
void EXMAP(bool user_defined, int32_t data_type, int32_t count, int32_t& operand_type, int32_t& status) {
    status = 0;
    const bool one = count == 1;
    switch (data_type) {
        case attribute_kind::kInteger: operand_type = one ? operand::kReal : operand::kIntegerArray; break;
        case attribute_kind::kReal: operand_type = one ? operand::kReal : operand::kRealArray; break;
        case attribute_kind::kLogical: operand_type = one ? operand::kLogical : operand::kLogicalArray; break;
        case attribute_kind::kText: operand_type = operand::kText; break;
        case attribute_kind::kReference: operand_type = one ? operand::kReference : operand::kReferenceArray; break;
        case attribute_kind::kWord:
            // A single word, or any number of them on a user-defined attribute, is handled as
            // text; other word lists become integer arrays.
            operand_type = one || user_defined ? operand::kText : operand::kIntegerArray;
            break;
        case attribute_kind::kDirection: operand_type = operand::kDirection; break;
        case attribute_kind::kPosition: operand_type = one ? operand::kReal : operand::kPosition; break;
        case attribute_kind::kOrientation: operand_type = operand::kOrientation; break;
        default: status = 1; break;
    }
}

}  // namespace krv
