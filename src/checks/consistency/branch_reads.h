#pragma once
// What the branch checks read and work out alike: nominal bores, points and
// directions in the owner's frame or another element's, angles, the tube
// that follows an end, and the compatibility of two connection types.
// Implemented in branch_reads.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "checks/consistency/error_list.h"

namespace krv::datacon {

using Vector = std::array<float, 3>;

inline constexpr float kHalfTurn = 3.14159265F;
// Bores closer than this are equal.
inline constexpr float kBoreSlack = 0.005F;
// The most p-points whose connections a component lists.
inline constexpr std::size_t kConnectionArray = 40;

// Bores are compared as nominal bores in millimetres.
float nominal_bore(float bore);

// The current element's point and direction in its owner's frame.
Vector own_point(const Vector& point);
Vector own_direction(const Vector& direction);
// A point and direction of element b in element a's frame.
void partner_frame(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b, Vector& point, Vector& direction);

// The angle between two vectors, false when one is too short.
bool angle_between(const Vector& a, const Vector& b, float& angle);
float distance(const Vector& a, const Vector& b);
Vector unit(Vector v);

bool incompatible(int32_t first, int32_t second);

// How two ends line up: the first direction against the second and, when
// the gap between them is wider than 1, the across direction against the
// gap's vector, whose sideways offset must stay within the length
// tolerance. angle is the failing angle, offset the sideways offset.
enum class AlignmentFault { none, direction, offset };
struct Alignment {
    AlignmentFault fault = AlignmentFault::none;
    float angle = kHalfTurn;
    float offset = 0.0F;
};
Alignment alignment(const Vector& first, const Vector& second, float gap, const Vector& vector, const Vector& across,
                    float tolerance);
// The explanation line a report writes after an alignment failure: the
// tolerance and what failed it.
void write_alignment_explanation(const Alignment& fault, float tolerance);

// The bore and connection type of p-point 1 of the tube of that
// specification (the branch head's, or a component's leave tube) for the
// current element, which the tube follows; false when it cannot be read.
bool tube_end(std::span<const int32_t, 2> tube, float& bore, int32_t& connection);

// The catalogue kind of the catalogue element of a specification, through
// the chain specification -> catalogue; the failing step or 0.
enum class SpecificationStep { ok, unset, unreachable, catalogueUnset, catalogueUnreachable };
SpecificationStep catalogue_kind(std::span<const int32_t, 2> specification, int32_t& kind);

}  // namespace krv::datacon
