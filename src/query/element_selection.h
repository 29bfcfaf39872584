#pragma once
// Stored selections of elements, as the access rules use them: whether an
// element lies in a selection, and the current selection of a command kept
// aside and brought back around such a test.
// Implemented in select/ (LSELCE in pending.cpp until selections are evaluated).
#include <cstdint>
#include <span>

namespace krv {

// True when the selection (a compiled selection, its first word its length)
// takes the element of that type; false whenever a status is set (553, 538,
// 551 for words that are no selection or a damaged one, 557 for an element
// that cannot be made current, or the status of an item). The caller's
// current element and stack are kept.
bool LSELCE(std::span<const int32_t> selection, std::span<const int32_t, 2> element, int32_t type, int32_t& status);
// Keep the decoded state of an evaluation in progress aside around a nested
// test, and bring it back.
void SELSAV();
void SELRES();

}  // namespace krv
