// The geometric methods of DIRECTION: angles, sums, products, parallels and
// projections of direction vectors as they stand (only the results the table
// calls unit are normalised). Each only reads its copies.
#include <cmath>

#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/maths/constants.h"
#include "language/objects/geometry/objects/position_methods.h"

namespace krv {
namespace {

// The object and its one DIRECTION argument; false when either is refused.
bool two_directions(const GeoMethodFrame& frame, D3_Vector& d, D3_Vector& e) {
    // The second read is tried only when the first succeeded, so e may be left unset on false;
    // callers must not use either vector then.
    return geo_direction(frame.copy(0), d) && geo_direction(frame.copy(1), e);
}

}  // namespace

int32_t geo_direction_opposite(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "DIRECTION", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Vector d;
    if (!geo_direction(frame.copy(0), d)) return frame.fail(785);
    // Only the signs change; the length of the vector stays as it was.
    geo_set_direction(frame.result(), frame.world(), -d);
    return frame.result();
}

int32_t geo_direction_angle(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "REAL", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Vector d;
    D3_Vector e;
    if (!two_directions(frame, d, e)) return frame.fail(785);
    double c = d.dot(e);
    // Rounding can carry the dot product of two unit vectors just past 1, where acos gives no
    // number; it is held to 1 or -1 instead. The product is not divided by the lengths, so the
    // angle is true for unit vectors: 0.5 gives 60 degrees.
    if (std::fabs(c) > 1.0) c = c > 0.0 ? 1.0 : -1.0;
    geo_set_real(frame.result(), std::acos(c) * mthDegreesPerRadian);
    return frame.result();
}

int32_t geo_direction_bisect(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "DIRECTION", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Vector d;
    D3_Vector e;
    if (!two_directions(frame, d, e)) return frame.fail(785);
    // Equal and opposite directions are both refused; for opposite ones of the same length the sum
    // below would be zero and have no direction.
    if (d.cross(e).length() <= 1e-6) return frame.fail(879);
    // The sum halves the angle when both vectors have the same length: (1,0,0) and (0,1,0) give
    // about (0.707, 0.707, 0).
    geo_set_direction(frame.result(), frame.world(), (d + e).unit());
    return frame.result();
}

int32_t geo_direction_orthogonal(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "DIRECTION", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Vector d;
    D3_Vector e;
    if (!two_directions(frame, d, e)) return frame.fail(785);
    const D3_Vector cross = d.cross(e);
    // Parallel directions fix no common perpendicular, and their cross product is too short to be
    // made a unit vector.
    if (cross.length() <= 1e-6) return frame.fail(890);
    geo_set_direction(frame.result(), frame.world(), cross.unit());
    return frame.result();
}

int32_t geo_direction_dot(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "REAL", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Vector d;
    D3_Vector e;
    if (!two_directions(frame, d, e)) return frame.fail(785);
    // The plain product, neither clamped as in geo_direction_angle nor divided by the lengths.
    geo_set_real(frame.result(), d.dot(e));
    return frame.result();
}

int32_t geo_direction_cross(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "DIRECTION", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Vector d;
    D3_Vector e;
    if (!two_directions(frame, d, e)) return frame.fail(785);
    // Not normalised and not checked, unlike geo_direction_orthogonal: unit vectors 30 degrees
    // apart give a length of 0.5, and parallel ones give a zero vector without an error.
    geo_set_direction(frame.result(), frame.world(), d.cross(e));
    return frame.result();
}

int32_t geo_direction_is_parallel(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "BOOLEAN", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Vector d;
    D3_Vector e;
    if (!two_directions(frame, d, e)) return frame.fail(785);
    // Opposite directions count as parallel too, since the cross product vanishes for both. For
    // unit vectors its length is the sine of the angle between them.
    geo_set_bool(frame.result(), d.cross(e).length() <= 1e-6);
    return frame.result();
}

int32_t geo_direction_projected(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "DIRECTION", GeoArguments::read);
    if (!frame.unpacked()) return frame.result();
    D3_Vector d;
    mthOrientedPlane plane;
    if (!geo_direction(frame.copy(0), d) || !geo_plane(frame.copy(1), plane)) return frame.fail(785);
    const D3_Vector& n = plane.normal();
    const double nn = n.dot(n);
    // The part of d along the normal. Dividing by n.n makes the length of n irrelevant: d =
    // (1,0,1) and n = (0,0,2) give n * (2 / 4) = (0,0,1), which leaves (1,0,0). A zero normal
    // takes nothing away and avoids a division by zero.
    const D3_Vector along = nn > 0.0 ? n * (d.dot(n) / nn) : D3_Vector();
    geo_set_direction(frame.result(), frame.world(), (d - along).unit());
    return frame.result();
}

}  // namespace krv
