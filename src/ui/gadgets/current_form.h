#pragma once
// The form and the gadget that the forms definition commands are working on,
// and the objects of the current form by name.
// FRTFNM and FRTGNM are implemented in ui/forms/iminit/current_names.cpp,
// FSHCFD in ui/gadgets/fmobjects/form_methods.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The name cut to the field and blank-padded, and its full length; length 0
// when there is none.
void FRTFNM(std::span<char> name, int32_t& length);
void FRTGNM(std::span<char> name, int32_t& length);
// The object of the current form's member of that name (a property
// reference, a gadget, menu or input mode object, or the form variable
// itself); 0 when the forms are not started, no form is current, or it has
// no such member.
int32_t FSHCFD(std::string_view name);

}  // namespace krv
