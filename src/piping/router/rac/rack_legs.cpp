// The legs of collected branches that run across the rack, their extents
// across it, and the runs of legs that pass through the rack.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "piping/router/rac/rack_analysis.h"
#include "piping/router/rac/rack_element_reads.h"
#include "piping/router/rac/rack_names.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

namespace rn = rack_names;

using Transform = std::array<float, 12>;


// A leg shorter than this is skipped, as between components that meet end to end.
constexpr float kShortestLeg = 0.01F;
constexpr float kParallelChange = 0.00001F;
// Bound on the cosine, so a leg may be off the right angle by about 0.006 degrees.
constexpr float kPerpendicular = 0.0001F;

float leg_length(std::span<const float, 3> v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Where a leg starts: the branch head or a component's leave p-point, in
// the branch's co-ordinates.
struct LegStart {
    RackPoint point{};
    RackPoint position{};
    RackRef element{};
    int32_t kind = kRackHeadLeg;
    float bore = 0.0F;
};

// The component's arrive and leave p-points and position in its branch's
// co-ordinates.
struct ComponentEnds {
    RackPoint arrive{};
    RackPoint leave{};
    RackPoint position{};
    float leave_bore = 0.0F;
};

// P-points are given in the component's own co-ordinates and mapped into the branch's. A p-point
// that is not found is taken at the component's origin. A component that cannot be reached yields
// zeros throughout.
ComponentEnds ends_of(std::span<const int32_t, 2> component) {
    ComponentEnds ends;
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(component)) return ends;
    Transform transform{};
    GETRAM(transform);
    RackPoint position{};
    RackPoint direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    PARRIV(position, direction, bore, connection, number, found);
    // Mapped before PLEAVE is called, because that call reuses the same variables.
    ends.arrive = rack_reads::mapped(transform, found ? position : RackPoint{});
    PLEAVE(position, direction, bore, connection, number, found);
    ends.leave = rack_reads::mapped(transform, found ? position : RackPoint{});
    ends.leave_bore = found ? bore : 0.0F;
    ends.position = {transform[9], transform[10], transform[11]};
    db_clear_error();
    return ends;
}

// Half the rack's sizes.
RackPoint rack_half() {
    const RackSettings& settings = RACCOM();
    return {settings.sizes[0] / 2.0F, settings.sizes[1] / 2.0F, settings.sizes[2] / 2.0F};
}

// Whether the segment from a to b meets the rectangle |x_u| <= half_u,
// |x_w| <= half_w of the two axes; an axis along which it changes less than
// the tolerance is taken as one it runs parallel to.
bool meets_rectangle(const RackPoint& a, const RackPoint& b, const RackPoint& half, std::size_t u, std::size_t w) {
    // The segment is cut down to the part inside both pairs of sides, as fractions of its length
    // from 0 to 1. With half 500 and a run from -1000 to 1000, t1 is 0.25 and t2 is 0.75. If the
    // part left after both axes is not empty the segment meets the rectangle, and touching an edge
    // counts.
    float low = 0.0F;
    float high = 1.0F;
    for (const std::size_t axis : {u, w}) {
        const float change = b[axis] - a[axis];
        // Avoids dividing by a change near zero: such a segment is either between the two sides
        // all along or outside them.
        if (std::fabs(change) < kParallelChange) {
            if (std::fabs(a[axis]) > half[axis]) return false;
            continue;
        }
        float t1 = (-half[axis] - a[axis]) / change;
        float t2 = (half[axis] - a[axis]) / change;
        // A segment running towards the negative side reaches the upper side first, so the two
        // fractions are put in order.
        if (t1 > t2) std::swap(t1, t2);
        low = std::max(low, t1);
        high = std::min(high, t2);
        if (low > high) return false;
    }
    return true;
}

// False means the leg table is full and collection has to stop. A leg that runs the wrong way is
// passed over with true, so the branch goes on.
bool record_leg(const LegStart& start, const RackPoint& end, std::span<const int32_t, 2> branch,
                std::span<const float, 12> to_rack, int32_t sequence) {
    const RackSettings& settings = RACCOM();
    RackCollection& collection = RACBRN();
    const RackPoint a = rack_reads::mapped(to_rack, start.point);
    const RackPoint b = rack_reads::mapped(to_rack, end);
    const RackPoint along{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const int32_t flat = ORTHO(along, settings.bottom_unit);
    const int32_t across = ORTHO(along, settings.shift_unit);
    // While shifting is on, the leg must be perpendicular to the shift axis; otherwise it must be
    // perpendicular to the bottom axis. With shift 2 and bottom 3, a leg along Z is recorded but
    // is not flat, so it can be shifted and gives no component to set down.
    const bool qualifies = std::fabs(settings.shift_sense) >= 0.5F ? across != 0 : flat != 0;
    if (!qualifies) return true;
    if (collection.leg_count >= kRackLegRoom) {
        RACERR(rn::kTooManyLegsOrHits);
        return false;
    }
    RackLeg& leg = collection.legs[static_cast<std::size_t>(collection.leg_count++)];
    leg = RackLeg{};
    leg.start = a;
    leg.end = b;
    leg.position = rack_reads::mapped(to_rack, start.position);
    leg.element = start.element;
    leg.branch = {branch[0], branch[1]};
    leg.kind = start.kind;
    leg.sequence = sequence;
    leg.flat = flat != 0;
    // Comes last because GSIZE reads the element and kind just stored.
    GSIZE(leg, start.bore);
    return true;
}

void debug_leg(std::string_view label, const RackLeg& leg) {
    if (!rack_debug()) return;
    RACDEL(label, leg.element);
    RACDV3("LPOS", leg.start);
    RACDV3("APOS", leg.end);
}

}  // namespace

int32_t ORTHO(std::span<const float, 3> v, std::span<const float, 3> w) {
    const float lv = leg_length(v);
    const float lw = leg_length(w);
    // A vector without length has no direction and counts as not perpendicular, which also avoids
    // a division by zero.
    if (lv <= 0.0F || lw <= 0.0F) return 0;
    const float dot = (v[0] * w[0] + v[1] * w[1] + v[2] * w[2]) / (lv * lw);
    return std::fabs(dot) < kPerpendicular ? 1 : 0;
}

// Follows the branch from head to tail: each member ends one leg at its arrive point and starts
// the next at its leave point. A branch with one elbow thus gives two legs, head to elbow and
// elbow to tail. A leg belongs to the element at its start. False is returned only when a leg
// cannot be recorded for lack of room; a branch without a transform to the rack is passed over
// with true.
bool CKDIRN(std::span<const int32_t, 2> branch) {
    Transform to_rack{};
    if (!rack_reads::transform_between(RACCOM().rack, branch, to_rack)) return true;
    LegStart start;
    start.element = {branch[0], branch[1]};
    // A head or tail position that cannot be read is taken at the branch's origin, and a missing
    // bore as 0.
    if (!rack_reads::three_reals_of(branch, rn::kHeadPosition, start.point)) start.point = {};
    start.position = start.point;
    if (!rack_reads::real_of(branch, rn::kHeadBore, start.bore)) start.bore = 0.0F;
    RackPoint tail{};
    if (!rack_reads::three_reals_of(branch, rn::kTailPosition, tail)) tail = {};
    int32_t sequence = 0;
    // Holds start by reference, so the changes made after each member apply to the next leg.
    auto leg_to = [&](const RackPoint& end) {
        const RackPoint along{end[0] - start.point[0], end[1] - start.point[1], end[2] - start.point[2]};
        if (leg_length(along) < kShortestLeg) return true;
        // The number rises for legs that record_leg then passes over, too. The gap this leaves
        // tells CKIMPG that two recorded legs are not neighbours; legs too short to count leave no
        // gap.
        return record_leg(start, end, branch, to_rack, ++sequence);
    };
    for (const RackRef& member : rack_reads::members_of(branch)) {
        const ComponentEnds ends = ends_of(member);
        if (!leg_to(ends.arrive)) return false;
        start.point = ends.leave;
        start.position = ends.position;
        start.element = member;
        start.kind = kRackComponentLeg;
        start.bore = ends.leave_bore;
    }
    return leg_to(tail);
}

// Sets the leg's diameter and its extents to either side across the rack. The extents start at the
// diameter and can only grow from the box, so any return before the end leaves usable values.
void GSIZE(RackLeg& leg, float bore) {
    const int32_t type = rack_reads::type_of(leg.element);
    float thickness = 0.0F;
    int32_t status = 0;
    GATREQ(leg.element, type, rn::kInsulationThickness, 0, thickness, status);
    // Only the fact of insulation is kept here; the thickness itself is not added to the extents.
    leg.insulated = status == 0 && thickness > 0.0F;
    float diameter = 0.0F;
    status = 0;
    CGETOD(leg.element, false, diameter, status);
    db_clear_error();
    // An element without a catalogue diameter is taken at its bore.
    if (status != 0 || diameter <= 0.0F) diameter = bore;
    leg.diameter = diameter;
    leg.cmax = diameter;
    leg.cmin = diameter;
    // The element of a head leg is the whole branch, whose box would say nothing about the pipe's
    // width.
    if (leg.kind == kRackHeadLeg) return;
    Transform to_rack{};
    if (!rack_reads::transform_between(RACCOM().rack, leg.element, to_rack)) return;
    std::array<float, 6> box{};
    std::array<int32_t, 3> flags{};
    int32_t ierr = 0;
    {
        const ppoint_reads::StackKeeper keep;
        if (!go_to_reference(leg.element)) return;
        BOXELE(type, to_rack, box, flags, ierr);
        db_clear_error();
    }
    if (ierr != 0) return;
    const auto s = static_cast<std::size_t>(RACCOM().shift_axis - 1);
    const float position = to_rack[9 + s];
    // Distances from the element's origin to the two sides of its box, doubled so that they
    // compare with a diameter. An origin at 200 in a box from 150 to 400 gives 400 and 100. With a
    // diameter of 100, a straight component gets cmax 400 and cmin 100, a turning one cmax 100 and
    // cmin 400.
    float wide = 2.0F * (box[3 + s] - position);
    float narrow = 2.0F * (position - box[s]);
    RACMXM(wide, narrow);
    // The branch side of a turning component lies on its narrow side.
    const bool turning = type == rn::kElbow || type == rn::kBend || type == rn::kThreeWay;
    leg.cmax = std::max(leg.cmax, turning ? narrow : wide);
    leg.cmin = std::max(leg.cmin, turning ? wide : narrow);
}

// Tests the legs from first onwards and joins neighbouring hits of one branch into a run, which is
// then moved as one pipe. If legs 3, 4 and 6 of a branch hit and 5 misses, the runs are 3 with 4,
// and 6 alone. False means the hit table is full.
bool CKIMPG(int32_t first) {
    const RackSettings& settings = RACCOM();
    RackCollection& collection = RACBRN();
    const RackPoint half = rack_half();
    const auto s = static_cast<std::size_t>(settings.shift_axis - 1);
    // Picks the two axes other than the shift axis: 1 and 2 for s 0, 0 and 2 for s 1, 0 and 1 for
    // s 2.
    const std::size_t u = s == 0 ? 1 : 0;
    const std::size_t w = s == 2 ? 1 : 2;
    for (int32_t index = first; index < collection.leg_count; ++index) {
        const RackLeg& leg = collection.legs[static_cast<std::size_t>(index)];
        auto& reference = collection.hit_references[static_cast<std::size_t>(index)];
        // A leg perpendicular to the shift axis has the same shift co-ordinate all along, so its
        // start is enough for that axis; the other two need the whole segment.
        const bool hit = std::fabs(leg.start[s]) <= half[s] && meets_rectangle(leg.start, leg.end, half, u, w);
        if (!hit) {
            debug_leg("*MISS ", leg);
            continue;
        }
        debug_leg("**HIT ", leg);
        const RackLeg* previous = index > first ? &collection.legs[static_cast<std::size_t>(index - 1)] : nullptr;
        const int32_t previous_hit = index > first ? collection.hit_references[static_cast<std::size_t>(index - 1)][0] : -1;
        // Both the branch and the sequence are compared, since legs next to each other in the
        // table may come from different branches or have an unrecorded leg between them.
        const bool continues = previous != nullptr && previous_hit >= 0 && rack_reads::same(previous->branch, leg.branch) &&
                               previous->sequence + 1 == leg.sequence;
        RackHit* run = nullptr;
        if (continues) {
            run = &collection.hits[static_cast<std::size_t>(previous_hit)];
            // The run takes the widest extents of its legs and counts as insulated if one of them
            // is, while its element and position stay those of the first leg.
            run->cmax = std::max(run->cmax, leg.cmax);
            run->cmin = std::max(run->cmin, leg.cmin);
            run->insulated = run->insulated || leg.insulated;
            // The reference holds the hit's index and the leg's place in the run, so legs 3 and 4
            // above get places 0 and 1.
            reference = {previous_hit, collection.hit_references[static_cast<std::size_t>(index - 1)][1] + 1};
        } else {
            if (collection.hit_count >= kRackHitRoom) {
                RACERR(rn::kTooManyLegsOrHits);
                return false;
            }
            const int32_t number = collection.hit_count++;
            run = &collection.hits[static_cast<std::size_t>(number)];
            *run = RackHit{};
            run->element = leg.element;
            run->branch = leg.branch;
            run->kind = leg.kind;
            run->position = leg.position;
            run->cmax = leg.cmax;
            run->cmin = leg.cmin;
            run->insulated = leg.insulated;
            reference = {number, 0};
            RACDV3("IMPGES", run->position);
        }
        run->last_leg = index;
        // Overwritten by each further flat leg, so the element set down on the rack is the one
        // starting the last flat leg of the run.
        if (leg.flat) {
            run->run_ended = true;
            run->last_component = leg.element;
            run->last_kind = leg.kind;
            run->last_branch = leg.branch;
        }
    }
    if (rack_debug()) {
        for (int32_t number = 0; number < collection.hit_count; ++number) {
            const RackHit& run = collection.hits[static_cast<std::size_t>(number)];
            RACDEL("LCOMP ", run.last_component);
            RACDR1("CBOP =", run.cmin);
            RACDR1("BHIT =", static_cast<float>(number + 1));
            RACDR1("BBOP =", run.run_ended ? 1.0F : 0.0F);
        }
    }
    return true;
}

}  // namespace krv
