/*
 * Defines an object type in the macro engine from its table of methods, and carries values between
 * method callbacks and macro variables. Registration opens the type, gives it destructor and
 * members, closes it, and then defines the methods, so the order of the engine calls matters. The
 * argument readers look at the resolved variable and answer false, null, 0 or a null element for
 * unsuitable input, raising no error themselves. The result makers hand back a new temporary, or
 * null when none was made. A variable holds its object by raw pointer, so storing and destroying
 * pass it through a unique_ptr.
 */
#include "language/objects/reporting/class_methods.h"

#include <string>

#include "language/macro/macro_objects.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/reporting/evaluator.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/object_layer_entries.h"
#include "language/objects/reporting/class_types.h"

namespace krv {
namespace {

// The kind of an object type whose values are instances of a class.
constexpr int32_t kClassObjectKind = 2;

// The argument when it is there, set and of the type; else null.
const ZEKVariable* set_argument(ClassArguments arguments, std::size_t index, int32_t type) {
    // Index 0 is the receiver, so a method's own arguments start at 1. An unset variable counts as
    // missing.
    if (index >= arguments.size() || arguments[index] == nullptr) return nullptr;
    const ZEKVariable* argument = arguments[index]->resolve();
    return argument->typeCode() == type && argument->isSet() ? argument : nullptr;
}

}  // namespace

void zek_register_class(std::string_view type, ZEKMethodCallback destructor, std::span<const ClassMethod> methods,
                        std::span<const ClassMember> members, bool attribute_methods) {
    // The destructor and member calls below name no type: they act on the definition opened here,
    // so a failed opening must end the registration.
    if (ZEKSDX(type) || zek_define_object(type, kClassObjectKind) != 0) return;
    zek_set_destructor(destructor);
    for (const ClassMember& member : members) zek_define_member(member.name, member.type);
    if (attribute_methods) zek_add_attribute_methods(type);
    zek_end_object();
    for (const ClassMethod& method : methods) {
        zek_define_method(method.name, method.callback);
        // The receiver's type goes in as argument 0, ahead of the table's own types: a row listing
        // REAL for COLLECTION is defined as COLLECTION, REAL.
        zek_define_argument(type);
        for (const std::string_view argument : method.arguments) zek_define_argument(argument);
        zek_end_method();
    }
}

void zek_store_object(ZEKVariable& variable, std::unique_ptr<ZEKBaseObject> object) {
    ZEKVariable& target = *variable.resolve();
    // Takes the old object before its pointer is overwritten; it is deleted on return, when the
    // variable already holds the new one.
    const std::unique_ptr<ZEKBaseObject> previous(target.getObject());
    target.setObject(object.release());
}

ZEKVariable* destroy_class_object(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const std::unique_ptr<ZEKBaseObject> owned(self);
    // The pointer is cleared only if the variable still holds this very object, and before owned
    // deletes it on return.
    if (!arguments.empty() && arguments[0] != nullptr && arguments[0]->getObject() == self) {
        arguments[0]->setObject(nullptr);
    }
    return nullptr;
}

ZEKVariable* class_object_valid(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    if (self == nullptr) return nullptr;
    return zek_boolean_result(self->isValid());
}

ZEKVariable* zek_real_result(double value) {
    ZEKVariable* result = zek_new_variable("REAL");
    if (result != nullptr) result->setReal(value);
    return result;
}

ZEKVariable* zek_boolean_result(bool value) {
    ZEKVariable* result = zek_new_variable("BOOLEAN");
    if (result != nullptr) result->setBool(value);
    return result;
}

ZEKVariable* zek_string_result(std::string_view text) {
    ZEKVariable* result = zek_new_variable("STRING");
    if (result != nullptr) result->setValue(std::string(text));
    return result;
}

// On false the caller's value stays as it was, as in the two readers below.
bool zek_real_argument(ClassArguments arguments, std::size_t index, double& value) {
    const ZEKVariable* argument = set_argument(arguments, index, zek_type::real);
    if (argument != nullptr) value = argument->realValue();
    return argument != nullptr;
}

bool zek_integer_argument(ClassArguments arguments, std::size_t index, int32_t& value) {
    const ZEKVariable* argument = set_argument(arguments, index, zek_type::real);
    if (argument != nullptr) value = argument->intValue();
    return argument != nullptr;
}

bool zek_string_argument(ClassArguments arguments, std::size_t index, std::string& text) {
    const ZEKVariable* argument = set_argument(arguments, index, zek_type::string);
    if (argument != nullptr) text = argument->stringValue();
    return argument != nullptr;
}

DB_Element zek_element_of_dbref(const ZEKVariable& dbref) {
    DB_Element element;
    zek_element_from_dbref(element, dbref.token());
    return element;
}

DB_Element zek_dbref_argument(ClassArguments arguments, std::size_t index) {
    if (index >= arguments.size() || arguments[index] == nullptr) return DB_Element();
    return zek_element_of_dbref(*arguments[index]->resolve());
}

ZEKVariable* zek_dbref_result(const DB_Element& element) { return zek_variable_of(zek_dbref_from_element(element)); }

const ZEKVariable* zek_array_argument(ClassArguments arguments, std::size_t index) {
    if (index >= arguments.size() || arguments[index] == nullptr) return nullptr;
    const ZEKVariable* array = arguments[index]->resolve();
    // Only the type is tested, not isSet.
    return array->typeCode() == zek_type::array ? array : nullptr;
}

// A result of 0 can mean a missing member as well as a member that is 0; the caller cannot tell
// them apart.
int32_t zek_whole_member(const ZEKVariable& object, std::string_view name) {
    const ZEKVariable* member = object.findMember(name);
    if (member == nullptr) return 0;
    member = member->resolve();
    if (member->typeCode() != zek_type::real || !member->isSet()) return 0;
    return member->intValue();
}

}  // namespace krv
