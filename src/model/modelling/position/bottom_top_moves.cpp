// Moves that bring the bottom or the top of a route element onto a level:
// the outside of its entry end, not its axis, touches the plane.
#include <array>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "language/values/element_identifiers.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/modelling/position/moves.h"
#include "model/modelling/position/planes.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/position_names.h"
#include "model/modelling/position/position_reads.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace position_names;

// Brings the outside of a route element onto a level in three steps. BOTOP1 sets up the movement
// line, a plane at distance 0 and the reference point, direction and diameter of one end. Step 2
// may put a typed distance in place of the 0. BOTOP3 adds the reach from the element's base to its
// outside and stores where the line meets the plane in second_target. The order matters: the first
// step resets the distance, and step 2 would overwrite the reach.
void component_level() {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    bool ok = false;
    MOVORG(state.movement_origin, 0, ok);
    // The predecessor's origin serves; the user is told it is not placed.
    if (!ok) ERROR(61, 44, true);
    int32_t status = 0;
    MOVDIR(state.movement_direction, 0, status);
    if (status != kRouteDirectionFound) return position_reads::refuse_step(61, 42);
    // The plane stands square to the movement, so the movement direction cannot lie within it.
    state.plane_origin = state.movement_origin;
    state.plane_direction = state.movement_direction;
    state.distance = 0.0F;
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    if (IDQFOR()) {
        PLEAVE(aux.reference_point, aux.reference_direction, bore, connection, number, found);
    } else {
        PARRIV(aux.reference_point, aux.reference_direction, bore, connection, number, found);
    }
    if (!found) return position_reads::refuse_step(61, 43);
    const ElementRef element = current_reference();
    // Point and direction are converted now because BOTOP3 hands them to PPLIMI as values already
    // in frame_element.
    position_reads::point_into_frame(element, aux.reference_point);
    position_reads::direction_into_frame(element, aux.reference_direction);
    PPOD(number, current_element_type(), bore, aux.reference_diameter);
    // Set after the refusals above, so it is raised only with a complete point, direction and
    // diameter; own_extent then measures from these instead of the box.
    aux.reference_point_known = true;
}

void end_level() {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    aux.end_selector = IBPPT();
    // A selector of 0 is refused, 1 takes the head and any other value takes the tail.
    if (aux.end_selector == 0) return position_reads::refuse_step(7, 22);
    Vec3f position{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    if (aux.end_selector == 1) {
        IHEAD(position, aux.reference_direction, bore, connection, number, found);
    } else {
        TAIL(position, aux.reference_direction, bore, connection, number, found);
    }
    if (!found) return position_reads::refuse_step(61, 82);
    const ElementRef element = current_reference();
    position_reads::point_into_frame(element, position);
    position_reads::direction_into_frame(element, aux.reference_direction);
    PPOD(number, current_element_type(), bore, aux.reference_diameter);
    state.movement_origin = position;
    // An end moves along the Z axis of the frame, towards a level plane that starts at its present
    // height.
    state.movement_direction = {0.0F, 0.0F, 1.0F};
    state.plane_direction = {0.0F, 0.0F, 1.0F};
    state.plane_origin = position;
    aux.reference_point = position;
    aux.reference_point_known = true;
    state.distance = 0.0F;
}

}  // namespace

void BOTOP1() {
    const int32_t type = current_element_type();
    if (IPCOMP(type) > 0 || IHCOMP(type) > 0) return component_level();
    if (is_head_and_tail_type(type)) return end_level();
    position_reads::refuse_step(61, 45);
}

void BOTOP3() {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    if (!state.valid) return;
    // The side facing against the plane direction is the one that touches: for a plane facing up,
    // the normal is {0, 0, -1} and the extreme is the underside.
    const Vec3f normal{-state.plane_direction[0], -state.plane_direction[1], -state.plane_direction[2]};
    Vec3f extreme{};
    PPLIMI(state.frame_element, 0, state.frame_element, 0, aux.reference_point, aux.reference_direction,
           aux.reference_diameter, normal, extreme);
    Vec3f base = aux.reference_point;
    // For a component the reach runs from its own position; for a head or tail it runs from the
    // end point itself.
    if (!is_head_and_tail_type(current_element_type())) frame_reads::three_reals(kPosition, base);
    float reach = 0.0F;
    for (std::size_t i = 0; i < 3; ++i) reach += normal[i] * (extreme[i] - base[i]);
    // With normal {0, 0, -1}, base height 500 and extreme height 450, the reach is -1 * (450 -
    // 500) = 50, so a typed distance of 200 becomes 250.
    state.distance += reach;
    target_on_plane(state.movement_origin, aux.second_target);
}

void BOTOP(int32_t& step) {
    switch (step) {
        case 2: {
            float distance = 0.0F;
            // When no distance is obtained, the 0 from BOTOP1 stands.
            if (distance_value(distance)) poscom().distance = distance;
            return;
        }
        case 3: return BOTOP3();
        default: return BOTOP1();
    }
}

}  // namespace krv
