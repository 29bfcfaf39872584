#pragma once
// The frames of structural members: the ends and directions of sections,
// generic sections and spines, a section's own axes, the axes turned onto
// its neutral axis or joint line, the catalogue data of p-lines, where a
// p-line runs along a member, the offsets between two p-lines, the frame of
// a p-line and the origin and orientation of an element's catalogue
// geometry. Orientations are 3 x 3 by columns (X, Y, Z); results are in the
// owner's system. Except GSCDIR, which goes to its element, the routines
// read the current element, which must be the element passed; they leave it
// current. Statuses are the p-line statuses (pline_statuses.h); on 210 and
// 211 the outputs keep the values they were set to on entry.
// Implemented in plines/: section_ends.cpp, section_axes.cpp, pline_data.cpp,
// pline_lines.cpp and catalogue_frames.cpp.
#include <cstdint>
#include <span>

#include "geometry/backend/pline_statuses.h"

namespace krv {

// A p-line's catalogue record: x and y at the member's start, the angle of
// its axis in the profile plane (radians), the changes of x and y towards
// the member's end.
inline constexpr std::size_t kPlineRecordSize = 5;
using PlineRecord = std::span<float, kPlineRecordSize>;
using ConstPlineRecord = std::span<const float, kPlineRecordSize>;

// Start and end, and the start, end, reference and axis directions, of the
// current section, generic section or spine.
void GTPSPE(std::span<float, 3> start, std::span<float, 3> end, int32_t& status);
void GTDIRS(std::span<float, 3> start, std::span<float, 3> end, std::span<float, 3> reference,
            std::span<float, 3> axis, int32_t& status);
// The axis direction of a section or generic section, or of the one owning
// a secondary node.
void GSCDIR(std::span<const int32_t, 2> element, std::span<float, 3> axis, int32_t& status);
// The start of the current section.
void GSCORG(std::span<const int32_t, 2> element, std::span<float, 3> origin, int32_t& status);
// The section's own axes (cached) and its ends.
void GSCORI(std::span<const int32_t, 2> element, std::span<float, 9> orientation, std::span<float, 3> start,
            std::span<float, 3> end, int32_t& status);
// The orientation turned onto the neutral axis (ROTNAX, GNAORI) or the joint
// line (GJLORI), and that p-line's position in the profile.
void ROTNAX(std::span<const int32_t, 2> element, std::span<const float, 9> orientation, std::span<float, 9> turned,
            float& x, float& y, int32_t& status);
void GJLORI(std::span<const int32_t, 2> element, std::span<const float, 9> orientation, std::span<float, 9> turned,
            float& x, float& y, int32_t& status);
void GNAORI(std::span<const int32_t, 2> element, std::span<const float, 9> orientation, std::span<float, 9> turned,
            float& x, float& y, int32_t& status);

// The records of the p-line, the neutral axis and the joint line.
void GPDATA(std::span<const int32_t, 2> pline, PlineRecord pline_data, PlineRecord neutral_axis,
            PlineRecord joint_line, int32_t& status);
// The p-line's offset from the joint line at the start and its change, and
// its angle from the neutral axis plus a quarter turn.
void GPLPOS(std::span<const int32_t, 2> pline, std::span<float, 2> offset, std::span<float, 2> change, float& angle,
            int32_t& status);
// The p-line's ends along a section from its start and end and the
// neutral-axis orientation.
void GPLSOF(std::span<const int32_t, 2> element, ConstPlineRecord joint_line, ConstPlineRecord neutral_axis,
            std::span<const int32_t, 2> pline, std::span<const float, 3> section_start,
            std::span<const float, 3> section_end, std::span<const float, 9> neutral_orientation,
            std::span<float, 3> pline_start, std::span<float, 3> pline_end, float& angle);
// The p-line's offsets from the reference p-line at point1 and point2 of a
// tapered member running from base to far.
void GPLOFF(std::span<const int32_t, 2> element, ConstPlineRecord reference, std::span<const int32_t, 2> pline,
            std::span<float, 3> offset1, std::span<float, 3> offset2, bool mirror, std::span<const float, 3> base,
            std::span<const float, 3> far, std::span<const float, 3> point1, std::span<const float, 3> point2);
// The offset of p-line 1 from p-line 2 at a fraction along the member, in
// the profile (GPLOF2) or turned into the element's axes (GPLOF3; PIPOF3 at
// fraction 0 for the current section or joint), and their angle difference.
void GPLOF2(std::span<const int32_t, 2> element, float fraction, std::span<const int32_t, 2> pline1,
            std::span<const int32_t, 2> pline2, std::span<float, 2> offset, float& angle, int32_t& status);
void GPLOF3(std::span<const int32_t, 2> element, float fraction, std::span<const int32_t, 2> pline1,
            std::span<const int32_t, 2> pline2, std::span<float, 3> offset, float& angle, int32_t& status);
void PIPOF3(std::span<const int32_t, 2> pline1, std::span<const int32_t, 2> pline2, std::span<float, 3> offset,
            float& angle, int32_t& status);

// The y and z directions of a line along a section, each written twice.
void GSPVEC(float angle, std::span<const float, 9> orientation, std::span<const float, 3> start,
            std::span<const float, 3> end, std::span<float, 3> y, std::span<float, 3> y_copy, std::span<float, 3> z,
            std::span<float, 3> z_copy);
// The p-line (null: the member's axis) as a line in space, with its y and z
// directions at both ends.
void GSPLNU(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> start,
            std::span<float, 3> end, std::span<float, 3> y_start, std::span<float, 3> z_start,
            std::span<float, 3> y_end, std::span<float, 3> z_end, int32_t& status);
// The frame of a p-line and its offset from the element's origin; PIPLOR for
// the current section or joint.
void GPLORI(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 9> orientation,
            std::span<float, 3> offset, int32_t& status);
void PIPLOR(std::span<const int32_t, 2> pline, std::span<float, 9> orientation, std::span<float, 3> offset,
            int32_t& status);

// The origin of the element's catalogue geometry (cached); PICOPS for the
// current element.
void GCORG3(std::span<const int32_t, 2> element, std::span<float, 3> origin, int32_t& status);
void PICOPS(std::span<float, 3> origin, int32_t& status);
// The origin and orientation of the current section or joint, and the
// orientation of the current element's catalogue geometry.
void PINAPS(std::span<float, 3> position, int32_t& status);
void PINAOR(std::span<float, 9> orientation, int32_t& status);
void PICAOR(std::span<float, 9> orientation, int32_t& status);
// PICAOR then PICOPS for the current section, its axes read once and turned
// onto its neutral axis once for both; false, with nothing answered, where
// the element is no section, its axes cannot be read or a trace is on (then
// the two routines answer each for itself). Off, it always answers false:
// for the tests that compare it with the two routines.
bool section_catalogue_frame(std::span<float, 9> orientation, int32_t& orientation_status,
                             std::span<float, 3> origin, int32_t& origin_status);
void share_section_catalogue_frame(bool share);

}  // namespace krv
