#pragma once
// The frames of joints, which store only a few attributes (a key naming a
// p-line or an end of the member, an offset, a beta angle, a cutting plane)
// and their place in the hierarchy: their orientation and origin, the end
// at which a section meets them, their neutral-axis direction and end, the
// start and end of their p-lines, and the meeting of a member's p-line with
// a plane. Statuses are the p-line statuses; STACON answers 1 for a joint at
// neither end. These routines read the current element, which must be the
// element passed, except STACON, JPLPOS and PICOFF, which go to the
// elements they are given; all leave the current element as it was.
// Implemented in plines/joint_frames.cpp, plines/joint_origins.cpp and
// plines/joint_plines.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The key of a secondary joint or fitting that names the section's start
// direction or end direction rather than a p-line.
inline constexpr int32_t kStartDirectionKey = 916114;
inline constexpr int32_t kEndDirectionKey = 640552;

// The joint's orientation; GJTOR0 with its own beta taken as 0.
void GJTORI(std::span<const int32_t, 2> joint, int32_t type, std::span<float, 9> orientation, int32_t& status);
void GJTOR0(std::span<const int32_t, 2> joint, int32_t type, std::span<float, 9> orientation, int32_t& status);
// The origin from the joint's own data, and refined against the attached
// member.
void GJDORG(std::span<const int32_t, 2> joint, int32_t type, std::span<float, 3> origin, int32_t& status);
void GJTORG(std::span<const int32_t, 2> joint, int32_t type, std::span<float, 3> origin, int32_t& status);
// True when the joint is the section's start connection, false when it is
// its end connection or neither (status 1).
bool STACON(std::span<const int32_t, 2> joint, std::span<const int32_t, 2> section, int32_t& status);
// A section's axis direction or a joint's Z (cached).
void GNADIR(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> direction, int32_t& status);
// The start and end of a joint's p-line (cached).
void GTJPLS(std::span<const int32_t, 2> joint, int32_t type, std::span<const int32_t, 2> pline,
            std::span<float, 3> point, int32_t& status);
void GTJPLE(std::span<const int32_t, 2> joint, int32_t type, std::span<const int32_t, 2> pline,
            std::span<float, 3> point, int32_t& status);
// The end of the neutral axis of a section, generic section or joint
// (cached).
void GTNAEN(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> point, int32_t& status);
// The start and end of a p-line and the neutral axis's end of the current
// element; 210 for the elements the p-lines do not serve.
void PIPLST(std::span<const int32_t, 2> pline, std::span<float, 3> point, int32_t& status);
void PIPLEN(std::span<const int32_t, 2> pline, std::span<float, 3> point, int32_t& status);
void PINAEN(std::span<float, 3> point, int32_t& status);
// Where the member's p-line at one end (1 start, 2 end), carried through
// the transform, meets the plane through plane_point normal to normal; 202
// when parallel.
void JPLPOS(std::span<const int32_t, 2> member, std::span<const int32_t, 2> pline, int32_t end,
            std::span<const float, 12> transform, std::span<const float, 3> plane_point,
            std::span<const float, 3> normal, std::span<float, 3> point, int32_t& status);
// The offsets of a fixing against a generic section's p-line at one end
// (start when end_flag is set) and against its joint line.
void PICOFF(std::span<const int32_t, 2> fixing, std::span<const int32_t, 2> member, bool end_flag,
            std::span<const float, 3> direction, std::span<float, 3> offset1, std::span<float, 3> offset2,
            int32_t& status);

}  // namespace krv
