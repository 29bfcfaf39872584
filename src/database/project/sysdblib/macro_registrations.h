#pragma once
// The registration of an inter-database macro below the macro world "/*X",
// and the session's database entries the registration refers to.
// Implemented in macro_registrations.cpp.
#include <array>
#include <cstdint>
#include <string>

#include "database/objects/db_element.h"

namespace krv::macro_world {

// The entry of the session's current databases (at most the first 300) that
// has that database number; null when none has.
DB_Element session_database_entry(int32_t number);

// The name of a session database entry; empty for a null entry.
std::string database_name(const DB_Element& entry);

// Registers the macro of the number for the team (the link) and the two
// databases (the second may be null): on the world's member whose link is
// `reuse` (null: a free member), else on a new member after the last. False
// when the kernel refuses.
bool register_macro(const DB_Element& world, int32_t number, const DB_Element& team, const DB_Element& first,
                    const DB_Element& second, const std::array<int32_t, 2>& reuse = {});

}  // namespace krv::macro_world
