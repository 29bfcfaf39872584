#pragma once
// What the macro routines read of the macro world and of the user.
// Implemented in macro_world.cpp.
#include <cstdint>
#include <vector>

#include "database/objects/db_element.h"

namespace krv::macro_world {

// "/*X" of the macro database; the null element when it cannot be found.
DB_Element world();
// The members of the world of that type (a name code), in order.
std::vector<DB_Element> members(const DB_Element& world, int32_t type);
// The reference attribute; the null element when unset or unreadable.
DB_Element reference(const DB_Element& element, int32_t attribute);
// The teams of the user's team list, in order.
std::vector<DB_Element> user_teams(const DB_Element& user);
// Sets the reference attributes of the element to null, in the kernel;
// false when it refuses.
bool clear_references(const DB_Element& element, const std::vector<int32_t>& attributes);

}  // namespace krv::macro_world
