#pragma once
// What the module's database-event plugs ask of the spatial map and the
// clash obstruction list: elements whose boxes must be made again, elements
// that left the model (the map change list of maplist/change_list.h), and the
// obstruction list read entry by entry.
// CLOOUT is implemented in clx_clash/element_lists.cpp.
#include <cstdint>
#include <span>

#include "checks/clash/maplist/change_list.h"

namespace krv {

// The obstruction list's entry after index (0: from the start), which moves
// on; ended is set, and nothing else, past the last entry.
void CLOOUT(int32_t& index, std::span<int32_t, 2> element, bool& tube, bool& ended);

}  // namespace krv
