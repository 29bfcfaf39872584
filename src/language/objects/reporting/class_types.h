#pragma once
// The class-based object types of the macro language: their registrar, which
// the value types' initialiser calls once at start-up, one registration
// function per type in the order the registrar calls them, and the member
// definition the registrations use.
// zek_register_class_types and zek_define_member are implemented in
// class_registration.cpp, each type's registration beside its class.
#include <string_view>

namespace krv {

// Defines the ten types in order: a type that a method names as an argument
// type is defined before that method.
void zek_register_class_types();

void zek_register_newtestpiece();
void zek_register_testpiece();
void zek_register_expression();
void zek_register_collection();
void zek_register_column();
void zek_register_table();
void zek_register_dateformat();
void zek_register_columnformat();
void zek_register_report();
void zek_register_undoable();

// A member of the type being defined; the engine's internal errors when no
// definition is open or the member cannot be added.
void zek_define_member(std::string_view member, std::string_view type);

}  // namespace krv
