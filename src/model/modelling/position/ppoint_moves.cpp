// Positions by a marked p-point: the element moves so that the marked point,
// not its origin, lands on the target.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/pins/pin_table.h"
#include "model/modelling/position/moves.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/position_reads.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

// What PPPOS1 found out about the mark, kept for steps 2 and 5, which run as separate calls:
// whether it is a pin, and whether it belongs to the current element.
struct PpointMoveRecord {
    bool pin = false;
    bool own = false;
};
PpointMoveRecord& ppoint_move() {
    static PpointMoveRecord record;
    return record;
}

}  // namespace

// Must run before the other parts. If the mark cannot be taken, the flags keep their earlier
// values, but valid is then false and PPPOS2 and PPPOS5 return before reading them. A
// head-and-tail element accepts only a mark of its own, whose end then becomes the movement
// origin.
void PPPOS1(bool& pin_flag, bool& own_flag) {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    if (!position_reads::take_marked_point(pin_flag)) return;
    own_flag = mrkcom().element == current_reference();
    if (!is_head_and_tail_type(current_element_type())) return;
    if (own_flag) {
        MOVORG(state.movement_origin, aux.end_selector, state.origin_known);
    } else {
        position_reads::refuse_step(61, 81);
    }
}

void PPPOS2(bool pin_flag) {
    PosComRecord& state = poscom();
    PosResRecord& result = posres();
    if (!state.given_position_set || !state.valid) {
        state.valid = false;
        return;
    }
    // Here the end itself is placed, so the given position is the result, with no offset from an
    // origin to take off.
    if (is_head_and_tail_type(current_element_type())) {
        result.ppoint_result = state.given_position;
        return;
    }
    Vec3f origin{};
    if (!position_reads::element_origin(origin)) {
        state.valid = false;
        return;
    }
    const Vec3f& marked = posaux().reference_point;
    // Keeps the distance between mark and origin. With the origin at x = 100, the mark at 150 and
    // the target at 500, the result is 500 - (150 - 100) = 450, which brings the mark to 500.
    for (std::size_t i = 0; i < 3; ++i) result.ppoint_result[i] = state.given_position[i] - (marked[i] - origin[i]);
    // For a pin the end selector holds its number. The pin goes to the given position itself, not
    // to the element's result, so it stays at the marked point after the move.
    if (pin_flag) POSPIN(posaux().end_selector, state.given_position, state.frame_element);
}

// Sends the marked point, not the origin, to the plane and then takes the offset off again. Moving
// along X from 0 with an offset of 50 to a plane at x = 1000, the line starts at 50, meets the
// plane at 1000 and the element goes to 950.
void PPPOS5(bool pin_flag, bool own_flag) {
    PosComRecord& state = poscom();
    if (!state.valid) return;
    Vec3f offset{};
    if (own_flag && current_element_type() != kBranchType) {
        Vec3f direction{};
        float bore = 0.0F;
        int32_t connection = 0;
        int32_t status = 0;
        CPOINX(posaux().end_selector, direction, offset, bore, connection, true, true, status);
        std::array<float, 12> transform{};
        if (status != 0 || !position_reads::into_frame(current_reference(), transform)) {
            // Without a readable p-point or frame the move goes on from the movement origin
            // itself, and any partly filled offset is dropped.
            offset = {0.0F, 0.0F, 0.0F};
        } else {
            const Vec3f local = offset;
            // The offset is a difference between two points, so it is turned but not shifted; the
            // translation would count the element's own position twice once the movement origin is
            // added.
            TRAVEC(offset, position_reads::rotation_only(transform), local);
        }
    }
    Vec3f from = state.movement_origin;
    for (std::size_t i = 0; i < 3; ++i) from[i] += offset[i];
    Vec3f target{};
    // target_on_plane has already cleared valid when it answers false, so returning is enough; the
    // result and the pin stay as they were.
    if (!target_on_plane(from, target)) return;
    for (std::size_t i = 0; i < 3; ++i) posres().ppoint_result[i] = target[i] - offset[i];
    if (pin_flag) POSPIN(posaux().end_selector, target, state.frame_element);
}

// Step 1, or any step not listed, reads the mark. Steps 3 and 4 place the element's origin without
// a p-point offset, on the plane or at the given position, and refuse head-and-tail types.
void PPPOS(int32_t& step) {
    PosComRecord& state = poscom();
    PpointMoveRecord& own = ppoint_move();
    const bool head_and_tail = is_head_and_tail_type(current_element_type());
    switch (step) {
        case 2: return PPPOS2(own.pin);
        case 3:
            if (!state.valid) return;
            if (head_and_tail) return position_reads::refuse_step(61, 81);
            if (!state.origin_known) {
                state.valid = false;
                return;
            }
            // The answer can be ignored because a miss clears valid, and POSPOS tests that before
            // it writes.
            target_on_plane(state.movement_origin, posres().ppoint_result);
            return;
        case 4:
            if (!state.valid) return;
            if (head_and_tail) return position_reads::refuse_step(61, 81);
            posres().ppoint_result = state.given_position;
            return;
        case 5: return PPPOS5(own.pin, own.own);
        default: return PPPOS1(own.pin, own.own);
    }
}

}  // namespace krv
