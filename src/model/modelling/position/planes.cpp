// The target plane of a move: through the moving point, a given position,
// the far face of another element's box or a marked point's end.
#include "model/modelling/position/planes.h"

#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "geometry/backend/boxes/hierarchy_boxes.h"
#include "language/expressions/compile_state.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Handed to EXGERU by distance_value as the kind of value the expression must give.
constexpr int32_t kDistanceKind = name_code("DIST");

// Types whose plane normal is taken as given, whichever way it faces.
bool keeps_plane_normal(int32_t type) {
    constexpr std::array<int32_t, 7> kTypes{name_code("SPLO"),  name_code("SDLO"), name_code("FIXING"),
                                            name_code("FITT"),  name_code("SNOD"), name_code("SCTN"),
                                            name_code("GENSEC")};
    for (const int32_t kept : kTypes) {
        if (kept == type) return true;
    }
    return false;
}

// The far face of the identified element's box as the plane origin; false
// with the reason printed, or with the element when its box cannot be had.
bool plane_at_element(bool report_box) {
    PosComRecord& state = poscom();
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) {
        MOLMES(status);
        state.valid = false;
        return false;
    }
    int32_t ierr = 0;
    // plane_direction is handed over as it stands, so the step that sets or reverses the normal
    // has to run before this one. With a normal left from earlier, the face found would be that of
    // another direction. distance is not touched, so an offset still counts from the new origin.
    BOXLIM(element, type, state.frame_element, state.plane_direction, true, state.plane_origin, ierr);
    if (ierr != 0) {
        // The caller chooses whether a missing box is reported: PLANF passes false and stays
        // silent, REPLA passes true. Both end with the state not valid, so the move is given up
        // either way.
        if (report_box) {
            MRSREF(1, element);
            ERROR(61, 93, true);
        }
        state.valid = false;
        return false;
    }
    return true;
}

// The marked point is still in its own element's frame, so that element goes to PPLIMI together
// with frame_element. The present normal goes in too and must already be set. Without a mark the
// state becomes not valid and the old plane origin stays.
void plane_at_mark() {
    PosComRecord& state = poscom();
    const MrkComRecord& mark = mrkcom();
    if (!mark.valid) {
        state.valid = false;
        return;
    }
    PPLIMI(mark.element, 0, state.frame_element, 0, mark.position, mark.direction, mark.outside_diameter,
           state.plane_direction, state.plane_origin);
}

// Replaces the origin alone: normal and distance keep their values. given_position is already in
// the co-ordinate-system frame, so it is copied without a transform.
void plane_at_given_position() {
    PosComRecord& state = poscom();
    if (state.given_position_set) {
        state.plane_origin = state.given_position;
    } else {
        state.valid = false;
    }
}

}  // namespace

bool distance_value(float& distance) { return EXGERU(kDistanceKind, distance); }

// Lays the starting plane through the moving point, square to the movement, with no offset. The
// movement origin and direction must be filled in first, and the steps that change the normal,
// origin or distance must follow, or this step overwrites them.
void PLANE(int32_t& step) {
    if (step != 1) return;
    PosComRecord& state = poscom();
    state.plane_origin = state.movement_origin;
    state.plane_direction = state.movement_direction;
    state.distance = 0.0F;
}

void DIST(int32_t& step) {
    if (step == 2) distance_value(poscom().distance);
}

void THPLA(int32_t& step) {
    if (step == 1) plane_at_given_position();
}

// Takes the given direction as the normal and turns it to face along the movement. With movement
// (1, 0, 0), a given (-1, 0, 0) has dot product -1 and becomes (1, 0, 0), while (0, 1, 0) has dot
// product 0 and stays.
void PLANP(int32_t& step) {
    if (step != 1) return;
    PosComRecord& state = poscom();
    const PosAuxRecord& aux = posaux();
    if (!aux.given_direction_set) {
        state.valid = false;
        return;
    }
    state.plane_direction = aux.given_direction;
    // These types leave before the facing test, so a normal given against the movement stays
    // reversed for them, and with it the side on which a positive distance lies.
    if (keeps_plane_normal(current_element_type())) return;
    float facing = 0.0F;
    for (std::size_t i = 0; i < 3; ++i) facing += state.plane_direction[i] * state.movement_direction[i];
    if (facing < 0.0F) {
        for (float& component : state.plane_direction) component = -component;
    }
}

// Steps 1 and 2 choose the normal, down or up the Z axis of the frame; steps 3 to 5 then find the
// origin. Steps 3 and 4 read the normal, so the choice has to come first.
void PLANF(int32_t& step) {
    PosComRecord& state = poscom();
    switch (step) {
        case 1: state.plane_direction = {0.0F, 0.0F, -1.0F}; return;
        case 2: state.plane_direction = {0.0F, 0.0F, 1.0F}; return;
        case 3: plane_at_element(false); return;
        case 4: plane_at_mark(); return;
        case 5: plane_at_given_position(); return;
        default: return;
    }
}

// Step 1 also swaps the side on which the distance is laid off: from an origin at z = 0 with
// normal +Z and distance 100 the plane lies at z = 100, after the reversal at z = -100. It must
// precede steps 2 and 3 if they are to use the reversed normal.
void REPLA(int32_t& step) {
    PosComRecord& state = poscom();
    switch (step) {
        case 1:
            for (float& component : state.plane_direction) component = -component;
            return;
        case 2: plane_at_element(true); return;
        case 3: plane_at_mark(); return;
        case 4: plane_at_given_position(); return;
        default: return;
    }
}

}  // namespace krv
