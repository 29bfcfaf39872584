#pragma once
// The PROFILE methods filed in the object callback table, with the type's
// destruction callback. Implemented in profile_methods.cpp.
namespace krv {

void register_profile_methods();

}  // namespace krv
