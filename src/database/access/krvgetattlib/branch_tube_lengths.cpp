// Tube lengths along a branch: the whole branch, the run of tube-like
// components around an element, and the straight length after or before a
// component.
#include <array>

#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/krvgetattlib/tube_walk.h"
#include "database/access/tube_runs.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/component_lists.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using namespace tube_walk::statuses;
using tube_walk::End;
using tube_walk::kTubeRoles;
using tube_walk::Step;

// Serves both the bore and the angle test, and a member must pass both to stay in a straight run.
constexpr float kSameTolerance = 1e-5F;

// A member at which a run of tube-like components ends.
bool stopper() {
    // This type is judged by its switch alone: switched on it ends the run, switched off it does
    // not, and tube_like is never asked.
    if (current_element_type() == kSkippableMemberType) return !tube_walk::switched_off();
    bool readable = false;
    return !tube_walk::tube_like(readable);
}

// Back to the branch and on to the next member in the direction.
Step onwards(int32_t direction, int32_t& status) {
    // Callers return on Step::failed without setting a status of their own, so the one filled in
    // here is what they report.
    if (!tube_walk::back_to_branch(status)) return Step::failed;
    return tube_walk::step(direction, status);
}

// Whether the member's end data leave the straight run of the reference end.
bool leaves_run(const End& data, const End& reference, int32_t& status) {
    // A change of bore settles the matter before any angle is worked out. When the angle cannot be
    // had, the answer is also true but status is set, so status must be tested before the answer
    // is used.
    if (!REQTOL(data.bore, reference.bore, kSameTolerance)) return true;
    float angle = 0.0F;
    int32_t ierr = 0;
    VANGLE(data.direction, reference.direction, angle, ierr);
    if (ierr != 0) {
        status = getter_status::no_value;
        return true;
    }
    return !REQTOL(angle, 0.0F, kSameTolerance);
}

// The straight run from the current component's leave (forward) or arrive
// end to the member where the run ends, or to the tail or head.
void straight_run(bool forward, float& length, int32_t& status) {
    // Forward, members are compared by their leave ends and the run stops at an arrive end;
    // backward the two swap. An elbow met going forward leaves in a new direction, so the run
    // stops where the elbow is entered.
    const auto own_end = forward ? tube_walk::leave : tube_walk::arrive;
    const auto far_end = forward ? tube_walk::arrive : tube_walk::leave;
    const int32_t direction = forward ? kDbDirectionForward : kDbDirectionBackward;
    const DB_StackGuard keep;
    End start{};
    if (!own_end(start, true)) {
        status = getter_status::no_value;
        return;
    }
    // The first step already moves off the starting component, so it is never compared with
    // itself. Status must be 0 on entry, because the loop takes any other value after leaves_run
    // as a failure.
    for (Step s = onwards(direction, status);; s = onwards(direction, status)) {
        if (s == Step::failed) return;
        if (s == Step::list_end) {
            End last{};
            if (!(forward ? tube_walk::tail(last) : tube_walk::head(last))) {
                status = forward ? getter_status::no_value : kNoData;
                return;
            }
            length = tube_walk::distance(start.point, last.point);
            return;
        }
        // These types end the run whatever their bore and direction, so their own end is not read.
        bool ends = is_one_of(kTubeRoles.run_breaking, current_element_type());
        if (!ends) {
            End data{};
            if (!own_end(data, true)) {
                status = getter_status::no_value;
                return;
            }
            ends = leaves_run(data, start, status);
            if (status != 0) return;
        }
        if (ends) {
            End stop{};
            if (!far_end(stop, true)) {
                status = getter_status::no_value;
                return;
            }
            // One distance from point to point, not a sum, so straight members passed on the way
            // are included. Leaving at 0, passing a member from 1000 to 1300 and stopping at an
            // elbow entered at 3000 gives 3000.
            length = tube_walk::distance(start.point, stop.point);
            return;
        }
    }
}

}  // namespace

// Adds the gaps between components, and the centre lines of those the selector counts; any other
// selector gives the gaps alone. With the head at 0, one component from 500 to 700 and the tail at
// 2000, the gaps give 500 + 1300 = 1800, and a counted centre line of 200 makes it 2000. The
// branch must be current on entry. After a failure length may hold a partial sum.
void G1TTBL(int32_t selector, float& length, int32_t& status) {
    const Trace trace("krvgetattlib/G1TTBL");
    status = 0;
    length = 0.0F;
    const DB_StackGuard keep;
    End at{};
    if (!tube_walk::head(at)) {
        status = kNoData;
        return;
    }
    for (Step s = tube_walk::step(kDbDirectionFromStart, status);; s = onwards(kDbDirectionForward, status)) {
        if (s == Step::failed) return;
        if (s == Step::list_end) {
            End last{};
            tube_walk::tail(last);
            length += tube_walk::distance(at.point, last.point);
            return;
        }
        // The last leave point stays in at, so the next gap is measured straight across the
        // switched-off member.
        if (tube_walk::switched_off()) continue;
        End in{};
        if (!tube_walk::arrive(in, true)) {
            status = kMemberData;
            return;
        }
        // The gap has to be added before leave overwrites at with this component's far point.
        length += tube_walk::distance(at.point, in.point);
        if (!tube_walk::leave(at, true)) {
            status = kMemberData;
            return;
        }
        bool counted = selector == kTubeRoles.all_components;
        if (selector == kTubeRoles.tube_like_components) {
            bool readable = false;
            counted = current_element_type() == kSkippableMemberType || tube_walk::tube_like(readable);
        }
        if (counted) {
            float own = 0.0F;
            status = tube_walk::centre_line(own);
            if (status != 0) return;
            length += own;
        }
    }
}

void G1TMTB(int32_t selector, float& length, std::span<int32_t, 2> start, std::span<int32_t, 2> end,
            int32_t& status) {
    const Trace trace("krvgetattlib/G1TMTB");
    status = 0;
    length = 0.0F;
    start[0] = start[1] = end[0] = end[1] = 0;
    // Selector 0 asks only for the two ends of the run: length stays 0 and no end points are read,
    // so a missing point cannot fail the call.
    const bool measured = selector != 0;
    const DB_StackGuard keep;
    // Back to the start of the run: a stopper, or the head.
    while (!tube_walk::is_head_tail(current_element_type()) && !stopper()) {
        // Running out of members does not leave the loop here; it relies on the branch then being
        // current, which the head or tail test accepts.
        if (onwards(kDbDirectionBackward, status) == Step::failed) return;
    }
    std::copy_n(current_reference().begin(), 2, start.begin());
    End at{};
    Step s = Step::failed;
    if (tube_walk::is_head_tail(current_element_type())) {
        if (measured) tube_walk::head(at);
        s = tube_walk::step(kDbDirectionFromStart, status);
    } else {
        if (measured && !tube_walk::leave(at, true)) {
            status = getter_status::no_value;
            return;
        }
        s = onwards(kDbDirectionForward, status);
    }
    for (;; s = onwards(kDbDirectionForward, status)) {
        if (s == Step::failed) return;
        if (s == Step::list_end) break;
        // A switched-off member is passed over as the branch total passes
        // it: the tube runs on to the next member's arrive point.
        if (tube_walk::switched_off()) continue;
        End data{};
        if (measured) {
            if (!tube_walk::arrive(data, true)) {
                status = getter_status::no_value;
                return;
            }
            length += tube_walk::distance(at.point, data.point);
        }
        // Tested after the gap is added and before the centre line, so the tube up to the stopper
        // counts but the stopper's own length does not.
        if (stopper()) {
            std::copy_n(current_reference().begin(), 2, end.begin());
            return;
        }
        if (measured) {
            if (!tube_walk::leave(at, true)) {
                status = getter_status::no_value;
                return;
            }
            float own = 0.0F;
            status = tube_walk::centre_line(own);
            if (status != 0) return;
            length += own;
        }
    }
    // At the list end the run is closed by the tail, and the element then current is given as its
    // end in place of a stopper.
    std::copy_n(current_reference().begin(), 2, end.begin());
    if (measured) {
        End last{};
        tube_walk::tail(last);
        length += tube_walk::distance(at.point, last.point);
    }
}

void G1TSTB(int32_t type, float& length, int32_t& status) {
    const Trace trace("krvgetattlib/G1TSTB");
    status = 0;
    length = 0.0F;
    // The type only decides whether the question applies; the measuring starts from the current
    // element, which the caller must have set. An implied tube is accepted here but refused by
    // G1TSTA.
    if (IPCOMP(type) == 0 && type != kElementRoles.implied_tube) {
        status = kNoData;
        return;
    }
    straight_run(true, length, status);
}

void G1TSTA(int32_t type, float& length, int32_t& status) {
    const Trace trace("krvgetattlib/G1TSTA");
    status = 0;
    length = 0.0F;
    if (IPCOMP(type) == 0 || type == kElementRoles.implied_tube) {
        status = kNoData;
        return;
    }
    // Length was zeroed above and straight_run writes it only on success, so a failure leaves 0.
    straight_run(false, length, status);
}

}  // namespace krv
