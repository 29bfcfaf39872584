// The one place where a 3D view's words become a picture: everything pushed
// to its segment-library view; updating through the view registry; and the
// printout of the words.
#include <algorithm>
#include <cmath>

#include "geometry/values/mathlib_vectors.h"
#include "graphics/managers/views/view_registry.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/gadget_events.h"

namespace krv {
namespace {

// Turns the words stored for a view into the values its segment-library view takes, then pushes,
// redraws or prints them. view_mapping works out a ViewMapping without changing a word, V3MAPV
// hands it to the pelvane calls, and redraw_view then asks for the picture. A caller therefore
// sets words, maps and redraws in that order. FUP3VW updates through the registry instead of
// mapping here, and V3DMPV only reads.
constexpr float kNearestFront = 1.0F;
constexpr float kSteepElevation = 89.0F;
constexpr int32_t kDumpWidth = 10;
constexpr int32_t kDumpDecimals = 3;

void dump_reals(std::span<const float> values) {
    for (const float v : values) OCREAL(v, kDumpWidth, kDumpDecimals);
}

}  // namespace

// Asks for a redraw only: a changed word that has not been pushed, by V3MAPV or by its own setter,
// does not reach the segment library through this call.
void redraw_view(int32_t view) { pelvane::GLUPDA(HGETI1(view, view3d_word::VIEW_NUMBER)); }

ViewMapping view_mapping(int32_t view) {
    ViewMapping m;
    m.centre = view_vector(view, view3d_word::THROUGH);
    const Vector3 d = view_vector(view, view3d_word::DIRECTION);
    const float range = HGETRF(view, view3d_word::RANGE);
    const Limits6 limits = view_limits(view);
    const Vector3 c = limits_centre(limits);
    const float r = limits_half_diagonal(limits);
    const Vector3 eye = view_eye(view);
    const Vector3 to_centre{c[0] - eye[0], c[1] - eye[1], c[2] - eye[2]};
    const float depth = VDOT(d, to_centre);
    // The limits box is taken as a sphere of half diagonal r about its centre. A cube of side 1000
    // has r about 866, so a centre 2000 ahead of the eye gives front 1134 and back 2866. With the
    // eye inside the sphere, front stays at 1.
    m.front = std::max(depth - r, kNearestFront);
    // Keeps back at least 1 beyond front even for a box behind the eye: depth -2000 gives front 1
    // and back 2.
    m.back = std::max(r + depth, m.front + kNearestFront);

    const float bearing = HGETRF(view, view3d_word::BEARING);
    const float elevation = HGETRF(view, view3d_word::ELEVATION);
    // Looking straight up or down the bearing turns the picture instead.
    if (elevation > kSteepElevation) {
        m.twist = bearing;
        m.eye_vector = {0.0F, 0.0F, -1.0F};
    } else if (elevation < -kSteepElevation) {
        // Looking down, the sign is reversed: bearing 30 at elevation -90 gives twist -30. Exactly
        // -89 still takes the branch below, without twist.
        m.twist = -bearing;
        m.eye_vector = {0.0F, 0.0F, 1.0F};
    } else {
        m.twist = 0.0F;
        m.eye_vector = {-d[0], -d[1], -d[2]};
    }
    m.distance = range;

    const float w = static_cast<float>(HGETI1(view, view3d_word::AREA_WIDTH));
    const float h = static_cast<float>(HGETI1(view, view3d_word::AREA_HEIGHT));
    const float radius = HGETRF(view, view3d_word::RADIUS);
    // The radius spans the smaller side; an area not yet sized has none.
    const float half = h < w || w <= 0.0F ? std::atan2(radius, range) : std::atan2(h * radius / w, range);
    // For radius 100 and range 1000, an area 800 wide and 400 high gives a full angle of about
    // 11.4 degrees; 400 wide and 800 high doubles the radius first and gives about 22.6.
    m.angle = 2.0F * half * kRadiansToDegrees;
    m.scale = 1.0F / radius;
    m.projection = HGETI1(view, view3d_word::PROJECTION);
    m.mode = HGETI1(view, view3d_word::MODE);
    return m;
}

void V3MAPV(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3MAPV");
    const int32_t number = HGETI1(view, view3d_word::VIEW_NUMBER);
    // With no view number or no form window yet, nothing is pushed; the words keep their values
    // for a later call.
    if (number == 0 || !view_form_built(view)) return;
    const ViewMapping m = view_mapping(view);
    pelvane::GLVCEN(number, m.centre);
    pelvane::GLVCLP(number, m.back, m.front);
    pelvane::GLVTWT(number, m.twist);
    pelvane::GLVDIR(number, m.eye_vector, m.distance);
    pelvane::GLVANG(number, m.angle);
    pelvane::GLVSCA(number, m.scale);
    pelvane::GLVPRJ(number, m.projection);
    pelvane::GLVSTY(number, m.mode);
}

void FUP3VW(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/FUP3VW");
    if (!view_form_built(view)) return;
    gfx_view_update(view);
    redraw_view(view);
}

void V3DMPV(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3DMPV");
    const Limits6 l = view_limits(view);
    OCMES(HGETI1(view, view3d_word::PROJECTION) == kPerspective ? "Perspective" : "Parallel");
    OCMES(HGETI1(view, view3d_word::MODE) == kWireline ? ", wireline" : ", shaded");
    OCMES("$/Walkmode: ");
    OCMES(HGETI1(view, view3d_word::WALK) == 1 ? "On" : "Off");
    OCMES("$/Step: ");
    dump_reals(std::array{HGETRF(view, view3d_word::STEP)});
    OCMES("$/Limits:$/  LO ");
    dump_reals(std::array{l[0], l[2], l[4]});
    OCMES("$/  HI ");
    dump_reals(std::array{l[1], l[3], l[5]});
    OCMES("$/Range: ");
    dump_reals(std::array{HGETRF(view, view3d_word::RANGE)});
    OCMES("$/Radius: ");
    dump_reals(std::array{HGETRF(view, view3d_word::RADIUS)});
    OCMES("$/View direction: ");
    dump_reals(view_vector(view, view3d_word::DIRECTION));
    OCMES("$/Through point: ");
    dump_reals(view_vector(view, view3d_word::THROUGH));
    OCFLSH();
}

}  // namespace krv
