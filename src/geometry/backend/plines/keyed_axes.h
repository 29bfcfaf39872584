#pragma once
// The axes that a secondary joint or a fitting takes from the section it
// sits on, by its key: the section's start or end direction made to point
// out of the member, or the p-line of the key (the fallback direction made
// perpendicular to the member when the section has no such p-line).
// Implemented in keyed_axes.cpp.
#include <cstdint>

#include "geometry/backend/plines/pline_reads.h"

namespace krv::pline_reads {

// Z and the reference direction of the frame; the current element is the
// section. A p-line status on failure.
int32_t keyed_axes(const Ref& section, int32_t key, const Vec3& fallback, Vec3& z, Vec3& reference);

}  // namespace krv::pline_reads
