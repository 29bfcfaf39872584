#pragma once
// A database, extract or stamp a command names: a database or extract by the team word and the name token
// ("TEAM /MODEL"), as its print name. A name that is too long (69, 88) or
// names nothing open (69, 87) is raised at once; the caller abandons.
// Implemented in named_database.cpp.
#include <cstdint>
#include <string>

#include "database/project/sysdblib/stamps.h"

namespace krv {

// The print name the tokens give ("*TEAM/MODEL").
std::string named_database_text();
bool database_named(int32_t& number);
bool extract_named(int32_t& number, int32_t& extract);
// The stamp the name token names; false, with (2, 736) printed, when none
// has that name.
bool stamp_named(ElementWords& stamp);

}  // namespace krv
