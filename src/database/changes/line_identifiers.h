#pragma once
// Elements found by the line identifiers of structural sections.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The element below the element (of the type) that carries the line name (one
// character per word), in its second form when second is set; status 0 on
// success, else a message number of module 2.
void GTLNID(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> name, int32_t length,
            bool second, std::span<int32_t, 2> reference, int32_t& status);

}  // namespace krv
