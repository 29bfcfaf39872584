// Absolute targets, displacements given in the command, and moves along a
// given or route direction.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/project/command_abort.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_transforms.h"
#include "language/expressions/position_actions.h"
#include "language/values/element_identifiers.h"
#include "model/modelling/position/moves.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/position_reads.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

// Works out where an element is to go, or by how much, and leaves the result in the shared
// positioning records. ABSOL turns a given position, a p-point or a plane into a target, RELAT and
// DEBYPS handle displacements, and POLAR picks the movement direction. They run step by step, so
// what a later step needs sits in a static record: ABSOL's step 4 has to store the type before
// steps 1 and 3 test it. Failures clear the shared valid flag, and the steps that set a target
// test it first.
struct AbsoluteMoveRecord {
    int32_t type = 0;
};
AbsoluteMoveRecord& absolute_move() {
    static AbsoluteMoveRecord record;
    return record;
}

struct PolarMoveRecord {
    int32_t status = 0;
};
PolarMoveRecord& polar_move() {
    static PolarMoveRecord record;
    return record;
}

}  // namespace

// The target plane met along the movement direction; valid false when the
// direction lies in the plane.
bool target_on_plane(const Vec3f& from, Vec3f& target) {
    PosComRecord& state = poscom();
    bool moved = false;
    POSCAL(from, state.movement_direction, state.plane_origin, state.plane_direction, state.distance, target, moved);
    // A direction within the plane never reaches it: the user is told why
    // nothing moves.
    if (!moved) {
        ERROR(61, 7, true);
        state.valid = false;
    }
    // ABSOL and BOTOP3 ignore this result and rely on the valid flag, so the two have to agree.
    return moved;
}

void report_route_status(int32_t status) {
    // Any other status passes without a message and leaves valid as it was.
    if (status == kNotInRoute) {
        ERROR(61, 41, true);
        poscom().valid = false;
    } else if (status == kNoRouteDirection) {
        ERROR(61, 42, true);
        poscom().valid = false;
    }
}

void ABSOL(int32_t& step) {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    AbsoluteMoveRecord& own = absolute_move();
    switch (step) {
        case 4:
            own.type = current_element_type();
            // Head-and-tail types get no movement origin here and origin_known keeps its earlier
            // value; steps 1 and 3 set no target for them.
            if (!is_head_and_tail_type(own.type)) MOVORG(state.movement_origin, 0, state.origin_known);
            return;
        case 1:
            if (!state.valid) return;
            if (is_head_and_tail_type(own.type)) return position_reads::refuse_step(61, 81);
            aux.target_position = state.given_position;
            return;
        case 2:
            if (state.valid) aux.target_position = posres().ppoint_result;
            return;
        case 3:
            if (!state.origin_known) state.valid = false;
            if (!state.valid) return;
            if (is_head_and_tail_type(own.type)) return position_reads::refuse_step(61, 81);
            target_on_plane(state.movement_origin, aux.target_position);
            return;
        case 5: {
            if (!state.valid) return;
            // The entry axis, not the origin, passes through the target.
            Vec3f offset{};
            POSOFF(offset, IDQNXT(), 0);
            std::array<float, 12> local{};
            GETRAM(local);
            Vec3f turned{};
            // The offset is in the element's own axes, so it is turned before it is taken off. The
            // shift is stripped, otherwise the element's present position would be subtracted as
            // well. With no turn, an offset of {0, 0, 50} brings a target of {1000, 0, 500} to
            // {1000, 0, 450}.
            TRAVEC(turned, position_reads::rotation_only(local), offset);
            for (std::size_t i = 0; i < 3; ++i) aux.target_position[i] -= turned[i];
            return;
        }
        default: return;
    }
}

void RELAT(int32_t& step) {
    PosAuxRecord& aux = posaux();
    if (step == 2) {
        if (!poscom().valid) {
            LABORT();
            return;
        }
        aux.displacement = posres().relative_result;
        return;
    }
    // Every step but 2 takes relative_vector, which DEBYPS fills.
    aux.displacement = aux.relative_vector;
}

void DEBYPS(int32_t& /*step*/) {
    int32_t status = 0;
    DOPREL(posaux().relative_vector, status);
    // The flag is set both ways, so a displacement that can be read also lifts an earlier refusal.
    poscom().valid = status == 0;
    if (status != 0) MOLMES(status);
}

void POLAR(int32_t& step) {
    PosComRecord& state = poscom();
    switch (step) {
        case 1:
            if (posaux().given_direction_set) {
                state.movement_direction = posaux().given_direction;
            } else {
                state.valid = false;
            }
            return;
        // The status is only kept here; step 3 reports it and clears valid if no direction was
        // found.
        case 2: MOVDIR(state.movement_direction, posaux().end_selector, polar_move().status); return;
        case 3: report_route_status(polar_move().status); return;
        default: return;
    }
}

}  // namespace krv
