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
