// The implied tube after an element: its length, qualified length and
// slope, its middle and ends, and whether the element has one.
#include <array>
#include <cmath>

#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/krvgetattlib/tube_walk.h"
#include "database/access/ppoint_getters.h"
#include "database/access/tube_runs.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/component_lists.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/catalogue_access.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using namespace tube_walk::statuses;
using tube_walk::End;
using tube_walk::kTubeRoles;

// Measures the straight gap between the point where an element leaves and the point where the next
// one in the branch arrives, and judges whether that gap counts as a tube. G1TITB, G3TITB and
// GATTUB work on the current element: the first two take both ends from tube_ends, and GATTUB
// falls back on the length G1TITB gives when the spatial map has no entry. GTTUBP goes to a given
// element itself and carries one end into a requested frame.
constexpr int32_t kBadEnd = 162;
constexpr float kSlopeLimit = 1e6F;
constexpr float kLevel = 1e-6F;

bool accepted_component(int32_t type) {
    return tube_walk::is_head_tail(type) || IPCOMP(type) != 0 || IHCOMP(type) != 0;
}

// The start and end of the tube after the current element, in the branch's
// frame; missing data gives the status. The stack comes back as it was.
void tube_ends(End& start, End& end, int32_t missing, int32_t& status) {
    const DB_StackGuard keep;
    if (tube_walk::is_head_tail(current_element_type())) {
        tube_walk::head(start);
        NATTA(kDbDirectionFromStart);
    } else {
        if (!tube_walk::leave(start, true)) {
            status = missing;
            return;
        }
        if (!tube_walk::back_to_branch(status)) return;
        NATTA(kDbDirectionForward);
    }
    // The step's own error is dropped and the type now current decides: a head or tail type means
    // no further member was reached, so the end is the tail instead of an arrival.
    db_clear_error();
    if (tube_walk::is_head_tail(current_element_type())) {
        tube_walk::tail(end);
    } else if (!tube_walk::arrive(end, true)) {
        status = missing;
    }
}

// Rise over horizontal run, held within plus and minus 1e6. From (0,0,0) to (3,4,1) the run is 5
// and the slope 0.2. A run of 1e-6 or less counts as vertical and gives the limit with the sign of
// dz; if the height difference is below 1e-6 too, there is no direction and the status is
// no_value.
float slope(const End& start, const End& end, int32_t& status) {
    const float dx = end.point[0] - start.point[0];
    const float dy = end.point[1] - start.point[1];
    const float dz = end.point[2] - start.point[2];
    const float h = std::hypot(dx, dy);
    const float limit = dz < 0.0F ? -kSlopeLimit : kSlopeLimit;
    if (h > kLevel) {
        const float value = dz / h;
        return std::abs(value) >= kSlopeLimit ? limit : value;
    }
    if (std::abs(dz) < kLevel) {
        status = getter_status::no_value;
        return 0.0F;
    }
    return limit;
}

float qualified_length(const End& start, const End& end, int32_t type, int32_t& status) {
    float length = tube_walk::distance(start.point, end.point);
    // Ends that LIMPS turns down, like a missing tube catalogue below, zero the gap without
    // setting a status.
    if (!LIMPS(start.point, start.direction, start.bore, end.point, end.direction, end.bore)) length = 0.0F;
    std::array<int32_t, 2> catalogue{};
    int32_t found = 0;
    GATCAT(current_reference(), kElementRoles.implied_tube, kTubeRoles.tube_catalogue, catalogue, found);
    db_clear_error();
    if (found != 0 || is_null_reference(catalogue)) length = 0.0F;
    if (type == kSkippableMemberType) return length;
    bool readable = false;
    if (!tube_walk::tube_like(readable)) return length;
    float own = 0.0F;
    const int32_t through = tube_walk::centre_line(own);
    if (through != 0) {
        status = through;
        return length;
    }
    // The element's own centre line is added even to a zeroed gap: gap 0 and own length 40 give
    // 40.
    return length + own;
}

}  // namespace

void G1TITB(int32_t selector, float& value, int32_t& status) {
    const Trace trace("krvgetattlib/G1TITB");
    status = 0;
    value = 0.0F;
    const int32_t type = current_element_type();
    // Switched off, the answer is 0 with status 0, unlike missing data, which sets kNoData.
    if (tube_walk::switched_off()) return;
    End start{};
    End end{};
    tube_ends(start, end, kNoData, status);
    if (status != 0) return;
    if (selector == kTubeRoles.plain_length) {
        value = tube_walk::distance(start.point, end.point);
    } else if (selector == kTubeRoles.qualified_length) {
        value = qualified_length(start, end, type, status);
    } else {
        value = slope(start, end, status);
    }
}

void G3TITB(std::span<float, 3> point, int32_t& status) {
    const Trace trace("krvgetattlib/G3TITB");
    status = 0;
    const int32_t type = current_element_type();
    if (!accepted_component(type) && type != kElementRoles.implied_tube) {
        status = kNoData;
        return;
    }
    End start{};
    End end{};
    // Missing ends are reported here as no_value, where G1TITB reports kNoData; the point is left
    // unwritten on either failure.
    tube_ends(start, end, getter_status::no_value, status);
    if (status != 0) return;
    for (std::size_t i = 0; i < 3; ++i) point[i] = (start.point[i] + end.point[i]) / 2.0F;
}

void GTTUBP(std::span<const int32_t, 2> element, int32_t end, std::span<const int32_t, 2> frame, int32_t companion,
            std::span<float, 3> point, int32_t& status) {
    const Trace trace("krvgetattlib/GTTUBP");
    status = 0;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        status = tube_walk::kWalkKernelError;
        // The error number must be taken for the message before the next line clears it.
        MRSINT(1, db_last_error());
        db_clear_error();
        return;
    }
    const bool branch = current_element_type() == kElementRoles.branch;
    End data{};
    if (end == 1) {
        if (branch ? !tube_walk::head(data) : !tube_walk::leave(data, false)) {
            status = branch ? tube_walk::kWalkKernelError : kNoData;
            return;
        }
    } else if (end == 2) {
        // End 2 lies on whatever follows: from a branch that is its first member, from a member
        // the next one after CRETUR. If the branch is current after the step, its tail is read.
        if (!branch) {
            CRETUR(status);
            db_clear_error();
            if (status != 0) return;
            NATTA(kDbDirectionForward);
        } else {
            NATTA(kDbDirectionFromStart);
        }
        db_clear_error();
        if (current_element_type() == kElementRoles.branch ? !tube_walk::tail(data) : !tube_walk::arrive(data, false)) {
            status = kNoData;
            return;
        }
    } else {
        status = kBadEnd;
        MRSINT(1, end);
        return;
    }
    std::array<float, 12> transform{};
    // After the step for end 2 the current element is no longer the one passed in, so the
    // transform is asked for the element whose point was read.
    GATTRC(current_reference(), current_element_type(), frame, transform, status);
    (void)companion;
    if (status != 0) return;
    TRAVEC(point, transform, data.point);
}

bool GATTUB(int32_t& status) {
    const Trace trace("krvgetattlib/GATTUB");
    status = 0;
    const int32_t type = current_element_type();
    if (!accepted_component(type)) {
        status = kNoData;
        return false;
    }
    std::array<int32_t, 8> keys{};
    std::array<int32_t, 8> values{};
    int32_t key_count = 0;
    int32_t value_count = 0;
    DGETIT(kTubeRoles.spatial_map, kTubeRoles.map_tube_key, keys, key_count, values, value_count);
    const int32_t map = db_last_error();
    db_clear_error();
    if (map == 0 && value_count > 0) return true;
    // Where the database has no spatial map (the table cannot be read), the
    // tube it would file is the one the qualified length accepts.
    if (map == 0) {
        if (type == kSkippableMemberType) return false;
        bool readable = false;
        if (!tube_walk::tube_like(readable)) return false;
    }
    float length = 0.0F;
    int32_t measured = 0;
    G1TITB(kTubeRoles.qualified_length, length, measured);
    // A failed measurement answers false while status stays 0; only an unaccepted type sets
    // kNoData.
    return measured == 0 && length > GETTOL();
}

}  // namespace krv
