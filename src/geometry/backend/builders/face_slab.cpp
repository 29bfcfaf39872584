/*
 * Turns the polygon element that is current into a thin solid: the positions of its vertex members
 * are gathered in order, a normal is summed from them, and the outline is flattened into that
 * normal's plane, extruded there and placed back in the element's frame as a member of the owner.
 */
#include <vector>

#include "geometry/backend/access/element_access.h"
#include "geometry/backend/builders/face_solids.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/values/d3_transform.h"

namespace krv {

namespace {

namespace ea = element_access;

inline constexpr int32_t kFacePointType = 813985;
inline constexpr int32_t kFaceVertexType = 719964;
inline constexpr int32_t kFacePosition = 545713;
// Thin enough to stand for a face, thick enough to be a solid.
inline constexpr double kSlabThickness = 0.99;

std::vector<D3_Point> face_positions() {
    std::vector<D3_Point> out;
    ea::for_each_member([&](const DB_Ref&) {
        const int32_t type = ea::element_type();
        std::array<double, 3> p{};
        // A member of another type, or one whose position does not read, is passed over.
        if ((type == kFacePointType || type == kFaceVertexType) && ea::real_array(p, kFacePosition, 3))
            out.emplace_back(p[0], p[1], p[2]);
        return true;
    });
    return out;
}

}  // namespace

void ovx_add_face_slab(int32_t owner) {
    const std::vector<D3_Point> points = face_positions();
    if (points.size() < 3) return;
    const D3_Point& p0 = points.front();
    D3_Vector normal;
    // A fan of triangles about p0, so concave outlines sum correctly and the order of the vertices
    // sets the sign. For (0,0), (1,0), (1,1), (0,1) it adds 0, 1 and 1 along z, twice the area.
    for (std::size_t i = 1; i < points.size(); ++i) normal += cross(points[i - 1] - p0, points[i] - p0);
    if (normal.isZero()) return;
    // Into the face's plane: p0 to the origin, the normal to +z.
    D3_Transform into_plane;
    into_plane.setZDirection(normal.unit());
    into_plane.translate(-into_plane.applyToVector(D3_Vector(p0.x(), p0.y(), p0.z())));
    // The outline is drawn in the flat frame, so the placement needs the way back.
    const D3_Transform back = into_plane.inverse();
    int32_t profile = 0;
    for (const D3_Point& p : points) {
        const D3_Point local = into_plane.apply(p);
        const D2_Point flat(local.x(), local.y());
        if (profile == 0) {
            profile = gm_CreateProfile(flat);
        } else {
            gm_AddSpan(0.0, flat, profile);
        }
    }
    gm_AddEndSpan(0.0, profile);
    const int32_t slab = gm_CreateExtrusion(profile, kSlabThickness);
    const int32_t placement = gm_CreateTransform();
    gm_SetTransform(placement, back);
    gm_AddMember(slab, placement, owner);
}

}  // namespace krv
