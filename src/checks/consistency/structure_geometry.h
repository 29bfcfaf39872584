#pragma once
// The geometry the structural checks share: the perpendicular and parallel
// limits derived from the alignment tolerance, the angle rule of joints and
// sections, and vectors carried between frames.
// Implemented in structure_geometry.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "checks/consistency/branch_reads.h"

namespace krv::datacon {

// Two directions are perpendicular when the magnitude of their dot product
// (as stored, not made unit) is below the perpendicular limit, parallel and
// of one sense when it is at least the parallel limit.
struct StructureLimits {
    float perpendicular = 0.0F;
    float parallel = 1.0F;
    bool perpendicular_pair(const Vector& a, const Vector& b) const;
    bool parallel_pair(const Vector& a, const Vector& b) const;
};
// The limits of the alignment tolerance as it stands now.
StructureLimits structure_limits();

// Two angle values (hundredths of a degree) agree when their sum is 0 or a
// whole turn or more.
bool angles_agree(int32_t sum);

float dot(const Vector& a, const Vector& b);
Vector difference(const Vector& a, const Vector& b);
float length(const Vector& v);
// A point by the whole transform, a direction by its rotation only.
Vector carried_point(std::span<const float, 12> transform, const Vector& point);
Vector carried_direction(std::span<const float, 12> transform, const Vector& direction);

}  // namespace krv::datacon
