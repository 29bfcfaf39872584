// Three methods written as functions in macro expressions, their owner the
// first operand: COMPONENT, BADREF and NOMBORE; and the element of an array
// attribute handle by index.
#include <array>
#include <string_view>

#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_actions.h"
#include "language/expressions/plant_value_methods.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_actions.h"
#include "language/values/expression_errors.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// Turns a call such as a BADREF function into a method call on its first operand: the step number
// picks a name by its place in this list, the operands are unpacked, ZEKMIN runs the method, and
// its result is pushed on the EXPRSN stack. The order of the names must therefore match the step
// numbers. The indexed element of an array attribute takes no part in this and is built as a new
// DBATT handle.
constexpr std::array<std::string_view, 3> kFunctionNames{"COMPONENT", "BADREF", "NOMBORE"};

}  // namespace

int32_t cx_method_as_function(std::string_view name) {
    std::array<int32_t, kNxMostOperands> operands{};
    int32_t count = -1;
    int32_t error = 0;
    if (!NXUNPK(count, operands, error)) return error;
    const std::span<const int32_t> given(operands.data(), static_cast<std::size_t>(std::max(count, 0)));
    int32_t result = 0;
    if (given.empty()) return NXERNF(name, static_cast<int32_t>(name.size()), given, 0);
    // A non-zero result is returned even when the call did not answer 1, so what the method left
    // there is kept; the general error is built only when there is nothing.
    if (ZEKMIN(name, given, count, result) != 1 && result == 0) {
        return NXERNF(name, static_cast<int32_t>(name.size()), given, count);
    }
    return result;
}

void CXFUNC(int32_t& step) {
    // Steps count from 1, so step 2 reads entry 1, BADREF. Outside 1 to 3 the error is raised and
    // nothing is pushed.
    if (step < 1 || step > static_cast<int32_t>(kFunctionNames.size())) return cx_raise(ZEKCEO(2, 160, true));
    ZEKPSH("EXPRSN", cx_method_as_function(kFunctionNames[static_cast<std::size_t>(step - 1)]));
}

int32_t CXATGI(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXATGI");
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    double code = 0.0;
    if (tokens.empty() || !cx_reference_of(ZEKGSM(tokens[0], "REF"), reference, type) ||
        !ZEKGOR(tokens[0], "HASH", code)) {
        return cx_missing(1, "GETINDEXED");
    }
    double index = 0.0;
    if (tokens.size() < 2 || !nx_real_value(tokens[1], index)) return cx_missing(2, "GETINDEXED");
    const int32_t handle = ZEKCV(" ", 1, "DBATT", 5, false);
    if (const int32_t member = ZEKGSM(handle, "REF"); member != 0) ZEKCPV(member, ZEKGSM(tokens[0], "REF"));
    ZEKSOR(handle, "HASH", code);
    double qualifier = 0.0;
    // The qualifier is optional: without one the new handle's member is left as created, whereas a
    // missing REF or HASH has already ended the method.
    if (ZEKGOR(tokens[0], "QUALIFIER", qualifier)) ZEKSOR(handle, "QUALIFIER", qualifier);
    // The cast drops the fraction, so 2.9 selects 2.
    ZEKSOR(handle, "INDEX", static_cast<int32_t>(index));
    return handle;
}

}  // namespace krv
