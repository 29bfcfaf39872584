#pragma once
// The form and the gadget that the forms definition commands are working on,
// and the objects of the current form by name.
// FRTFNM and FRTGNM are implemented in ui/forms/iminit/current_names.cpp,
// FSHCFD in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The name cut to the field and blank-padded, and its full length; length 0
// when there is none.
void FRTFNM(std::span<char> name, int32_t& length);
void FRTGNM(std::span<char> name, int32_t& length);
// The token of the current form's object of that name; 0 when none.
int32_t FSHCFD(std::string_view name);

}  // namespace krv
