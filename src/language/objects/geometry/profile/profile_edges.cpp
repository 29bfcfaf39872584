// A profile's edges as LINE and ARC objects, and closing it.
#include <cmath>

#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/profile/profile_tolerances.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Below this size an edge is shown as a LINE.
constexpr double kStraightEdge = 0.0004;

}  // namespace

// Without geometry the count is 0, so the range test in edge() turns down every index.
std::size_t ZEKProfile::numberOfEdges() {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/numberOfEdges()");
    const D2_Profile* geometry = profileData();
    return geometry == nullptr ? 0 : static_cast<std::size_t>(geometry->numberOfSpans());
}

// Edges count from 1 and vertices from 0: edge 3 runs from vertex 2 to vertex 3, while its bulge
// is stored under 3. When the result is false, start, end and bulge keep the values the caller
// gave them.
bool ZEKProfile::edgeWorldData(std::size_t i, const mthOrientedPlane& plane, D3_Point& start, D3_Point& end,
                               double& bulge) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/edgeWorldData");
    const D2_Profile* geometry = profileData();
    if (geometry == nullptr || i == 0 || i > static_cast<std::size_t>(geometry->numberOfSpans())) return false;
    const int index = static_cast<int>(i);
    start = plane.to3D(geometry->vertex(index - 1));
    end = plane.to3D(geometry->vertex(index));
    bulge = geometry->bulge(index);
    return true;
}

ZEKToken ZEKProfile::edge(std::size_t i) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/edge");
    mthOrientedPlane plane;
    const bool planed = orientedPlane(plane);
    // Control may come back from the error. The index then fails again in edgeWorldData, and the
    // caller gets an unset LINE.
    if (i == 0 || i > numberOfEdges()) geo_raise_error(2, 828, true);
    D3_Point start;
    D3_Point end;
    double bulge = 0.0;
    if (!planed || !edgeWorldData(i, plane, start, end, bulge)) {
        profile_trace(" ZEKProfile::edge - ERROR created unset LINE");
        return profile_new_variable("LINE");
    }
    // The bulge is signed, so its size is compared: 0.0004 still gives a LINE, -0.0005 an ARC.
    if (std::fabs(bulge) <= kStraightEdge) {
        profile_trace("  ZEKProfile::edge - LINE ");
        const ZEKToken line = profile_new_variable("LINE");
        geo_set_line_mm(line, originToken(), start, end);
        return line;
    }
    profile_trace(" ZEKProfile::edge - ARC ");
    // No null test is needed, since edgeWorldData has just succeeded on the same geometry and
    // index.
    const D2_Profile* geometry = profileData();
    const int index = static_cast<int>(i);
    const mth2Arc arc(geometry->vertex(index - 1), geometry->vertex(index), bulge);
    // The ARC gets a copy of the profile's plane with the origin moved to the arc's centre; the
    // profile's own plane stays as it was.
    mthOrientedPlane arcPlane = plane;
    arcPlane.setOrigin(plane.to3D(arc.centre()));
    const ZEKToken result = profile_new_variable("ARC");
    geo_set_arc_mm(result, arc, arcPlane, originToken());
    return result;
}

ZEKToken ZEKProfile::edges() {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/edges");
    const ZEKToken array = profile_new_variable("ARRAY");
    mthOrientedPlane plane;
    // The plane serves only as a test here: without one the script gets an empty ARRAY and no
    // error from this method.
    if (!orientedPlane(plane)) return array;
    ZEKToken circle = 0;
    // A circle goes out as one element and not as the spans it is built from.
    if (profileIsCircle(&circle)) {
        profile_append(array, circle);
        return array;
    }
    const std::size_t n = numberOfEdges();
    for (std::size_t i = 1; i <= n; ++i) profile_append(array, edge(i));
    return array;
}

// Three vertices are enough, as two arcs can run A, B, A. A single span has two vertices and never
// counts as closed.
bool ZEKProfile::isClosed() {
    const D2_Profile* geometry = profileData();
    return geometry != nullptr && geometry->numberOfVertices() > 2 &&
           geometry->firstVertex() == geometry->lastVertex();
}

// Moves the last vertex onto the first and adds no span. A gap equal to the tolerance is still
// closed, and the tolerance's sign is ignored. On false the profile is unchanged.
bool ZEKProfile::closeSmallGap(double tolerance) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/closeSmallGap");
    D2_Profile* geometry = profileData();
    if (geometry == nullptr || geometry->numberOfVertices() < 2) return false;
    if (geometry->firstVertex().distance(geometry->lastVertex()) > std::fabs(tolerance)) return false;
    geometry->setVertex(geometry->numberOfVertices() - 1, geometry->firstVertex());
    return true;
}

void ZEKProfile::close(double tolerance) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/close");
    D2_Profile* geometry = profileData();
    if (geometry == nullptr || geometry->numberOfVertices() <= 1) return;
    // One straight span encloses nothing, so it is left open; a single arc goes on to be closed.
    if (geometry->numberOfVertices() == 2 && geometry->span(1).isStraight()) return;
    // A profile that already ends at its start has a gap of 0 and is settled by closeSmallGap, so
    // the geometry's own close() runs only for a gap wider than the tolerance.
    if (!closeSmallGap(tolerance)) geometry->close(0.0);
}

}  // namespace krv
