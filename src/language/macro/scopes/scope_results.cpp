// What a line leaves for its scope: the value of its expression, fetched as
// BOOLEAN or REAL, and the pending result of a function.
#include <utility>

#include "language/macro/current_store.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/routine_bridges.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {
namespace {

// The variable of the expression's value as that type; null (with the
// failure made pending or raised) when there is none to read.
const ZEKVariable* expression_result(std::string_view type, int32_t code) {
    int32_t token = 0;
    if (!zek_function_result(type, token)) {
        zek_set_pending_error(token);
        return nullptr;
    }
    const ZEKVariable* variable = zek_current_store().variableOfToken(token);
    if (variable == nullptr) {
        zek_internal_error("ZEK Expression retrieval error");
        return nullptr;
    }
    if (variable->resolvedType() != code || !variable->isSet()) {
        zek_raise_engine_error(73);
        return nullptr;
    }
    return variable;
}

}  // namespace

bool ZEKScope::booleanResult() {
    if (given_condition_ != 0) return std::exchange(given_condition_, 0) > 0;
    const ZEKVariable* variable = expression_result("BOOLEAN", zek_type::boolean);
    const bool condition = variable != nullptr && variable->resolve()->boolValue();
    // What a compiled condition is proven against.
    ZekRunState& state = zek_run_state();
    if (variable != nullptr) ++state.conditions_taken;
    state.last_condition = condition;
    return condition;
}

void ZEKScope::giveCondition(bool condition) { given_condition_ = condition ? 1 : -1; }

double ZEKScope::realResult() {
    const ZEKVariable* variable = expression_result("REAL", zek_type::real);
    return variable == nullptr ? 0.0 : variable->realValue();
}

int32_t ZEKScope::takeFunctionResult() {
    ZekRunState& state = zek_run_state();
    const int32_t token = std::exchange(state.function_result, 0);
    if (token == 0) return 0;
    ZEKLocalVariableStore& current = zek_current_store();
    if (state.result_by_value) {
        current.setScopeLocal(token);
        return token;
    }
    ZEKVariable* target = current.variableOfTokenChecked(token);
    if (target == nullptr) return 0;
    ZEKVariable* reference = current.CreateVariable("", "REFERENCE", false);
    if (reference == nullptr) return 0;
    reference->setReference(*target);
    reference->setlValue(target->isLValue());
    return reference->token();
}

void ZEKScope::setResult(int32_t token, bool by_value) {
    ZekRunState& state = zek_run_state();
    if (state.function_result != 0) {
        zek_internal_error("ZEK FUNCTION: RESULT NOT POPPED");
        return;
    }
    if (by_value) zek_current_store().setScopeGlobal(token);
    state.function_result = token;
    state.result_by_value = by_value;
}

}  // namespace krv
