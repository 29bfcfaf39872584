#pragma once
// Whether the router may change an element: its lock flag written back
// unchanged would tell, but the puts skip a value held already, so the
// permission check that such a write passes first is asked directly.
// Implemented in write_probe.cpp.
#include <cstdint>
#include <span>

namespace krv {

// True, with no database error left, when a change of the element would be
// refused (or the element cannot be reached).
bool write_refused(std::span<const int32_t, 2> element);

}  // namespace krv
