#pragma once
// Until the p-line lookups and section frames land: the routines of theirs
// that the joint, point and transform routines call, as stand-ins that find
// nothing. Implemented in awaited_frames.cpp.
#include <cstdint>
#include <span>

namespace krv {

void GTNAID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set);
void GTJLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set);
void GTMLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status);
void PINAID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status);
void PIPLID(int32_t key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status);
void GSCDIR(std::span<const int32_t, 2> element, std::span<float, 3> axis, int32_t& status);
void GSCORI(std::span<const int32_t, 2> element, std::span<float, 9> orientation, std::span<float, 3> start,
            std::span<float, 3> end, int32_t& status);
void GNAORI(std::span<const int32_t, 2> element, std::span<const float, 9> orientation, std::span<float, 9> turned,
            float& x, float& y, int32_t& status);
void GPLPOS(std::span<const int32_t, 2> pline, std::span<float, 2> offset, std::span<float, 2> change, float& angle,
            int32_t& status);
void GSPLNU(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> start,
            std::span<float, 3> end, std::span<float, 3> y_start, std::span<float, 3> z_start,
            std::span<float, 3> y_end, std::span<float, 3> z_end, int32_t& status);
void GPLORI(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 9> orientation,
            std::span<float, 3> offset, int32_t& status);
void PIPLOR(std::span<const int32_t, 2> pline, std::span<float, 9> orientation, std::span<float, 3> offset,
            int32_t& status);
void GPLOF2(std::span<const int32_t, 2> element, float fraction, std::span<const int32_t, 2> pline1,
            std::span<const int32_t, 2> pline2, std::span<float, 2> offset, float& angle, int32_t& status);
void GPLOF3(std::span<const int32_t, 2> element, float fraction, std::span<const int32_t, 2> pline1,
            std::span<const int32_t, 2> pline2, std::span<float, 3> offset, float& angle, int32_t& status);

}  // namespace krv

namespace krv {
// The cut-back p-line ends of the current member.
void PLCUTB(std::span<const int32_t, 2> reference, std::span<float, 3> start, std::span<float, 3> end,
            int32_t& status);
}  // namespace krv

#include "geometry/backend/plines/spine_segments.h"

namespace krv {
// The segment of a p-line of the generic section that begins at the spine
// point, and the point and tangent at fraction x length + distance along it.
void GSGPLD(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool flag, SpineSegment& segment,
            int32_t& ierr);
void GSGPOS(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool flag, float fraction,
            float distance, std::span<float, 3> position, std::span<float, 3> tangent, std::span<float, 3> normal,
            int32_t& ierr);
}  // namespace krv
