#pragma once
// Which loop encloses which: a ray from the middle of one side, away from
// the area the loop encloses, is cast against the candidate loops, and the
// nearest one whose boundary it leaves from inside encloses the loop. Holes
// hang from their nearest outer loop or, with none, on the null chain; an
// unchanged outer loop takes the membership of the loop around it.
// Implemented in z2q_inner_sort.cpp.
#include <cstdint>

namespace krv {

// Results of one ray against one loop.
inline constexpr int32_t kRayMisses = -2;
inline constexpr int32_t kRayStartsOnLoop = -3;
inline constexpr int32_t kRayLeavesFace = 1;
inline constexpr int32_t kRayEntersFace = -1;
inline constexpr int32_t kRayAmbiguous = 0;
// A loop's ray is tried again after this many ambiguities at most.
inline constexpr int32_t kMostAmbiguousRays = 11;

// The inner sort of the two-object operation, and of one object.
void TIDHS2(const int32_t& first_loop);
void TISHS2(const int32_t& first_loop);
// The ray from (px, py) along the unit (dx, dy), as far as reach, against the
// loop: the result above, the distance of the nearest crossing (it starts at
// reach) and the edge of the last side looked at.
void RAYLP2(const double& px, const double& py, const double& dx, const double& dy, const double& reach,
            const int32_t& loop, int32_t& result, double& nearest, int32_t& edge);
// The first ray of a side: its middle, and the unit normal to its right
// when sense is true, to its left when false.
void GETMI2(const int32_t& side, double& px, double& py, double& dx, double& dy, const bool& sense);
// Another ray after count ambiguous ones: further along the side, or the
// first ray of the next side of the loop, which side then names.
void BADMI2(int32_t& side, double& px, double& py, double& dx, double& dy, const bool& sense, const int32_t& count);

}  // namespace krv
