// Where a profile meets a line, an arc's circle or another profile.
#include <vector>

#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/profile/profile_tolerances.h"
#include "language/objects/geometry/profile/span_crossings.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Every exit of the three intersectionsWith methods comes through here, so the script gets an
// ARRAY even after an error, filled from an empty list of points.
ZEKToken positions(ZEKProfile& profile, const std::vector<D3_Point>& points) {
    const ZEKToken array = profile_new_variable("ARRAY");
    geo_set_position_array_mm(array, profile.originToken(), points);
    return array;
}

}  // namespace

// Only the directions of the normals count. Planes at heights 0 and 50 are parallel, and so are
// two planes that face opposite ways. A profile without a plane is parallel to nothing.
bool ZEKProfile::isParallel(const mthOrientedPlane& other) {
    mthOrientedPlane plane;
    if (!orientedPlane(plane)) return false;
    const D3_Vector n = plane.normal();
    const D3_Vector m = other.normal();
    return n.isEqual(m, kProfileCrossing, kProfileCrossing) || n.isEqual(-m, kProfileCrossing, kProfileCrossing);
}

// Gives the factor for a bulge carried over from the other plane. An arc that turns left seen from
// one side turns right seen from the other, so opposite normals give -1. Planes at an angle also
// give 1.0, so the factor means something only once isParallel has held.
double ZEKProfile::orientationFactor(const mthOrientedPlane& other) {
    mthOrientedPlane plane;
    if (!orientedPlane(plane)) return 1.0;
    return plane.normal().isEqual(-other.normal(), kProfileCrossing, kProfileCrossing) ? -1.0 : 1.0;
}

// The line must already be in the coordinates of the plane passed in, because the crossings are
// lifted back to 3D through that same plane. Points are appended, and whatever out held before
// stays.
void ZEKProfile::lineIntersectionPoints(const D2_FLine& line, const mthOrientedPlane& plane,
                                        std::vector<D3_Point>& out) {
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr) return;
    std::vector<D2_Point> found;
    for (int i = 1; i <= geometry->numberOfSpans(); ++i) line_span_crossings(line, geometry->span(i), found);
    for (const D2_Point& p : found) out.push_back(plane.to3D(p));
}

void ZEKProfile::arcIntersectionPoints(const D2_Arc& circle, const mthOrientedPlane& plane,
                                       std::vector<D3_Point>& out) {
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr) return;
    std::vector<D2_Point> found;
    for (int i = 1; i <= geometry->numberOfSpans(); ++i) circle_span_crossings(circle, geometry->span(i), found);
    for (const D2_Point& p : found) out.push_back(plane.to3D(p));
}

ZEKToken ZEKProfile::intersectionsWithLine(ZEKToken line) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/intersectionsWithLine");
    std::vector<D3_Point> points;
    D3_Point a;
    D3_Point b;
    mthOrientedPlane plane;
    if (!geo_line_wrt_mm(line, originToken(), a, b) || !orientedPlane(plane)) {
        geo_raise_error(2, 785, true);
        return positions(*this, points);
    }
    // The 2D points carry no height, so a line lying off the profile's plane is met by its image
    // in that plane.
    lineIntersectionPoints(D2_FLine(plane.to2D(a), plane.to2D(b)), plane, points);
    return positions(*this, points);
}

ZEKToken ZEKProfile::intersectionsWithArc(ZEKToken arc) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/intersectionsWithArc");
    std::vector<D3_Point> points;
    mthOrientedPlane arcPlane;
    mth2Arc value;
    if (!geo_arc_wrt_mm(arc, originToken(), arcPlane, value)) {
        geo_raise_error(2, 785, true);
        return positions(*this, points);
    }
    mthOrientedPlane plane;
    // A circle in a tilted plane would appear as an ellipse in this one, which a centre and a
    // radius cannot describe. Planes that are not parallel are therefore refused.
    if (!orientedPlane(plane) || !isParallel(arcPlane)) {
        geo_raise_error(2, 830, true);
        return positions(*this, points);
    }
    // Only the arc's circle counts: its centre and radius in this plane.
    const D2_Point centre = plane.to2D(arcPlane.to3D(value.centre()));
    // Start and end are the same point, which makes the arc a full turn: centre (10, 0) and radius
    // 5 give (15, 0) twice.
    arcIntersectionPoints(D2_Arc(centre, value.radius(), centre + D2_Vector(value.radius(), 0.0),
                                 centre + D2_Vector(value.radius(), 0.0), true),
                          plane, points);
    return positions(*this, points);
}

// Appends the other profile's spans in this profile's coordinates, going through 3D. The planes
// must be parallel, since a span keeps its shape only then. Nothing is appended when the other has
// no geometry or plane.
void ZEKProfile::spansInPlane(ZEKProfile& other, const mthOrientedPlane& plane, std::vector<D2_Span>& out) {
    const D2_Profile* geometry = other.profileData();
    mthOrientedPlane otherPlane;
    if (geometry == nullptr || !other.orientedPlane(otherPlane)) return;
    const double factor = orientationFactor(otherPlane);
    for (int i = 1; i <= geometry->numberOfSpans(); ++i) {
        const D2_Span span = geometry->span(i);
        // With opposite normals a bulge of 0.5 becomes -0.5, so the arc still bows to the same
        // side in space.
        out.emplace_back(plane.to2D(otherPlane.to3D(span.start())), factor * span.bulge(),
                         plane.to2D(otherPlane.to3D(span.end())));
    }
}

// The spans in others must already be in this profile's plane, as spansInPlane leaves them. A null
// out asks only for yes or no. With first set, the search ends after the first span of this
// profile that meets anything, so out can still receive several points from that span.
bool ZEKProfile::profilesCross(const std::vector<D2_Span>& others, bool first, std::vector<D2_Point>* out) {
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr) return false;
    bool any = false;
    std::vector<D2_Point> found;
    for (int i = 1; i <= geometry->numberOfSpans(); ++i) {
        const D2_Span a = geometry->span(i);
        const D2_Limits box = a.limits();
        for (const D2_Span& b : others) {
            D2_Limits grown = b.limits();
            // Growing one of the two boxes lets spans that only just touch, or miss by less than
            // the tolerance, reach the exact test in span_crossings.
            grown.expand(2.0 * kProfileCrossing);
            if (!box.overlaps(grown)) continue;
            span_crossings(a, b, found);
        }
        if (!found.empty()) {
            any = true;
            if (out != nullptr) out->insert(out->end(), found.begin(), found.end());
            // The list is reused, so without this the points of one span would be added again with
            // those of the next.
            found.clear();
            if (first) break;
        }
    }
    return any;
}

ZEKToken ZEKProfile::intersectionsWithProfile(ZEKToken other) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile::intersectionsWithProfile");
    std::vector<D3_Point> points;
    ZEKProfile b(other);
    mthOrientedPlane plane;
    mthOrientedPlane otherPlane;
    if (!orientedPlane(plane) || !b.orientedPlane(otherPlane)) {
        geo_raise_error(2, 785, true);
        return positions(*this, points);
    }
    if (!isParallel(otherPlane)) {
        geo_raise_error(2, 830, true);
        return positions(*this, points);
    }
    // spansInPlane and profilesCross pass over missing geometry silently. This test turns it into
    // an error, which keeps it apart from two profiles that do not meet.
    if (profileData() == nullptr || b.profileData() == nullptr) {
        geo_raise_error(2, 785, true);
        return positions(*this, points);
    }
    std::vector<D2_Span> others;
    spansInPlane(b, plane, others);
    std::vector<D2_Point> found;
    profilesCross(others, false, &found);
    // The crossings are in this profile's plane, so for two parallel planes at different heights
    // the points lie on this profile and not on the other.
    for (const D2_Point& p : found) points.push_back(plane.to3D(p));
    return positions(*this, points);
}

}  // namespace krv
