#pragma once
// Points on the p-lines of members: the point of a p-line at a proportion of
// the member plus a distance, with its frame, the element and p-line it was
// found on and the distance along; the p-line clipped by the member's end
// planes, the member line's extent at a connected end, the p-line data at a
// spine point or datum of a generic section, and the connection points the
// consistency checks compare. Statuses are the p-line statuses (0 success,
// 9 no such p-line, 201, 202, 204, 205, 210 an element the p-lines do not
// serve, 211 data missing, 215). Orientations are 3 x 3 by columns.
// Implemented in plines/pline_points.cpp, plines/member_extents.cpp,
// plines/spine_points.cpp and plines/connection_points.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Modes of a p-line point: along the catalogue p-line, between the member's
// end planes, between its cut-back ends, along the member-line extent.
inline constexpr int32_t kPlineModeCatalogue = 0;
inline constexpr int32_t kPlineModeEndPlanes = 1;
inline constexpr int32_t kPlineModeCutBack = 2;
inline constexpr int32_t kPlineModeMemberLine = 3;

// The point of the p-line with the key on the element (on second when
// use_second is set), at proportion x its length + distance, measured from
// the end with from_end; spine selects the spine-point form on generic
// sections.
void PAPDAT(std::span<const int32_t, 2> element, std::span<const int32_t, 2> second, bool use_second, int32_t key,
            float proportion, float distance, bool from_end, int32_t mode, bool spine, std::span<float, 3> position,
            std::span<float, 9> orientation, std::span<int32_t, 2> element_used, float& along,
            std::span<int32_t, 2> pline_used, int32_t& status);
// The position alone; unused is not read.
void PAPPOS(std::span<const int32_t, 2> element, int32_t unused, std::span<const int32_t, 2> second, bool use_second,
            int32_t key, float proportion, float distance, bool from_end, int32_t mode, bool spine,
            std::span<float, 3> position, int32_t& status);
// One axis of the point's orientation: X for the code of XDIR, Z for that of
// ZDIR, Y for any other; a negative code reverses it.
void PLDIR(std::span<const int32_t, 2> element, int32_t unused, std::span<const int32_t, 2> second, bool use_second,
           int32_t key, float proportion, float distance, bool from_end, int32_t mode, bool spine, int32_t axis,
           std::span<float, 3> direction, int32_t& status);
// Point of key 1 minus point of |key 2| (the reverse for a negative key 2);
// a key of 0 stands for the element's neutral axis.
void PLOF(std::span<const int32_t, 2> element, int32_t passed, std::span<const int32_t, 2> second, bool use_second,
          int32_t key1, float proportion, float distance, bool from_end, int32_t mode, bool spine, int32_t key2,
          std::span<float, 3> offset, int32_t& status);
// PAPDAT's worker for sections and generic sections: the point, its frame,
// the p-line's y and z directions there, the element used and the distance
// along.
void GPLDPC(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool from_end, int32_t mode,
            bool spine, float proportion, float distance, std::span<float, 3> position,
            std::span<float, 9> orientation, std::span<float, 3> y, std::span<float, 3> z,
            std::span<int32_t, 2> element_used, float& along, int32_t& status);

// The p-line of the current section or generic section clipped by the
// member's end planes; 202 when it runs parallel to one.
void GTSPLX(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> start,
            std::span<float, 3> end, int32_t& status);
void GTSPLS(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> point,
            int32_t& status);
void GTSPLE(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> point,
            int32_t& status);
// The member line's point at one end (end 1 the start, else the end), cut
// back to what that end connects to.
void GTMLEX(std::span<const int32_t, 2> element, int32_t type, int32_t end, std::span<float, 3> point,
            int32_t& status);
// GTMLEX for the current section or generic section; 210 otherwise.
void PIMLEX(int32_t end, std::span<float, 3> point, int32_t& status);

// The p-line point and frame on a generic section, its spine, a spine point,
// a curve or a datum (a null p-line is the joint line); mode_flag measures
// between the end planes. The element used is the spine point or curve, the
// distance along is within its segment.
void GPLDOP(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool from_end, bool mode_flag,
            float proportion, float distance, std::span<float, 3> position, std::span<float, 9> orientation,
            std::span<float, 3> y, std::span<float, 3> z, std::span<int32_t, 2> element_used, float& along,
            int32_t& status);
// GPLDOP on the joint line; PIPLDP at proportion and distance 0.
void GPLDAP(std::span<const int32_t, 2> element, bool from_end, float proportion, float distance,
            std::span<float, 3> position, std::span<float, 9> orientation, std::span<float, 3> y,
            std::span<float, 3> z, std::span<int32_t, 2> element_used, float& along, int32_t& status);
void PIPLDP(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 9> orientation,
            std::span<float, 3> y, std::span<float, 3> z, std::span<int32_t, 2> element_used, float& along,
            int32_t& status);
// The tapered profile offset (offset in and out, two used) and the profile
// frame of a generic-section p-line point: the profile rotation and the
// profile direction. The p-line is not read.
void GPLDAT(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, float proportion, float length, std::span<const float, 3> y,
            std::span<float, 2> offset, std::span<const float, 2> change, float angle, std::span<float, 9> rotation,
            std::span<float, 3> direction, int32_t& status);

// The connection points of a joint or fitting, six 3-vectors in order: the
// origin, the base point, the point on the joint axis, the point on the
// owning member, the point on the attached member and the point on the
// owning member for the attached member; 205 without an attached member
// (all points still set).
void GSTRPT(std::span<const int32_t, 2> element, int32_t type, std::span<float, 18> points, int32_t& status);
// GSTRPT for SBFI, CMFI, FITT and the joint types; 210 otherwise.
void PISTPT(std::span<const int32_t, 2> element, int32_t type, std::span<float, 18> points, int32_t& status);

}  // namespace krv
