#pragma once
// Stored selections of elements, as the access rules use them: whether an
// element lies in a selection, and the current selection of a command kept
// aside and brought back around such a test.
// Implemented in select/ (LSELCE in pending.cpp until selections are evaluated).
#include <cstdint>
#include <span>

namespace krv {

// True when the selection (a compiled selection, its first word its length)
// takes the element of that type; status 111 when the selection does not
// apply.
bool LSELCE(std::span<const int32_t> selection, std::span<const int32_t, 2> element, int32_t type, int32_t& status);
void SELSAV();
void SELRES();

}  // namespace krv
