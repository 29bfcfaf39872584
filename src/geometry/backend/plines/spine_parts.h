#pragma once
// The parts of a spine as the spine routines read them: the members of the
// spine in order with their types, and the positions and directions they
// hold. Every read clears the kernel error it met.
// Implemented in spine_reading.cpp.
#include <cstdint>
#include <vector>

#include "database/objects/db_ref.h"
#include "geometry/backend/spine_segments.h"

namespace krv::spine_parts {

inline constexpr int32_t kSpine = 3471220;
inline constexpr int32_t kSpinePoint = 240493876;
inline constexpr int32_t kCurve = 3635364;

struct Member {
    DB_Ref reference;
    int32_t type = 0;
};

// The spine that owns the element, and its members in order; false when
// the element or its owner cannot be reached.
bool spine_members(const DB_Ref& element, DB_Ref& spine, std::vector<Member>& members);
// A three-real attribute of the element; false when it cannot be read.
bool read_three(const DB_Ref& element, int32_t code, SpineVector& out);
// A direction of the spine, (0, 0, 1) when unset or unreadable.
SpineVector spine_direction(const DB_Ref& spine, int32_t code);

}  // namespace krv::spine_parts
