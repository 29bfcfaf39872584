// A profile mirrored, moved, turned and run backwards in its own plane.
#include <cmath>

#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/profile/profile_tolerances.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

// Reflects each vertex in the line as projected into the profile's plane. All checks come before
// the first change, so a line that cannot be read or is too short leaves the geometry as it was.
void ZEKProfile::mirror(ZEKToken line) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/mirror(ZEKToken)");
    D3_Point a;
    D3_Point b;
    if (!geo_line_wrt_mm(line, originToken(), a, b)) return;
    mthOrientedPlane plane;
    if (!orientedPlane(plane)) return;
    D2_Profile* geometry = profileData();
    if (geometry == nullptr) return;
    const D2_FLine axis(plane.to2D(a), plane.to2D(b));
    if (axis.length() <= kProfileTolerance) {
        geo_raise_error(2, 837, true);
        return;
    }
    // A reflection turns the sense of every arc.
    const auto image = [&axis](const D2_Point& v) {
        // The foot of the perpendicular is the midpoint between a vertex and its image: for the
        // axis y = 0, (3, 2) has foot (3, 0) and image (3, -2).
        const D2_Point foot = axis.project(v);
        return foot + (foot - v);
    };
    // Built apart and then assigned over the old geometry, so the stored handle stays valid.
    D2_Profile mirrored(image(geometry->firstVertex()), geometry->numberOfSpans());
    // Spans count from 1 and vertex i ends span i; vertex 0 is the start and has no bulge.
    for (int i = 1; i <= geometry->numberOfSpans(); ++i) {
        const D2_Point& v = geometry->vertex(i);
        mirrored.addSpan(-geometry->bulge(i), image(v));
    }
    *geometry = mirrored;
}

void ZEKProfile::offset(ZEKToken dx, ZEKToken dy) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/offset(ZEKToken, ZEKToken)");
    double x = 0.0;
    double y = 0.0;
    D2_Profile* geometry = profileData();
    // Both distances must be readable, so a profile is never moved in one direction only.
    if (!geo_real_mm(dx, x) || !geo_real_mm(dy, y) || geometry == nullptr) {
        geo_raise_error(2, 785, true);
        return;
    }
    // The shift is in the co-ordinates of the profile's plane; POSITION and ORIENTATION stay
    // unchanged.
    geometry->shift(D2_Vector(x, y));
}

void ZEKProfile::rotate(ZEKToken angle, ZEKToken position) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/rotate(ZEKToken, ZEKToken)");
    D2_Profile* geometry = profileData();
    D3_Point centre;
    double degrees = 0.0;
    // An angle that cannot be read turns nothing.
    if (geometry == nullptr || !geo_position_wrt_mm(position, originToken(), centre) || !geo_real(angle, degrees)) {
        geo_raise_error(2, 785, true);
        return;
    }
    mthOrientedPlane plane;
    // orientedPlane raises its own error when the members cannot be read, so none is added here.
    if (!orientedPlane(plane)) return;
    geometry->rotate(degrees, plane.to2D(centre));
}

void ZEKProfile::reverse() {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/reverse(ZEKToken, ZEKToken)");
    D2_Profile* geometry = requiredData();
    // Missing geometry raises an error in requiredData, while a profile without spans is quietly
    // left alone.
    if (geometry != nullptr && geometry->numberOfSpans() > 0) geometry->reverse();
}

}  // namespace krv
