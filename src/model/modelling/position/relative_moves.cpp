// Relative moves: the displacement that takes the moving point (the
// element's origin, or a marked point) onto the target.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "model/modelling/pins/pin_table.h"
#include "model/modelling/position/moves.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/position_names.h"
#include "model/modelling/position/position_reads.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace position_names;

// Works out the displacement of a relative move one step at a time and leaves it in
// posres().relative_result. RELMO dispatches on the step number: step 1 sets up the origin and
// direction of the moving point, step 8 can replace them with those of a marked point, and steps
// 3, 4, 5 and 7 compute the result. Steps share poscom, posaux and one static record, which holds
// the element, its type, the pin flag and the route status between calls. Step 1 must therefore
// run before the steps that use them.
constexpr int32_t kFramework = name_code("FRMW");
constexpr int32_t kSubframework = name_code("SBFR");
constexpr int32_t kAttributeMissing = 18;

struct RelativeMoveRecord {
    ElementWords element{};
    int32_t type = 0;
    int32_t route_status = 0;
    bool pin = false;
    Vec3f start{};
};
RelativeMoveRecord& relative_move() {
    static RelativeMoveRecord record;
    return record;
}

// The element's position attribute; false with the kernel's error code when
// it cannot be read (the error cleared).
bool read_origin(int32_t attribute, Vec3f& origin, int32_t& error) {
    origin = {0.0F, 0.0F, 0.0F};
    int32_t count = 3;
    DGETRA(attribute, origin, count);
    // The code is saved before db_clear_error resets it. A count other than 3 is a failure as
    // well, so false can come back with error 0.
    error = db_last_error();
    db_clear_error();
    if (error != 0 || count != 3) {
        origin = {0.0F, 0.0F, 0.0F};
        return false;
    }
    return true;
}

void start_relative_move() {
    PosComRecord& state = poscom();
    RelativeMoveRecord& own = relative_move();
    own.element = current_reference();
    own.type = current_element_type();
    own.pin = false;
    int32_t error = 0;
    // Types that pass IFCOMP must have a readable position, and a failed read aborts the command;
    // the two framework types skip the read and start from zero.
    if (IFCOMP(own.type) > 0) {
        if (own.type == kFramework || own.type == kSubframework) {
            state.movement_origin = {0.0F, 0.0F, 0.0F};
        } else {
            const int32_t attribute =
                own.type == kSectionType ? kStartPosition : (own.type == kNodeType ? kNodePosition : kPosition);
            if (!read_origin(attribute, state.movement_origin, error)) {
                MRSHSH(1, own.type);
                ERROR(73, 24, true);
                // With valid false, steps 4, 5 and 7 of RELMO return before they touch the result.
                state.valid = false;
                LABORT();
                return;
            }
        }
    } else if (!is_head_and_tail_type(own.type)) {
        // Elements without a position of their own move from zero.
        if (!read_origin(kPosition, state.movement_origin, error) && error != kAttributeMissing) {
            state.movement_origin = {0.0F, 0.0F, 0.0F};
        }
    }
    own.start = state.movement_origin;
    // The status is kept in the record because step 9 reports it in a later call; MOVDIR supplies
    // a direction even when the element is not in a route.
    MOVDIR(state.movement_direction, posaux().end_selector, own.route_status);
}

void mark_as_moving_point() {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    RelativeMoveRecord& own = relative_move();
    // Without a marked point the origin and direction from step 1 stay in force.
    if (!position_reads::take_marked_point(own.pin)) return;
    state.movement_origin = aux.reference_point;
    state.movement_direction = aux.reference_direction;
    if (is_head_and_tail_type(own.type)) {
        own.start = aux.reference_point;
        // The end selector survives only if the mark lies on the moving element itself.
        if (mrkcom().element != own.element) aux.end_selector = 0;
    }
}

Vec3f difference(const Vec3f& a, const Vec3f& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

}  // namespace

void RELMO(int32_t& step) {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    PosResRecord& result = posres();
    RelativeMoveRecord& own = relative_move();
    const bool head_and_tail = is_head_and_tail_type(own.type);
    Vec3f target{};
    switch (step) {
        case 1: return start_relative_move();
        case 3:
            // A plain vector is refused for head-and-tail types here, while step 4 accepts them.
            if (head_and_tail) return position_reads::refuse_step(61, 81);
            result.relative_result = aux.relative_vector;
            return;
        case 4:
            if (!state.valid) return;
            result.relative_result = aux.relative_vector;
            if (own.pin) {
                // The pin goes where the marked point will land: vector (10, 0, 0) from reference
                // point (5, 5, 0) gives (15, 5, 0).
                for (std::size_t i = 0; i < 3; ++i) target[i] = aux.relative_vector[i] + aux.reference_point[i];
                POSPIN(aux.end_selector, target, state.frame_element);
            }
            return;
        case 5:
            if (!state.valid || !target_on_plane(state.movement_origin, target)) return;
            // A head-and-tail element is measured from its movement origin, other types from the
            // reference point: target (100, 0, 0) less reference point (30, 0, 0) gives (70, 0,
            // 0).
            result.relative_result = difference(target, head_and_tail ? state.movement_origin : aux.reference_point);
            if (own.pin) POSPIN(aux.end_selector, target, state.frame_element);
            return;
        case 6:
            if (aux.given_direction_set) {
                state.movement_direction = aux.given_direction;
            } else {
                state.valid = false;
            }
            return;
        case 7:
            if (!state.valid) return;
            if (head_and_tail) return position_reads::refuse_step(61, 81);
            if (target_on_plane(state.movement_origin, target)) {
                result.relative_result = difference(target, state.movement_origin);
            }
            return;
        case 8: return mark_as_moving_point();
        case 9: return report_route_status(own.route_status);
        default: return;
    }
}

}  // namespace krv
