#pragma once
// The rack router's layout: where each pipe crossing the rack goes across
// it (mode 1) and where its bottom is set down on the rack (mode 2), and the
// drag of everything connected to a moved element that does not run along
// the move.
// Implemented in rack_layout.cpp and rack_moves.cpp.
#include <cstdint>
#include <span>

#include "piping/router/rac/rack_records.h"

namespace krv {

inline constexpr int32_t kRackShiftMode = 1;
inline constexpr int32_t kRackBottomMode = 2;

// Moves hit n (from 1) across the rack (mode 1), or sets the element of
// RACMOV down on it from the point in rack co-ordinates (mode 2: the caller
// sets RACMOV's element, kind and frame branch), then drags the pipework.
void NEWPOS(int32_t mode, int32_t hit, std::span<float, 3> point);
// The move along SDIR of hit n, in rack co-ordinates; the hit's position is
// updated.
RackPoint PSHIFT(int32_t hit);
// The move along BDIR that sets the point down for hit n; the point is
// updated.
RackPoint QSHIFT(int32_t hit, std::span<float, 3> point);

// Records the element as visited and stacks it; false, the line abandoned,
// when a table is full.
bool PUSH(std::span<const int32_t, 2> element, int32_t kind, int32_t arrival);
// Drags the move through the connections of the stacked elements.
void DRLOOP(std::span<const float, 3> direction);
// Whether the top element has a further connection to try.
bool FLEGAL();
// The element reached through the top element's current connection, its
// kind and the connection it is reached by; false when none is.
bool FINDNT(RackRef& element, int32_t& kind, int32_t& arrival);
// Moves the element by the move vector; false when it may not be changed
// (or cannot be reached), the element left where it is.
bool RAMOVE(std::span<const int32_t, 2> element, int32_t kind);
// The direction and position of the top element's current connection in
// the frame branch's co-ordinates.
void FDIR(RackPoint& direction, RackPoint& position);
// Whether v is parallel (or anti-parallel) to the move direction.
bool ANLTDG(std::span<const float, 3> v);
// Orients the element so that the two source directions (its own frame)
// point along the two targets (its owner's frame); false, with 11/3, when
// either pair is parallel.
bool ELORI(std::span<const int32_t, 2> element, std::span<const float, 3> source1, std::span<const float, 3> source2,
           std::span<const float, 3> target1, std::span<const float, 3> target2);

}  // namespace krv
