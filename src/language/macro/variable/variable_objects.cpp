// Variables of object types: members, and the methods the engine calls itself.
#include <array>

#include "language/macro/current_store.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "runtime/console/console.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Links members to the object that holds them and runs the definition's constructor, destructor,
// assign and dereference methods. Such a method is called through the current store and is handed
// tokens, not pointers, so the variable must still be found by its token; only an object-layer
// destructor gets the variable itself. A missing method is no error: the call is skipped or the
// answer is false.
int32_t call_with_self(ZEKMethod* method, int32_t token) {
    if (method == nullptr) return 0;
    const std::array<int32_t, 1> arguments = {token};
    int32_t error = 0;
    return zek_current_store().callOverload(*method, arguments, error);
}

}  // namespace

// The owner changes only once the table has taken the name, so a refused member keeps the owner it
// had.
bool ZEKVariable::addMember(std::string_view name, ZEKVariable* member) {
    if (!value_.object.members->add(name, member)) return false;
    member->owner_ = this;
    return true;
}

int32_t ZEKVariable::construct_object() {
    if (value_.object.definition != nullptr) call_with_self(value_.object.definition->constructor, token_);
    return 0;
}

int32_t ZEKVariable::destruct_object() {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariable::destruct");
    if (value_.object.definition == nullptr) return 0;
    const ZEKMethod* destructor = value_.object.definition->destructor;
    if (destructor != nullptr && destructor->object_layer) {
        // Handed this variable itself: a variable being destroyed may have
        // left the token tables already (the globals at the end of a run),
        // and its object must still be deleted.
        ZEKVariable* self = this;
        destructor->object(value_.object.instance, std::span<ZEKVariable* const>(&self, 1), 1);
        return 0;
    }
    call_with_self(value_.object.definition->destructor, token_);
    return 0;
}

// True means that a matching constructor was called, not that it succeeded: a result other than 0
// is left as the pending error.
bool ZEKVariable::assignConstruct(ZEKVariable& source) {
    ZEKVariable* target = resolve();
    if (target->type_ < zek_type::first_object || target->value_.object.definition == nullptr) return false;
    ZEKMethod* assign = target->value_.object.definition->assignConstructor(source);
    if (assign == nullptr) return false;
    const std::array<int32_t, 2> arguments = {target->token_, source.token_};
    int32_t error = 0;
    const int32_t result = zek_current_store().callOverload(*assign, arguments, error);
    if (result != 0) zek_set_pending_error(result);
    return true;
}

bool ZEKVariable::dereference(int32_t& status) {
    status = 0;
    ZEKVariable* target = resolve();
    if (target->type_ < zek_type::first_object || target->value_.object.definition == nullptr ||
        target->value_.object.definition->dereference == nullptr) {
        return false;
    }
    status = call_with_self(target->value_.object.definition->dereference, target->token_);
    // An error left pending by the method outranks its result. So false with status 0 means there
    // was no method to call, and false with another status that the call failed.
    if (const int32_t error = zek_take_pending_error(); error != 0) {
        status = error;
        return false;
    }
    if (status == 0) console_output_line("DEREFERENCED TOKEN = 0");
    return true;
}

// References are not followed here: one fails the check like any other built-in type.
ZEKVariable* ZEKVariable::findMember(std::string_view name) const {
    if (type_ < zek_type::first_object) zek_variable_precondition(61);
    return value_.object.members->find(name);
}

}  // namespace krv
