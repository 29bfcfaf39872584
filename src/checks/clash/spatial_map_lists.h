#pragma once
// What the module's database-event plugs ask of the spatial map and the
// clash obstruction list: elements whose boxes must be made again, elements
// that left the model, and the obstruction list read entry by entry.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The element (of the type) goes on the spatial map's update list.
void MLSADD(std::span<const int32_t, 2> element, int32_t type);
// The deleted element leaves the spatial map's lists.
void MPDEL(std::span<const int32_t, 2> element);
// Recomputes the spatial-map boxes of the element and its members.
void VDEMPR(std::span<const int32_t, 2> element);
// At a flush: those of every element on the update list, which is emptied.
void VDEMPR();
// The spatial map's bookkeeping at savework for a database open for writing.
void MUQCCE(int32_t dbno);
// The obstruction list's entry after index (0: from the start), which moves
// on; ended is set, and nothing else, past the last entry.
void CLOOUT(int32_t& index, std::span<int32_t, 2> element, bool& tube, bool& ended);

}  // namespace krv
