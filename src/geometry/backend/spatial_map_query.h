#pragma once
// The spatial map asked for the elements whose boxes meet a box, and for
// the box it holds for the elements a spool lists.
// Implemented in boxes/volume_queries.cpp and boxes/spool_boxes.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The elements of the first count types (the map's default types when count
// is 0) whose map boxes meet the box (low corner, then high corner), or with
// inside lie within it, as (reference, type) triples in a new memory-area
// list; list is 0 when the query cannot be made or finds nothing. More than
// 500 types, or more map types than the query's work lists hold, give
// (69, 122) as well.
void MAPVO2(std::span<const float, 6> box, int32_t& list, std::span<const int32_t> types, int32_t count,
            bool inside);

// The same for the map's default types, meeting the box.
void MAPVOL(std::span<const float, 6> box, int32_t& list);

// The box (low corner, then high corner) of the stored map boxes of the
// elements the spool or field, and those below it, list; status 1 when
// there are none.
void SPLBOX(std::span<const int32_t, 2> element, std::span<float, 6> box, int32_t& status);

}  // namespace krv
