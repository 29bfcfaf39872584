#pragma once
// The catalogue's non-interactive choice of components.
// Implemented in pending.cpp (the choice is not built: it answers status 899
// naming itself).
#include <cstdint>
#include <span>

namespace krv {

// Chooses up to limit components (all of them when all is set) after the
// remembered reference; their references, two words each, and their count.
// Status 0, or the number of the module 61 message that refuses the choice.
void VCHOOS(bool all, std::span<int32_t, 2> remembered, int32_t limit, std::span<int32_t> references, int32_t& count,
            int32_t& status);

}  // namespace krv
