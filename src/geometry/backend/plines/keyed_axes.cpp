#include "geometry/backend/plines/keyed_axes.h"

#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/plines/joint_frames.h"
#include "geometry/backend/section_frames.h"

namespace krv::pline_reads {

namespace {
inline constexpr int32_t kKeyedAxesMissing = 211;
}

int32_t keyed_axes(const Ref& section, int32_t key, const Vec3& fallback, Vec3& z, Vec3& reference) {
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    std::array<float, 3> ys{};
    std::array<float, 3> zs{};
    std::array<float, 3> ye{};
    std::array<float, 3> ze{};
    int32_t status = 0;
    if (key == kStartDirectionKey || key == kEndDirectionKey) {
        if (!rd::three(key, z)) return kKeyedAxesMissing;
        const Ref none{};
        GSPLNU(section, none, start, end, ys, zs, ye, ze, status);
        if (status != 0) return status;
        Vec3 v = zs;
        if (key == kStartDirectionKey) v = mathlib::negate(v);
        if (mathlib::dot(z, v) < 0.0F) z = mathlib::negate(z);
        reference = ys;
        // A reference that cannot give a frame with Z is handed on as it is,
        // so that the frame reports the parallel directions.
        Vec3 across = mathlib::cross(z, mathlib::cross(ys, v));
        if (!mathlib::normalise(across)) reference = across;
        return 0;
    }
    Ref pline{};
    Ref set{};
    GTPLID(key, pline, set);
    GSPLNU(section, pline, start, end, ys, zs, ye, ze, status);
    if (status != 0) return status;
    reference = zs;
    if (!rd::is_null(pline)) {
        z = ys;
        return 0;
    }
    z = mathlib::cross(mathlib::cross(reference, fallback), reference);
    if (!mathlib::normalise(z)) z = ys;
    return 0;
}

}  // namespace krv::pline_reads
