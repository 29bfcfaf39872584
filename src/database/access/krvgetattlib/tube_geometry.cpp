// Whether two ends bound a valid straight tube, and the centre-line length
// through a component.
#include <array>
#include <cmath>

#include "database/access/krvgetattlib/tube_walk.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/tube_runs.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using namespace tube_walk::statuses;
using Vector = std::array<float, 3>;

// Two bores count as equal when their converted sizes differ by less than this.
constexpr float kNominalStep = 0.005F;
constexpr float kSineLimit = 0.001F;
constexpr float kOffsetLimit = 1.0F;
constexpr float kShortestChord = 1e-6F;
constexpr float kFlattestArc = 0.02F;
constexpr float kParallel = 1e-6F;

Vector minus(std::span<const float, 3> a, std::span<const float, 3> b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// The cross product's length equals the sine when both vectors have unit length. It is 0 for
// opposite as well as equal directions, so LIMPS checks the sense separately.
float sine_to(const Vector& unit, std::span<const float, 3> direction) {
    Vector c{};
    VCROSS(c, unit, direction);
    return VLEN(c);
}

// Distance of a point from the line through the origin, by Pythagoras: a point 5 away with 3 along
// the line lies 4 aside. The guard keeps rounding from putting a negative number under the root.
float side_step(std::span<const float, 3> point, float along) {
    const float reach = VLEN(point);
    if (reach > 1e-6F && reach > std::abs(along)) return std::sqrt(reach * reach - along * along);
    return 0.0F;
}

}  // namespace

bool LIMPS(std::span<const float, 3> start, std::span<const float, 3> start_direction, float start_bore,
           std::span<const float, 3> end, std::span<const float, 3> end_direction, float end_bore) {
    const Trace trace("krvgetattlib/LIMPS");
    float start_size = 0.0F;
    float end_size = 0.0F;
    CNOMBO(start_bore, start_size, kMillimetreUnit);
    CNOMBO(end_bore, end_size, kMillimetreUnit);
    // Written as a negated less-than so that a NaN size is refused too.
    if (!(std::abs(start_size - end_size) < kNominalStep)) return false;
    const Vector v = minus(end, start);
    Vector u = v;
    int32_t ierr = 0;
    VNORM(u, ierr);
    if (ierr != 0) return false;
    const float length = VLEN(v);
    for (const auto direction : {start_direction, end_direction}) {
        const float sine = sine_to(u, direction);
        // Both limits must hold. Over a length of 5000 a sine of 0.0005 passes the first, but the
        // sideways offset of 2.5 fails the second; beyond a length of 1000 the offset is the
        // stricter test.
        if (!(sine < kSineLimit) || !(length * sine < kOffsetLimit)) return false;
    }
    // The start must face towards the end and the end back towards the start; the sine test alone
    // would accept ends facing the wrong way.
    return VDOT(u, start_direction) >= 0.0F && VDOT(u, end_direction) <= 0.0F;
}

// The component measured must be the current element, because its type decides whether the arc
// formula applies. The points must be relative to the component's origin, which the parallel case
// measures from.
void G1TCCL(std::span<const float, 3> arrive, std::span<const float, 3> leave,
            std::span<const float, 3> arrive_direction, std::span<const float, 3> leave_direction, float& length,
            int32_t& status) {
    const Trace trace("krvgetattlib/G1TCCL");
    status = 0;
    length = 0.0F;
    const Vector chord_vector = minus(arrive, leave);
    const float chord = VLEN(chord_vector);
    if (is_one_of(tube_walk::kTubeRoles.arcs, current_element_type())) {
        // Reversing the leave direction makes the angle the turn of the flow: 0 for a straight
        // run.
        const Vector back{-leave_direction[0], -leave_direction[1], -leave_direction[2]};
        float angle = 0.0F;
        int32_t ierr = 0;
        VANGLE(arrive_direction, back, angle, ierr);
        if (ierr != 0) {
            status = getter_status::no_value;
            return;
        }
        const bool curved = chord >= kShortestChord && std::abs(angle) >= kFlattestArc;
        // Chord over twice the sine of half the angle is the radius, and radius times angle the
        // arc. A chord of 141.42 turning by 1.5708 gives radius 100 and length 157.08. Near zero
        // angle the division would break down, so the chord stands in.
        length = curved ? chord / (2.0F * std::sin(angle / 2.0F)) * angle : chord;
        return;
    }
    if (LCROSS(arrive, leave, arrive_direction)) {
        length = chord;
        return;
    }
    if (1.0F - std::abs(VDOT(arrive_direction, leave_direction)) < kParallel) {
        const float t1 = VDOT(arrive, arrive_direction);
        const float t2 = VDOT(leave, leave_direction);
        // Parallel but offset ends: the distance along each direction plus the step aside to each
        // point. With arrive (-100,0,0) facing -x and leave (150,50,0) facing +x, this is 100 +
        // 150 + 0 + 50 = 300.
        length = t1 + t2 + side_step(arrive, t1) + side_step(leave, t2);
        return;
    }
    Vector normal{};
    VCROSS(normal, arrive_direction, leave_direction);
    // The parallel case has already returned, so for unit directions the normal has a length to
    // divide by.
    const float gap = VDOT(chord_vector, normal) / VLEN(normal);
    float a1 = 0.0F;
    float a2 = 0.0F;
    VECDIS(a1, arrive, arrive_direction, leave, leave_direction);
    VECDIS(a2, leave, leave_direction, arrive, arrive_direction);
    length = a1 + a2 + gap;
}

}  // namespace krv
