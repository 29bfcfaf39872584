#pragma once
// What every method callback of the class-based object types shares: the
// registration of a type from its table of methods, the object check, the
// default constructor, the destructor, VALID, and the temporaries that carry
// results.
// Implemented in class_methods.cpp.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"
#include "language/macro/variable/base_object.h"
#include "language/macro/variable/zek_method.h"
#include "language/macro/variable/zek_variable.h"

namespace krv {

using ClassArguments = std::span<ZEKVariable* const>;

// One method of a type: its name, its callback and its argument types after
// the receiver.
struct ClassMethod {
    std::string_view name;
    ZEKMethodCallback callback;
    std::initializer_list<std::string_view> arguments;
};

struct ClassMember {
    std::string_view name;
    std::string_view type;
};

// Defines the type (kind 2) with its destructor, members and methods in the
// order given. A second start of the module finds the type defined and
// leaves it.
void zek_register_class(std::string_view type, ZEKMethodCallback destructor, std::span<const ClassMethod> methods,
                        std::span<const ClassMember> members = {}, bool attribute_methods = false);

// The receiver's object as the class, or null when it holds none or one of
// another class: every method but the constructors and ASSIGN then gives no
// result.
template <class T>
T* class_object(ZEKBaseObject* self) {
    return dynamic_cast<T*>(self);
}

// Puts the object into the variable. An object it already holds is deleted
// first: the variable owns exactly one.
void zek_store_object(ZEKVariable& variable, std::unique_ptr<ZEKBaseObject> object);

// The receiver's object, made in its default state first when it holds none.
template <class T>
T* class_object_or_new(ZEKBaseObject* self, ZEKVariable& receiver) {
    if (T* object = class_object<T>(self)) return object;
    auto made = std::make_unique<T>();
    T* object = made.get();
    zek_store_object(receiver, std::move(made));
    return object;
}

// The default constructor: a fresh object, replacing any the receiver held.
template <class T>
ZEKVariable* construct_class_object(ZEKBaseObject* /*self*/, ClassArguments arguments, int32_t /*count*/) {
    zek_store_object(*arguments[0], std::make_unique<T>());
    return arguments[0];
}

// The destructor: the object deleted once, the variable left holding none.
ZEKVariable* destroy_class_object(ZEKBaseObject* self, ClassArguments arguments, int32_t count);

// VALID: a BOOLEAN of isValid; no result without an object.
ZEKVariable* class_object_valid(ZEKBaseObject* self, ClassArguments arguments, int32_t count);

// The argument's object of class T, or null when it is no such variable.
template <class T>
T* argument_object(ClassArguments arguments, std::size_t index) {
    if (index >= arguments.size() || arguments[index] == nullptr) return nullptr;
    return class_object<T>(arguments[index]->resolve()->getObject());
}

// ASSIGN: the source's state copied by the class's assign, into a default
// object first when the receiver holds none; nothing when the source holds
// no object of the class.
template <class T>
ZEKVariable* assign_class_object(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const T* source = argument_object<T>(arguments, 1);
    if (source != nullptr) class_object_or_new<T>(self, *arguments[0])->assign(*source);
    return nullptr;
}

// New temporaries holding a result.
ZEKVariable* zek_real_result(double value);
ZEKVariable* zek_boolean_result(bool value);
ZEKVariable* zek_string_result(std::string_view text);

// The argument as a REAL, an integer truncated toward zero; false when it is
// missing, unset or no REAL.
bool zek_real_argument(ClassArguments arguments, std::size_t index, double& value);
bool zek_integer_argument(ClassArguments arguments, std::size_t index, int32_t& value);
// The argument's text; false when it is missing, unset or no STRING.
bool zek_string_argument(ClassArguments arguments, std::size_t index, std::string& text);
// The element a DBREF names; the null element when REF1 or REF2 is missing.
DB_Element zek_element_of_dbref(const ZEKVariable& dbref);
// The argument's element; the null element when there is no argument.
DB_Element zek_dbref_argument(ClassArguments arguments, std::size_t index);
// A new DBREF temporary of the element, or null.
ZEKVariable* zek_dbref_result(const DB_Element& element);
// The argument when it is an ARRAY; else null.
const ZEKVariable* zek_array_argument(ClassArguments arguments, std::size_t index);
// A REAL member's whole part; 0 when the member is missing, unset or no REAL.
int32_t zek_whole_member(const ZEKVariable& object, std::string_view name);

}  // namespace krv
