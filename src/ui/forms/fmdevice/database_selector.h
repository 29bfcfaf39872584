#pragma once
// The database selector: a selector list filled with the path of the current
// element from the world down and with its members, so that the user can
// walk the model from a form. Installed as forms plug 10.
// Implemented in database_selector.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Mode 1 the path and the members, the current element's line selected;
// mode 2 the path only, line 1 selected; mode 3 the members only, the
// current element's line among them selected.
void KRVDBO(int32_t selector, int32_t mode);
// The member types the type's definition allows, its first ones when there
// are more than the list holds; their count (-1: any type, 0: none or the
// definition could not be read). Nothing is written past the list.
int32_t allowed_member_types(int32_t type, std::span<int32_t> types);
// Installs KRVDBO in the forms plug table.
void install_database_selector();

}  // namespace krv
