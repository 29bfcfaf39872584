/*
 * Picks a Z and a reference direction for something that sits on a section. Two keys read Z as an
 * attribute and turn it outwards, while other keys go through a p-line lookup. Both paths take the
 * member's directions from pline_line.
 */
#include "geometry/backend/plines/keyed_axes.h"

#include "geometry/backend/joint_frames.h"
#include "geometry/backend/plines/member_lines.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"

namespace krv::pline_reads {

int32_t keyed_axes(const Ref& section, int32_t key, const Vec3& fallback, Vec3& z, Vec3& reference) {
    member_lines::SpaceLine line;
    int32_t status = 0;
    if (key == kStartDirectionKey || key == kEndDirectionKey) {
        if (!three(key, z)) return kPlineDataMissing;
        const Ref none{};
        status = member_lines::pline_line(section, none, line);
        if (status != 0) return status;
        Vec3 v = line.z_start;
        if (key == kStartDirectionKey) v = mathlib::negate(v);
        if (mathlib::dot(z, v) < 0.0F) z = mathlib::negate(z);
        reference = line.y_start;
        // A reference that cannot give a frame with Z is handed on as it is,
        // so that the frame reports the parallel directions.
        Vec3 across = mathlib::cross(z, mathlib::cross(line.y_start, v));
        if (!mathlib::normalise(across)) reference = across;
        return 0;
    }
    Ref pline{};
    Ref set{};
    GTPLID(key, pline, set);
    status = member_lines::pline_line(section, pline, line);
    if (status != 0) return status;
    reference = line.z_start;
    if (!is_null(pline)) {
        z = line.y_start;
        return 0;
    }
    // The double product leaves the part of fallback at right angles to reference: reference (0,
    // 0, 1) and fallback (1, 0, 1) give (1, 0, 0). A fallback parallel to reference gives zero, so
    // y_start stands in.
    z = mathlib::cross(mathlib::cross(reference, fallback), reference);
    if (!mathlib::normalise(z)) z = line.y_start;
    return 0;
}

}  // namespace krv::pline_reads
