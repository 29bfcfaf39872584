// The camera's direction and position: direction, bearing and elevation kept
// in step, the eye kept in walk mode, walking and panning.
#include <algorithm>
#include <cmath>

#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"

namespace krv {
namespace {

constexpr float kSnapTolerance = 1e-5F;

bool walking(int32_t view) { return HGETI1(view, view3d_word::WALK) == 1; }

// The unit vector of d; false for a null one.
bool unit_of(std::span<const float, 3> d, Vector3& unit) {
    unit = {d[0], d[1], d[2]};
    int32_t error = 0;
    VNORM(unit, error);
    return error == 0;
}

// After the direction changed in walk mode: the through point again at the
// range from the old eye.
void keep_eye(int32_t view, const Vector3& eye) {
    put_view_vector(view, view3d_word::THROUGH,
                    along(eye, HGETRF(view, view3d_word::RANGE), view_vector(view, view3d_word::DIRECTION)));
}

// Bearing B and elevation L stored, and the direction made from them.
void turn_to(int32_t view, float bearing, float elevation) {
    const bool walk = walking(view);
    const Vector3 eye = view_eye(view);
    HPUTR1(view, view3d_word::BEARING, bearing);
    HPUTR1(view, view3d_word::ELEVATION, elevation);
    const Vector3 d = bearing_direction(bearing, elevation);
    static_cast<void>(V3PDIR(view, d));
    if (walk) keep_eye(view, eye);
    V3STAT(view, footer_part::DIRECTION);
}

// -180 and 180 stay as they are; anything beyond comes back by whole turns.
float wrapped_bearing(float bearing) {
    if (bearing > 180.0F) return bearing - 360.0F * std::ceil((bearing - 180.0F) / 360.0F);
    if (bearing < -180.0F) return bearing + 360.0F * std::ceil((-180.0F - bearing) / 360.0F);
    return bearing;
}

}  // namespace

Vector3 bearing_direction(float bearing, float elevation) {
    const float b = bearing * kDegreesToRadians;
    const float l = elevation * kDegreesToRadians;
    return {std::sin(b) * std::cos(l), std::cos(b) * std::cos(l), std::sin(l)};
}

bool V3PDIR(int32_t view, std::span<const float, 3> direction) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3PDIR");
    Vector3 unit{};
    // A null direction would reach the library as no direction at all, and
    // bearing and elevation would no longer describe the view.
    if (!unit_of(direction, unit)) return false;
    Vector3 axis{};
    VNAXIS(unit, axis);
    put_view_vector(view, view3d_word::DIRECTION, LVEQ(unit, axis, kSnapTolerance) ? axis : unit);
    return true;
}

void V3DIRN(int32_t view, std::span<const float, 3> direction) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3DIRN");
    Vector3 unit{};
    if (!unit_of(direction, unit)) return;
    const Vector3 d{direction[0], direction[1], direction[2]};
    const Vector3 eye = view_eye(view);
    static_cast<void>(V3PDIR(view, d));
    // The eye stays only when the through point is the range away along the
    // unit direction, whatever length the caller's vector has.
    if (walking(view)) keep_eye(view, eye);
    if (d[0] != 0.0F || d[1] != 0.0F) HPUTR1(view, view3d_word::BEARING, std::atan2(d[0], d[1]) * kRadiansToDegrees);
    HPUTR1(view, view3d_word::ELEVATION, std::atan2(d[2], std::hypot(d[0], d[1])) * kRadiansToDegrees);
    F3BDUP(view);
    V3STAT(view, footer_part::DIRECTION);
}

void V3BEAR(int32_t element, float bearing) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3BEAR");
    const int32_t view = view_of_element(element);
    if (!std::isfinite(bearing) || !is_view3d(view)) return;
    turn_to(view, wrapped_bearing(bearing), HGETRF(view, view3d_word::ELEVATION));
}

void V3ELEV(int32_t element, float elevation) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3ELEV");
    const int32_t view = view_of_element(element);
    if (!std::isfinite(elevation) || !is_view3d(view)) return;
    turn_to(view, HGETRF(view, view3d_word::BEARING), std::clamp(elevation, -90.0F, 90.0F));
}

void V3RANG(int32_t view, float range) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3RANG");
    if (walking(view)) {
        put_view_vector(view, view3d_word::THROUGH,
                        along(view_vector(view, view3d_word::THROUGH), range - HGETRF(view, view3d_word::RANGE),
                              view_vector(view, view3d_word::DIRECTION)));
    }
    HPUTR1(view, view3d_word::RANGE, range);
    V3STAT(view, footer_part::PROJECTION);
}

void V3FROM(int32_t view, std::span<const float, 3> eye) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3FROM");
    put_view_vector(view, view3d_word::THROUGH,
                    along({eye[0], eye[1], eye[2]}, HGETRF(view, view3d_word::RANGE), view_vector(view, view3d_word::DIRECTION)));
}

void V3TWDS(int32_t view, std::span<const float, 3> point) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3TWDS");
    const Vector3 eye = view_eye(view);
    const Vector3 towards{point[0] - eye[0], point[1] - eye[1], point[2] - eye[2]};
    Vector3 d{};
    // A point at the eye gives no direction to turn to.
    if (!unit_of(towards, d)) return;
    static_cast<void>(V3PDIR(view, d));
    put_view_vector(view, view3d_word::THROUGH, along(eye, HGETRF(view, view3d_word::RANGE), d));
    V3DIRN(view, d);
}

void V3MOVE(int32_t view, float factor) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3MOVE");
    put_view_vector(view, view3d_word::THROUGH,
                    along(view_vector(view, view3d_word::THROUGH), HGETRF(view, view3d_word::STEP) * factor,
                          view_vector(view, view3d_word::DIRECTION)));
}

void V3PAN(int32_t view, float dx, float dy) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3PAN");
    const float s = HGETI1(view, view3d_word::PROJECTION) == kPerspective ? HGETRF(view, view3d_word::STEP)
                                                                           : HGETRF(view, view3d_word::RADIUS) / 6.0F;
    const float b = HGETRF(view, view3d_word::BEARING) * kDegreesToRadians;
    const float l = HGETRF(view, view3d_word::ELEVATION) * kDegreesToRadians;
    const Vector3 right{std::cos(b), -std::sin(b), 0.0F};
    const Vector3 up{-std::sin(l) * std::sin(b), -std::sin(l) * std::cos(b), std::cos(l)};
    const Vector3 shift = along({dx * s * right[0], dx * s * right[1], dx * s * right[2]}, dy * s, up);
    Vector3 through{};
    VSUM(through, view_vector(view, view3d_word::THROUGH), shift);
    put_view_vector(view, view3d_word::THROUGH, through);
}

}  // namespace krv
