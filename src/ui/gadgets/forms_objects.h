#pragma once
// The forms object kinds of the macro language.
// FVSINI is implemented in fmobjects/forms_object_kinds.cpp, FDFFVA in
// fmobjects/form_methods.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Registers the forms object kinds and their methods with the macro language.
void FVSINI();

// Defines a variable of the type as a member of the form, in its dictionary;
// false for no form, no name, or a name the form already has.
bool FDFFVA(int32_t form, std::string_view name, std::string_view type);

}  // namespace krv
