#pragma once
// The remaining p-line services: the p-line of a member nearest a line (a
// line of sight through the cursor), the snap position of a secondary node
// along its section, the angle between a joint and the member it cuts, the
// transforms between the systems of two elements, and the empty joint-data
// entry its callers still call. Statuses are the p-line statuses; PATANG
// answers 231 when a frame or angle it needs cannot be computed.
// Implemented in plines/pline_picking.cpp and plines/member_transforms.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kJointAngleFailed = 231;

// The p-line of the current element nearest the line through point along
// direction. flags: clamp the line at its start, at its end, measure on the
// plane at the line's start, and search the member's own axis as well. The
// best candidate so far (distance best, parameter best2 along the line)
// stays in the state so that one search can span several elements.
void GVECPS(std::span<int32_t, 2> pline_found, std::span<const float, 3> point, std::span<const float, 3> direction,
            std::span<const int32_t, 4> flags, float& best, std::span<int32_t, 2> element_used, float& along,
            float& second, float& best2, int32_t& status);
// The same for one p-line (null: the member's own axis) of the current
// section or generic section.
void GVECPL(std::span<const int32_t, 2> pline, std::span<const float, 3> point, std::span<const float, 3> direction,
            std::span<const int32_t, 4> flags, float& best, std::span<int32_t, 2> element_used, float& along,
            float& second, float& best2, int32_t& status);

// The snap position of a secondary node; 210 for any other element.
void GSNPOS(std::span<const int32_t, 2> node, std::span<float, 3> position, int32_t& status);
void PISNPS(std::span<const int32_t, 2> node, std::span<float, 3> position, int32_t& status);
// The angle in degrees of the attached member in the joint's plane: the
// plane code of YPLANE (perpendicular to Y) or of XPLANE.
void PATANG(std::span<const int32_t, 2> joint, int32_t type, int32_t plane, float& angle, int32_t& status);
// The transform from element 2's system into element 1's; each type must be
// its element's.
void GSTRAM(std::span<const int32_t, 2> element1, int32_t type1, std::span<const int32_t, 2> element2,
            int32_t type2, std::span<float, 12> transform, int32_t& status);
// The transform from the structure owning the element to the structure
// owning its attached member; the identity when they are one or either is
// missing.
void SSTRAN(std::span<const int32_t, 2> element, std::span<float, 12> transform);
// Sets the status to 0.
void GSJFDT(int32_t& status);

}  // namespace krv
