#include "geometry/backend/plines/awaited_frames.h"

namespace krv {

namespace {
inline constexpr int32_t kAwaitedMissing = 211;
}

void GTNAID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set) {
    key = 776966;
    pline[0] = pline[1] = set[0] = set[1] = 0;
}
void GTJLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set) { GTNAID(key, pline, set); }
void GTMLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status) {
    GTNAID(key, pline, set);
    status = kAwaitedMissing;
}
void PINAID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status) {
    GTNAID(key, pline, set);
    status = 9;
}
void PIPLID(int32_t, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status) {
    pline[0] = pline[1] = set[0] = set[1] = 0;
    status = 9;
}
void GSCDIR(std::span<const int32_t, 2>, std::span<float, 3>, int32_t& status) { status = kAwaitedMissing; }
void GSCORI(std::span<const int32_t, 2>, std::span<float, 9>, std::span<float, 3>, std::span<float, 3>,
            int32_t& status) {
    status = kAwaitedMissing;
}
void GNAORI(std::span<const int32_t, 2>, std::span<const float, 9>, std::span<float, 9>, float&, float&,
            int32_t& status) {
    status = kAwaitedMissing;
}
void GPLPOS(std::span<const int32_t, 2>, std::span<float, 2>, std::span<float, 2>, float&, int32_t& status) {
    status = kAwaitedMissing;
}
void GSPLNU(std::span<const int32_t, 2>, std::span<const int32_t, 2>, std::span<float, 3>, std::span<float, 3>,
            std::span<float, 3>, std::span<float, 3>, std::span<float, 3>, std::span<float, 3>, int32_t& status) {
    status = kAwaitedMissing;
}
void GPLORI(std::span<const int32_t, 2>, std::span<const int32_t, 2>, std::span<float, 9>, std::span<float, 3>,
            int32_t& status) {
    status = kAwaitedMissing;
}
void PIPLOR(std::span<const int32_t, 2>, std::span<float, 9>, std::span<float, 3>, int32_t& status) {
    status = kAwaitedMissing;
}
void GPLOF2(std::span<const int32_t, 2>, float, std::span<const int32_t, 2>, std::span<const int32_t, 2>,
            std::span<float, 2>, float&, int32_t& status) {
    status = kAwaitedMissing;
}
void GPLOF3(std::span<const int32_t, 2>, float, std::span<const int32_t, 2>, std::span<const int32_t, 2>,
            std::span<float, 3>, float&, int32_t& status) {
    status = kAwaitedMissing;
}

}  // namespace krv

namespace krv {
void PLCUTB(std::span<const int32_t, 2>, std::span<float, 3>, std::span<float, 3>, int32_t& status) { status = 211; }
}  // namespace krv


namespace krv {
void GSGPLD(std::span<const int32_t, 2>, std::span<const int32_t, 2>, bool, SpineSegment&, int32_t& ierr) {
    ierr = 211;
}
void GSGPOS(std::span<const int32_t, 2>, std::span<const int32_t, 2>, bool, float, float, std::span<float, 3>,
            std::span<float, 3>, std::span<float, 3>, int32_t& ierr) {
    ierr = 211;
}
}  // namespace krv
