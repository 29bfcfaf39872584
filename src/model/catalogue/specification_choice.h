#pragma once
// The catalogue's non-interactive choice of components for the current
// element.
// Implemented in choose/choice_walk.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Chooses up to limit components for the current element to fill its target
// attribute (selectors without an answer take their default with
// use_defaults, else every member is tried), from the choose record's start
// (null: the element's own specification); their references, two words each,
// and their count. Status 0, or the number of the message that refuses the
// choice (module 61; 52 is module 42's).
void VCHOOS(bool use_defaults, int32_t target, int32_t limit, std::span<int32_t> references, int32_t& count,
            int32_t& status);

}  // namespace krv
