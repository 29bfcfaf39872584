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

// ---- Until the element data cache lands: it holds nothing.
#include "geometry/backend/cache/pline_cache.h"

namespace krv {

int32_t pline_cache_get_pline_start(const DB_Ref&, int32_t, const DB_Ref&, std::span<float, 3>) { return 0; }
void pline_cache_put_pline_start(const DB_Ref&, int32_t, const DB_Ref&, std::span<const float, 3>) {}
int32_t pline_cache_get_pline_end(const DB_Ref&, int32_t, const DB_Ref&, std::span<float, 3>) { return 0; }
void pline_cache_put_pline_end(const DB_Ref&, int32_t, const DB_Ref&, std::span<const float, 3>) {}
int32_t pline_cache_get_axis_end(const DB_Ref&, int32_t, std::span<float, 3>) { return 0; }
void pline_cache_put_axis_end(const DB_Ref&, int32_t, std::span<const float, 3>) {}
int32_t pline_cache_get_axis_direction(const DB_Ref&, int32_t, std::span<float, 3>) { return 0; }
void pline_cache_put_axis_direction(const DB_Ref&, int32_t, std::span<const float, 3>) {}

}  // namespace krv

namespace krv {
void PLCUTB(std::span<const int32_t, 2>, std::span<float, 3>, std::span<float, 3>, int32_t& status) { status = 211; }
}  // namespace krv

// ---- Until the line routines land.
#include <cmath>

#include "geometry/values/mathlib_lines.h"

namespace krv {
void PONLNP(std::span<const float, 3> p0, std::span<const float, 3> d, std::span<const float, 3> p,
            std::span<float, 3> v, float& dist, std::span<float, 3> foot) {
    const float w[3] = {p[0] - p0[0], p[1] - p0[1], p[2] - p0[2]};
    const float a = w[0] * d[0] + w[1] * d[1] + w[2] * d[2];
    float u[3];
    for (int i = 0; i < 3; ++i) u[i] = a * d[i] + p0[i] - p[i];
    dist = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (int i = 0; i < 3; ++i) v[i] = dist > 0.0F ? u[i] / dist : 0.0F;
    for (int i = 0; i < 3; ++i) foot[i] = p[i] + dist * v[i];
}
}  // namespace krv
