#pragma once
// Method and destructor routines of object types that stand above the value
// types, found by name: the value types' initialiser binds its methods before
// those owners can be reached from here, so each owner registers its
// routines at start-up, before CXINI runs, and CXINI asks for them by name.
//
// A method is named "OWNER.METHOD(ARGUMENT,ARGUMENT)" (no blanks, "()" for
// none), a destructor "OWNER destructor".
// Implemented in object_callbacks.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

class ZEKBaseObject;
class ZEKVariable;

using ObjectCallback = int32_t(std::span<const int32_t> tokens, int32_t& count, int32_t& error);

// A second registration of a name replaces the first.
void register_object_callback(std::string_view name, ObjectCallback* callback);
// Null when nothing is registered under the name.
ObjectCallback* object_callback(std::string_view name);

// A destructor handed the variable itself rather than its token: it runs
// also for variables that have left the token tables, as the locals of a
// macro and the globals do when they end. One per owner; a second
// registration replaces the first; null when there is none.
using ObjectDestructor = ZEKVariable* (*)(ZEKBaseObject* object, std::span<ZEKVariable* const> arguments,
                                         int32_t count);
void register_object_destructor(std::string_view owner, ObjectDestructor destructor);
ObjectDestructor object_destructor(std::string_view owner);

// The names above, built from their parts.
std::string object_method_name(std::string_view owner, std::string_view method, std::string_view arguments);
std::string object_destructor_name(std::string_view owner);

}  // namespace krv
