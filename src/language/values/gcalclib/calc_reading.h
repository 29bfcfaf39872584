#pragma once
// What the calculator's operation routines share: vector arithmetic on three
// single-precision reals over the geometry primitives, and the reading of
// items from the queue copy.
#include <cstdint>
#include <span>

#include "geometry/values/mathlib_vectors.h"
#include "language/values/geometric_calculator.h"
#include "runtime/trace/routine_trace.h"

namespace krv::calc {

using CalcTrace = RoutineTrace<kQueryLibrariesFlag>;

// Every operand is evaluated in the world's frame.
inline constexpr int32_t kWorldType = 781187;  // WORL
inline constexpr float kDegreesPerRadian = 57.29578F;
// Below this a cross product or a cosine counts as zero: parallel lines and
// planes, a line normal to a plane.
inline constexpr float kParallelTolerance = 0.0001F;

inline CalcVector minus(const CalcVector& a, const CalcVector& b) {
    CalcVector c{};
    VSUB3(c, a, b);
    return c;
}
inline CalcVector plus(const CalcVector& a, const CalcVector& b) {
    CalcVector c{};
    VSUM(c, a, b);
    return c;
}
inline CalcVector times(float s, const CalcVector& a) {
    CalcVector c = a;
    VMULT(c, s);
    return c;
}
inline CalcVector cross(const CalcVector& a, const CalcVector& b) {
    CalcVector c{};
    VCROSS(c, a, b);
    return c;
}
inline float dot(const CalcVector& a, const CalcVector& b) { return VDOT(a, b); }
inline float length(const CalcVector& a) { return VLEN(a); }
// The unit vector along a; false when a is too short to have a direction.
inline bool normalised(CalcVector& a) {
    int32_t ierr = 0;
    VNORM(a, ierr);
    return ierr == 0;
}
inline float degrees_between(const CalcVector& a, const CalcVector& b) { return SACOS(dot(a, b)) * kDegreesPerRadian; }

// The item starting at the reading position: its first word is its length,
// and all of it lies in the part of the copy that was recorded.
bool item_at(std::span<const int32_t> copy, int32_t position, std::span<const int32_t>& item);
// Moves past the item starting at the reading position.
bool skip_item(std::span<const int32_t> copy, int32_t& position, int32_t& status);

// The compiled block at the reading position evaluated in the world, and its
// kind (1 position, 2 direction, 3 orientation); a status of the evaluation
// is put out and returned.
void evaluate_block(std::span<const int32_t> block, const CalcWorld& world, int32_t& kind, CalcVector& value,
                    int32_t& status);

// A real read where an operation reads one: the world's frame, a value block
// in millimetres.
void value_block_offset(std::span<const int32_t> copy, int32_t& position, float& offset, int32_t& status);

}  // namespace krv::calc
