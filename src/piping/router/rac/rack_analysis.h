#pragma once
// The rack router's analysis of one execution: the branches connected to
// each branch met, their legs that run across the rack, and the runs of legs
// inside the rack (the hits) that the layout moves.
// Implemented in rack_collection.cpp and rack_legs.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "piping/router/rac/rack_records.h"

namespace krv {

// The elements one connection away from the element along the attribute: a
// branch end's connection reference, a component's connection reference or
// its reference array. Null and unreachable references and terminals are
// left out.
inline constexpr int32_t kRackConnectionRoom = kRackWalkDepth + 1;
void GETCON(int32_t attribute, std::span<const int32_t, 2> element, std::span<RackRef, kRackConnectionRoom> found,
            int32_t& count);
// Collects the branches connected to the branch, with its legs and hits.
void FINSTR(std::span<const int32_t, 2> branch);
// Whether the connected element leads back to the element left and its
// branch is not collected yet.
bool CKXREF(std::span<const int32_t, 2> from, std::span<const int32_t, 2> connected);
// One level down the walk into the branch reached; false, the walk to stop,
// when it would go too deep or the branch table is full.
bool SAVEIT(const RackWalkLevel& level, std::span<const int32_t, 2> reached, std::span<const int32_t, 2> current);
// One level up; false at the top.
bool RESTIT();

// 1 when v and w are perpendicular, else 0.
int32_t ORTHO(std::span<const float, 3> v, std::span<const float, 3> w);
// Records the legs of the branch that qualify for the layout; false when
// the leg table is full.
bool CKDIRN(std::span<const int32_t, 2> branch);
// The extents across the rack and the outside diameter of the leg; bore is
// the leg's bore, taken when its element has no outside diameter.
void GSIZE(RackLeg& leg, float bore);
// Tests the legs from first on against the rack and records the hits; false
// when the hit table is full.
bool CKIMPG(int32_t first);

}  // namespace krv
