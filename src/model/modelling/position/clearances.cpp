// Planes offset by a clearance: the element's own face, not its origin,
// stops at the clearance, and a route element allows for its predecessor.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/boxes/hierarchy_boxes.h"
#include "language/values/element_identifiers.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/modelling/position/planes.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/position_reads.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Works out how far from a plane an element has to stop so that its face, not its origin, keeps a
// given clearance. PLANC runs this in steps: 1 records the current element with a clearance of 0,
// 2 reads the clearance, 3 sets the shared distance to the element's own extent plus the
// clearance, and 4 adds the predecessor's extent from CLEAP. Step 3 assigns the distance while
// step 4 adds to it, so 3 has to come first. The element is measured against the plane direction
// and the predecessor along it, since their facing sides point opposite ways.
struct ClearanceRecord {
    float clearance = 0.0F;
    ElementWords element{};
    int32_t type = 0;
};
ClearanceRecord& clearance_record() {
    static ClearanceRecord record;
    return record;
}

float along(const Vec3f& normal, const Vec3f& to, const Vec3f& from) {
    // The result is signed, and is a true length only when the normal is a unit vector.
    float sum = 0.0F;
    for (std::size_t i = 0; i < 3; ++i) sum += normal[i] * (to[i] - from[i]);
    return sum;
}

Vec3f reversed(const Vec3f& v) { return {-v[0], -v[1], -v[2]}; }

// Types measured from their movement origin rather than their own origin.
bool measured_from_movement_origin(int32_t type) {
    return type == name_code("SNOD") || type == name_code("PNOD") || type == name_code("SCTN") ||
           type == name_code("GENSEC");
}

void own_extent() {
    PosComRecord& state = poscom();
    const PosAuxRecord& aux = posaux();
    const ClearanceRecord& own = clearance_record();
    const Vec3f normal = reversed(state.plane_direction);
    Vec3f extreme{};
    Vec3f from{};
    // A known reference point gives the limit from its diameter and direction; otherwise the limit
    // comes from the element's box, and an element without one is refused.
    if (aux.reference_point_known) {
        PPLIMI(state.frame_element, 0, state.frame_element, 0, aux.reference_point, aux.reference_direction,
               aux.reference_diameter, normal, extreme);
        from = aux.reference_point;
    } else {
        int32_t ierr = 0;
        BOXLIM(own.element, own.type, state.frame_element, normal, true, extreme, ierr);
        if (ierr != 0) {
            position_reads::raise_with_element(61, 93, own.element);
            state.valid = false;
            return;
        }
        if (measured_from_movement_origin(own.type)) {
            from = state.movement_origin;
        } else if (!position_reads::element_origin(from)) {
            state.valid = false;
            return;
        }
    }
    // For a plane facing {1, 0, 0}, an origin at x = 1000 and a face at x = 850, the extent is -1
    // * (850 - 1000) = 150; a clearance of 100 makes the distance 250.
    state.distance = along(normal, extreme, from) + own.clearance;
}

// 1 piping component, 2 hanger component, 3 a head-and-tail element met at
// its tail going forwards, 4 at its head going backwards, 0 anything else.
int32_t predecessor_class(int32_t type, int32_t end_flag) {
    if (IPCOMP(type) > 0) return 1;
    if (IHCOMP(type) > 0) return 2;
    if (!is_head_and_tail_type(type)) return 0;
    // PLANC passes an end_flag of 0, which matches neither test below, so from there a
    // head-and-tail type comes out as 0 and CLEAP refuses it.
    const bool forward = IDQFOR();
    if (end_flag == 2 && forward) return 3;
    if (end_flag == 1 && !forward) return 4;
    return 0;
}

}  // namespace

void CLEAP(int32_t type, int32_t end_flag, const Vec3f& normal, const ElementWords& frame_element,
           int32_t /*frame_type*/, float& extent, bool& ok) {
    extent = 0.0F;
    const int32_t kind = predecessor_class(type, end_flag);
    if (kind == 0) {
        ok = false;
        ERROR(61, 83, true);
        return;
    }
    ok = true;
    // The steps below move the current element to the predecessor; the guard puts the caller's
    // back on each way out.
    const DB_StackGuard kept;
    if (kind <= 2) {
        int32_t status = 0;
        CRETUR(status);
    }
    NATTA(IDQPRV());
    const ElementRef element = current_reference();
    const int32_t element_type = current_element_type();
    Vec3f extreme{};
    Vec3f from{};
    if (is_head_and_tail_type(element_type)) {
        Vec3f direction{};
        float bore = 0.0F;
        int32_t connection = 0;
        int32_t number = 0;
        bool found = false;
        if (IDQFOR()) {
            TAIL(from, direction, bore, connection, number, found);
        } else {
            IHEAD(from, direction, bore, connection, number, found);
        }
        float diameter = 0.0F;
        PPOD(number, element_type, bore, diameter);
        // PPLIMI is given the predecessor as the frame of the point, so the point is converted
        // only afterwards. The subtraction in along then needs both points in frame_element.
        PPLIMI(element, 0, frame_element, 0, from, direction, diameter, normal, extreme);
        position_reads::point_into_frame(element, from);
    } else {
        int32_t ierr = 0;
        BOXLIM(element, element_type, frame_element, normal, true, extreme, ierr);
        // Without a box, extent stays 0 and ok stays true, so PLANC carries on with the distance
        // unchanged.
        if (ierr != 0) return;
        position_reads::element_origin(from);
    }
    extent = along(normal, extreme, from);
}

void PLANC(int32_t& step) {
    PosComRecord& state = poscom();
    ClearanceRecord& own = clearance_record();
    switch (step) {
        case 1:
            own.clearance = 0.0F;
            own.element = current_reference();
            own.type = current_element_type();
            return;
        case 2: distance_value(own.clearance); return;
        case 3:
            if (state.valid) own_extent();
            return;
        case 4: {
            float extent = 0.0F;
            bool ok = false;
            CLEAP(own.type, 0, state.plane_direction, state.frame_element, state.frame_type, extent, ok);
            // A refused predecessor leaves extent at 0, so this adds nothing and the refusal shows
            // only in valid.
            state.distance += extent;
            if (!ok) state.valid = false;
            return;
        }
        default: return;
    }
}

}  // namespace krv
