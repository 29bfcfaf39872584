#pragma once
// The name-ordered walk that the global and the local stores share.
// Implemented in name_views.cpp.
#include <cstdint>
#include <string>

#include "language/macro/engine_data.h"

namespace krv {

// Rebuilds the view from the table when flagged, then answers the token of
// the next name that still names a variable (with its name and type name),
// or 0 at the end.
int32_t next_in_name_order(OrderedNames& view, const StringTable<ZEKVariable>& names, std::string& name,
                           std::string& type_name);

}  // namespace krv
