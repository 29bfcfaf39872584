// The loops' own steps: whether a loop runs again and the next value of its
// variable, its first value, and what a loop lets go of when it ends.
#include <cmath>
#include <string>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {
namespace {

// A loop variable's hold released and its value assignable again.
void let_go(ZEKVariable& variable) {
    // Sets fixed flags, so it does no harm that a loop's last step calls it and exitCleanUp calls
    // it again.
    variable.setDeletable(true);
    variable.setlValue(true);
}

// The REAL value, or the read's status raised as (46, 100): the loop ends.
bool read_loop_value(const ZEKVariable& variable, double& value) {
    int32_t status = 0;
    variable.value(value, status);
    if (status == 0) return true;
    zek_set_message_int(1, status);
    zek_raise_engine_error(100);
    return false;
}

}  // namespace

// The old pointer is read through before it is trusted, which relies on the pool keeping the
// record's memory. A record reused for another variable differs in token or serial and gives null.
ZEKVariable* ZEKBlockVariable::get() const {
    if (variable_ == nullptr || variable_->token() != token_ || variable_->serial() != serial_) return nullptr;
    return variable_;
}

void ZEKBlockVariable::set(ZEKVariable* variable) {
    variable_ = variable;
    token_ = variable == nullptr ? 0 : variable->token();
    serial_ = variable == nullptr ? 0 : variable->serial();
}

void ZEKDoBlock::store_value(double value) {
    ZEKVariable* variable = loopVariable();
    if (variable == nullptr) return;
    if (variable->typeCode() != zek_type::real) {
        // The loop made the variable REAL and holds it; nothing the macro
        // writes can change its type, so this is the engine's own fault.
        zek_internal_error("PRECONDITION Failed");
        return;
    }
    // The variable is read-only to the macro between steps, so it is opened for this one write and
    // closed again.
    variable->setlValue(true);
    variable->setReal(value);
    variable->setlValue(false);
}

bool ZEKDoBlock::returnToDo() {
    const ZEKVariable* variable = loopVariable();
    if (variable == nullptr) return true;
    // A value of 3.7 becomes 4. The answer is true in either case: a plain DO never ends by its
    // own count.
    store_value(std::trunc(variable->realValue()) + 1.0);
    return true;
}

void ZEKDoBlock::initialiseLoopVariable() { store_value(1.0); }

// The block forgets the variable first, so a second call does nothing. A named variable stays in
// the store with its last value; one without a name is released.
void ZEKDoBlock::exitCleanUp(ZEKLocalVariableStore& store) {
    ZEKVariable* variable = loopVariable();
    setLoopVariable(nullptr);
    if (variable == nullptr) return;
    let_go(*variable);
    std::string name;
    if (!store.nameOfToken(variable->token(), name)) store.releaseToken(variable->token());
}

bool ZEKDoFromToByBlock::returnToDo() {
    ZEKVariable* variable = loopVariable();
    if (variable == nullptr) return false;
    double value = 0.0;
    // A failed read ends the loop with the variable still held; exitCleanUp lets it go.
    if (!read_loop_value(*variable, value)) return false;
    const double next = value + by;
    // Multiplying by the sign lets one test serve both directions. TO 10 BY 4 from 9 gives 13, (13
    // - 10) * 1 = 3, and the loop ends with the variable still 9; TO 1 BY -2 from 3 gives 1, (1 -
    // 1) * -1 = 0, and it runs again. BY 0 would pass every time, so runsNoTime has to rule it out
    // beforehand.
    const double sign = by > 0.0 ? 1.0 : (by < 0.0 ? -1.0 : 0.0);
    if ((next - to) * sign <= 0.0) {
        store_value(next);
        return true;
    }
    let_go(*variable);
    return false;
}

void ZEKDoFromToByBlock::initialiseLoopVariable() { store_value(from); }

// FROM 5 TO 1 BY 1 runs no time, while FROM equal to TO runs once for any BY but 0.
bool ZEKDoFromToByBlock::runsNoTime() const { return by == 0.0 || (by > 0.0 && to < from) || (by < 0.0 && to > from); }

// Forgets the array as well, so setArray must come after this call and before firstIteration. The
// variable gets its first value only in firstIteration.
void ZEKDoArrayBlock::initialiseLoopVariable() {
    setArray(nullptr);
    index = -1;
}

// The search starts after index, so -1 finds the first element. With only 2 and 5 defined, index
// goes -1, 2, 5, and then the answer is false with index still 5.
bool ZEKDoArrayBlock::advance(ZEKVariable** element) {
    const ZEKVariable* walked = array();
    if (walked == nullptr || walked->resolvedType() != zek_type::array) return false;
    const int32_t next = walked->resolve()->nextDefinedIndex(index, element);
    if (next < 0) return false;
    index = next;
    return true;
}

void ZEKDoArrayBlock::exitCleanUp(ZEKLocalVariableStore& store) {
    // A VALUES variable that is still a reference is released here without the name check, and the
    // base clean-up then finds no variable. If no element was ever bound, it may not be a
    // reference, and the base deals with it.
    if (kind() == zek_kind::do_values) {
        if (const ZEKVariable* variable = loopVariable(); variable != nullptr && variable->typeCode() == zek_type::reference) {
            const int32_t token = variable->token();
            setLoopVariable(nullptr);
            store.releaseToken(token);
        }
    }
    if (owned_token != 0) {
        store.releaseToken(owned_token);
        owned_token = 0;
    }
    ZEKDoBlock::exitCleanUp(store);
    // The array is asked for again after the releases above, since its record may have gone with
    // owned_token.
    if (ZEKVariable* walked = array()) walked->setDeletable(true);
    setArray(nullptr);
}

bool ZEKDoIndexBlock::returnToDo() {
    ZEKVariable* variable = loopVariable();
    if (variable == nullptr) return false;
    double value = 0.0;
    // The value is read only to check that the variable is still REAL; the next one comes from
    // index.
    if (!read_loop_value(*variable, value)) return false;
    if (!advance()) {
        let_go(*variable);
        return false;
    }
    store_value(index);
    return true;
}

// With no defined element nothing is stored or held. Otherwise both the variable and the array are
// held, so that neither can be deleted during the walk.
void ZEKDoIndexBlock::firstIteration() {
    index = -1;
    if (!advance()) return;
    store_value(index);
    if (ZEKVariable* variable = loopVariable()) {
        variable->setDeletable(false);
        variable->setlValue(false);
    }
    if (ZEKVariable* walked = array()) walked->setDeletable(false);
}

void ZEKDoValuesBlock::bind_element(ZEKVariable* element) {
    ZEKVariable* variable = loopVariable();
    if (variable == nullptr || array() == nullptr || element == nullptr) return;
    if (element->typeCode() == zek_type::reference) {
        zek_raise_engine_error(41);
        return;
    }
    // The hold from the step before is lifted while the reference changes, then set again. The
    // variable is assignable just when the element is, so a read-only element cannot be written
    // through it.
    variable->setDeletable(true);
    variable->setReference(*element);
    variable->setlValue(element->isLValue());
    variable->setDeletable(false);
}

bool ZEKDoValuesBlock::returnToDo() {
    ZEKVariable* variable = loopVariable();
    if (variable == nullptr) return false;
    ZEKVariable* element = nullptr;
    if (!advance(&element)) {
        let_go(*variable);
        return false;
    }
    bind_element(element);
    return true;
}

void ZEKDoValuesBlock::firstIteration() {
    index = -1;
    ZEKVariable* element = nullptr;
    if (!advance(&element)) return;
    bind_element(element);
    // Repeats the hold because bind_element returns before setting it when it refuses the element.
    if (ZEKVariable* variable = loopVariable()) variable->setDeletable(false);
}

}  // namespace krv
