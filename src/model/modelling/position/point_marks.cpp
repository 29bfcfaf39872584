// The marked point: a p-point, a pin or a point of a p-line picked out for
// the commands that follow.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/values/pline_operands.h"
#include "model/catalogue/ppoint_results.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/modelling/pins/pin_table.h"
#include "model/modelling/position/given_values.h"
#include "model/modelling/position/positioning_state.h"
#include "model/modelling/position/position_reads.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

// Finds the p-point picked, moves to its element and reads the point there. valid is set last,
// once the other fields are filled, and each failure clears it, so users of the mark must test it
// before reading the rest.
void mark_ppoint() {
    MrkComRecord& mark = mrkcom();
    int32_t number = 0;
    ElementRef element{};
    int32_t type = 0;
    int32_t status = 0;
    PPGTPP(number, element, type, status);
    if (status != 0) {
        MOLMES(status);
        mark.valid = false;
        return;
    }
    // The guard is made before the move, so its scope covers the move, the reads below and both
    // ways out of them.
    const DB_StackGuard kept;
    if (!go_to_reference(element)) {
        mark.valid = false;
        return;
    }
    // This call is given a p-point number but no element, so it depends on the move above. It
    // writes straight into the mark, which is why a failure has to clear valid instead of counting
    // on the old values.
    CPOIN2(number, mark.direction, mark.position, mark.bore, mark.connection_type, false, status);
    if (status != 0) {
        mark.valid = false;
        return;
    }
    PPOD(number, type, 0.0F, mark.outside_diameter);
    mark.element = element;
    mark.element_type = type;
    mark.ppoint = number;
    mark.valid = true;
}

// A pin is marked in world co-ordinates: its element is the world.
void mark_pin() {
    MrkComRecord& mark = mrkcom();
    const PinTable& pins = pin_table();
    ElementRef world{};
    int32_t status = 0;
    // The world is looked up only for a usable pin. Otherwise status keeps its 0, so the test
    // below has to repeat the pin conditions and cannot rely on status alone.
    if (pins.pin_number_valid && is_pin_number(pins.current_pin)) CGETEL(kWorldType, status, world);
    if (!pins.pin_number_valid || !is_pin_number(pins.current_pin) || status != 0) {
        mark.valid = false;
        return;
    }
    // Pins are numbered from kFirstPin and the table from 0: pin kFirstPin + 2 has index 2. The
    // is_pin_number test above must come first, as it keeps the subtraction and the subscripts in
    // range.
    const auto index = static_cast<std::size_t>(pins.current_pin - kFirstPin);
    mark.position = pins.position[index];
    mark.direction = pins.direction[index];
    mark.bore = 0.0F;
    mark.connection_type = 0;
    mark.outside_diameter = 0.0F;
    mark.element = world;
    // take_marked_point recognises a pin by this type, and then passes the number in ppoint on as
    // the end selector.
    mark.element_type = kWorldType;
    mark.ppoint = pins.current_pin;
    mark.valid = true;
}

// Reads the request first and works out the point only if that succeeded. Both failures share one
// message, and the element it names is taken from the request, which starts as zeros.
void mark_pline_point() {
    MrkComRecord& mark = mrkcom();
    std::array<int32_t, kPlineRequestWords> request{};
    int32_t status = 0;
    PPGTL2(request, status);
    PlinePoint point;
    if (status == 0) pline_point_of(request, point, status);
    const ElementRef element{request[pline_request::kElement], request[pline_request::kElement + 1]};
    if (status != 0) {
        position_reads::raise_with_element(73, 6, element);
        mark.valid = false;
        return;
    }
    mark.position = point.position;
    // The line runs along the Z axis of its frame.
    mark.direction = {point.orientation[6], point.orientation[7], point.orientation[8]};
    mark.bore = 0.0F;
    mark.connection_type = 0;
    mark.outside_diameter = 0.0F;
    mark.element = element;
    // Holds the p-line's key here, not an element type, so it must not be used to look up the
    // element.
    mark.element_type = request[pline_request::kKey];
    mark.ppoint = -1;
    mark.valid = true;
}

}  // namespace

// Steps 2 to 4 replace the mark. Step 1 changes the flag alone and leaves the other fields as the
// last mark filled them.
void DEMARK(int32_t& step) {
    switch (step) {
        case 1: mrkcom().valid = true; return;
        case 2: return mark_ppoint();
        case 3: return mark_pin();
        case 4: return mark_pline_point();
        default: return;
    }
}

}  // namespace krv
