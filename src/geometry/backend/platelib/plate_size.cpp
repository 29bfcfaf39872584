// The plate query: the element's geometry as a boundary body, its plate face
// chosen, and the body measured in the frame of the face's best edge.
#include <cmath>
#include <memory>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/elements/entry_support.h"
#include "geometry/backend/plate_size.h"
#include "geometry/backend/platelib/plate_extent.h"
#include "geometry/backend/platelib/plate_outline.h"
#include "geometry/modeller/am_body.h"
#include "geometry/modeller/am_body_parts.h"
#include "geometry/modeller/gm_cc_facet_data.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "runtime/trace/mtr_entry.h"
#include "system/text/name_codes.h"

namespace platelib {
namespace {

constexpr int32_t kNoPlateFace = 12;
constexpr int32_t kCylindrical = 2;
constexpr double kParallel = 0.1;       // |n x Z| below this: the same direction
constexpr double kUpFaceBonus = 0.5;
constexpr double kDegreesPerRadian = 180.0 / 3.1415926;

constexpr double kResolution = 0.051;
constexpr double kNormalisation = 0.051;
constexpr double kTangent = 0.0087266;
constexpr double kFacet = 0.5;

bool parallel(const D3_Vector& a, const D3_Vector& b) { return a.cross(b).length() < kParallel; }

// The extents along the frame's x and y axes of the body's vertices taken
// into it, as the tolerance sort measures them. Only the vertices are read,
// so only they are taken into the frame, as the body's own transform takes
// them (and leaves them where it refuses the frame).
void extents(AM_Body& body, const D3_Transform& into, double& along_x, double& along_y) {
    const bool moves = into.isOrthogonal(0.001) && into.determinant() > 0.0;
    if (measuring_plates_by_every_pass()) body.transform(into);
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(static_cast<std::size_t>(body.numberOfVertices()));
    ys.reserve(xs.capacity());
    for (int32_t i = 0; i < body.numberOfVertices(); ++i) {
        const D3_Point& at = body.vertex(i).point();
        const D3_Point p = moves && !measuring_plates_by_every_pass() ? into.apply(at) : at;
        xs.push_back(p.x());
        ys.push_back(p.y());
    }
    along_x = tolerance_sorted_extent(xs);
    along_y = tolerance_sorted_extent(ys);
}

// The faces that may be the plate's, best first.
void collect_faces(const AM_Body& body, const D3_Vector& up, score_table<panel_face>& faces) {
    for (int32_t i = 0; i < body.numberOfFaces(); ++i) {
        const AM_Face& face = body.face(i);
        if (face.surface() != nullptr && face.surface()->type() == kCylindrical) continue;
        auto entry = std::make_unique<panel_face>();
        entry->perimeter = outer_loop_length(face);
        entry->score = entry->perimeter;
        entry->face = &face;
        const D3_Vector& n = face.plane().normal();
        if (parallel(n, up) && n.dot(up) > 0.0) entry->score += kUpFaceBonus;
        faces.adopt(std::move(entry));
    }
    faces.sort(false);
}

const AM_Face& plate_face(score_table<panel_face>& faces, const D3_Vector& own_z) {
    for (int32_t i = 0; i < faces.size(); ++i) {
        if (parallel(faces.element(i)->face->plane().normal(), own_z)) return *faces.element(i)->face;
    }
    return *faces.first()->face;
}

// The frame on the edge: x along it, y across into the outline, z up.
bool edge_frame(circuit_info& circuit, D3_Transform& frame) {
    circuit.calculateScores();
    circuit.sort(false);
    const circuit_edge& best = *circuit.first();
    if (best.direction.isZero()) return false;
    const D3_Point& origin = best.start->point();
    D3_Vector x = best.direction;
    D3_Vector y = circuit.normal().cross(x).unit();
    if (y.dot(circuit.centre() - origin) < 0.0) y = -y;
    D3_Vector z = x.cross(y);
    if (z.z() < 0.0) {
        x = -x;
        z = x.cross(y);
    }
    return frame.setFromOriginAndAxes(origin, x, y);
}

}  // namespace

int32_t measure_plate_item(int32_t item, const D3_Transform& to_world, const D3_Transform& angle_frame,
                           const D3_Vector& own_z, double& length, double& width, double& angle) {
    const std::unique_ptr<AM_Body> body = item == 0 ? nullptr : gm_CreateBody(item);
    if (!body || body->numberOfVertices() == 0 || body->numberOfFaces() == 0) return kNoPlateFace;
    body->transform(to_world);
    score_table<panel_face> faces;
    collect_faces(*body, to_world.applyToVector(D3_ZAxis), faces);
    if (faces.size() == 0) return kNoPlateFace;
    circuit_info circuit(plate_face(faces, own_z));
    if (circuit.size() == 0 || !circuit.hasNormal()) return kNoPlateFace;
    D3_Transform frame;
    if (!edge_frame(circuit, frame)) return kNoPlateFace;
    const D3_Vector x_world = frame.applyToVector(D3_XAxis);
    D3_Transform into_plate;
    if (!frame.inverseInto(into_plate)) return kNoPlateFace;
    extents(*body, into_plate, length, width);
    const D3_Vector in_frame = angle_frame.inverse().applyToVector(x_world);
    const double radians = in_frame.x() == 0.0 && in_frame.y() == 0.0 ? 0.0 : std::atan2(in_frame.y(), in_frame.x());
    angle = radians * kDegreesPerRadian;
    return 0;
}

}  // namespace platelib

namespace krv {
namespace {

constexpr int32_t kType = name_code("TYPE");
constexpr int32_t kOwner = name_code("OWNER");
constexpr int32_t kWorldTransform = name_code("WTRANS");

// The element's world transform; the identity when it cannot be read.
D3_Transform world_transform(std::span<const int32_t, 2> element) {
    int32_t stack = 0;
    DSAVE(stack);
    DGOTO(element);
    int32_t type = 0;
    if (db_last_error() == 0) DGETI(kType, type);
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    std::array<float, 12> reals{};
    int32_t count = 0;
    int32_t status = 0;
    GATRAR(element, type, kWorldTransform, reals, count, status);
    if (status != 0 || count < 12) return {};
    return element_access::transform_from_reals(reals);
}

std::array<int32_t, 2> owner_of(std::span<const int32_t, 2> element) {
    int32_t stack = 0;
    DSAVE(stack);
    std::array<int32_t, 2> owner{};
    DGOTO(element);
    if (db_last_error() == 0) DGETF(kOwner, owner);
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    return owner;
}

}  // namespace

int32_t queryPlateSize(std::span<const int32_t, 2> element, double& length, double& width, double& angle) {
    const MTR_Entry trace("platelib/queryPlateSize");
    // These stay in force after the query, as every later build finds them.
    gm_SetResolutionTolerance(platelib::kResolution);
    gm_SetDefaultNormalisationTolerance(platelib::kNormalisation);
    gm_SetDefaultTangentTolerance(platelib::kTangent);
    gm_SetDefaultFacetTolerance(platelib::kFacet);
    D3_Transform placement;
    const int32_t item = ovx_build_element_item(DB_Ref(element[0], element[1]), placement);
    const D3_Transform owner = world_transform(owner_of(element));
    const D3_Transform to_world = owner * placement;
    const D3_Vector own_z = world_transform(element).applyToVector(D3_ZAxis);
    // The angle is read in the owner's frame: a plate turned by its own
    // orientation reports the turn, as one turned within its outline does.
    const int32_t status = platelib::measure_plate_item(item, to_world, owner, own_z, length, width, angle);
    ovx_remove_unheld(item);
    return status;
}

}  // namespace krv
