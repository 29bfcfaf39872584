// The pin commands: the pin number, switching a pin on and off, copying the
// marked point into it, and setting its direction and position.
#include <array>

#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/pins/pin_table.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/positioning_state.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// Carries out the pin commands in numbered steps, each call doing the one step it is given. PIN
// stores the number typed as the current pin; a starting step copies it to command_pin, and later
// steps act on that copy. The steps share pin_table, and its pin_number_valid flag is what stops a
// command: a refusal clears it and the steps that test it then do nothing. GMINI loads the pin
// into the positioning state, from which GMPOS and GMORI later take the new values.
constexpr int32_t kPositionNotSet = 51;
constexpr int32_t kNoDirection = 52;
constexpr int32_t kMarkNotConverted = 53;
constexpr int32_t kWorldType = name_code("WORL");
constexpr int32_t kCopyMode = name_code("COPY");
constexpr int32_t kConnectMode = name_code("CONN");

// Pins count from 1 and the table from 0. The number must have passed is_pin_number first, since
// pin 0 would wrap round to a huge index.
std::size_t index_of(int32_t pin) { return static_cast<std::size_t>(pin - 1); }

// A pin command's failure: the pin keeps its values and the command's later
// steps do nothing.
void pin_refused(int32_t pin, int32_t number) {
    MRSINT(1, pin);
    ERROR(kPinModule, number, true);
    pin_table().pin_number_valid = false;
}

// The pin the running command moves, when the command may go on.
bool command_pin_usable() {
    const PinTable& table = pin_table();
    return table.pin_number_valid && is_pin_number(table.command_pin);
}

void world_frame() {
    PosComRecord& state = poscom();
    int32_t status = 0;
    CGETEL(kWorldType, status, state.frame_element);
    db_clear_error();
    state.frame_type = kWorldType;
}


}  // namespace

// current_pin changes only after the range check. A refused number clears pin_number_valid, and
// step 2 of GMPIN then calls LABORT.
void PIN(int32_t& /*step*/) {
    PinTable& table = pin_table();
    const int32_t value = TKVALI();
    if (!is_pin_number(value)) {
        // The pin addressed before stays the current one.
        table.pin_number_valid = false;
        MRSINT(1, value);
        refuse_command(kPinModule, kPinOutOfRange);
        return;
    }
    table.current_pin = value;
    table.pin_number_valid = true;
}

void GMPIN(int32_t& step) {
    PinTable& table = pin_table();
    switch (step) {
        case 2:
            if (!table.pin_number_valid) LABORT();
            return;
        // Steps 3 and 4 use command_pin, so a new number from PIN does not reach them until step
        // 5, or the starting step of GMCOP, has copied it.
        case 3: return PINOFF(table.command_pin);
        case 4:
            if (in_graphics_mode()) PINCRE(table.command_pin);
            return;
        case 5: table.command_pin = table.current_pin; return;
        // Sets the flag afresh, so that a refusal in an earlier command does not block this one.
        default: table.pin_number_valid = true; return;
    }
}

void GMINI() {
    CCSYS();
    world_frame();
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    state.valid = true;
    const PinTable& table = pin_table();
    // An unusable pin leaves the origins and directions as they were, as index_of could not give a
    // proper index for it.
    if (!is_pin_number(table.command_pin)) return;
    const auto index = index_of(table.command_pin);
    // The pin's own place and direction become both the movement line and the reference, so a
    // later step measures from where the pin stands now.
    state.movement_origin = table.position[index];
    aux.reference_point = table.position[index];
    state.movement_direction = table.direction[index];
    aux.reference_direction = table.direction[index];
    aux.reference_point_known = true;
    aux.reference_diameter = 0.0F;
}

void GMPOS(int32_t& step) {
    PinTable& table = pin_table();
    if (step < 2 || step > 4) return GMINI();
    if (!command_pin_usable()) return;
    const int32_t pin = table.command_pin;
    const PosComRecord& state = poscom();
    std::array<float, 3>& position = table.position[index_of(pin)];
    if (step == 4) {
        // Stops without a message here, whereas steps 2 and 3 report the missing position through
        // pin_refused.
        if (!state.valid) {
            table.pin_number_valid = false;
            return;
        }
        // POSCAL writes to a separate point, so a failed calculation leaves the pin where it was.
        std::array<float, 3> moved{};
        bool ok = false;
        POSCAL(state.movement_origin, state.movement_direction, state.plane_origin, state.plane_direction,
               state.distance, moved, ok);
        table.pin_number_valid = ok;
        if (ok) position = moved;
        return;
    }
    if (!state.valid) return pin_refused(pin, kPositionNotSet);
    if (step == 2) {
        position = state.given_position;
    } else {
        // Relative to the pin itself: (100, 0, 0) with a vector of (0, 50, 0) gives (100, 50, 0).
        position = mathlib::add(position, posaux().relative_vector);
    }
}

void GMORI(int32_t& step) {
    PinTable& table = pin_table();
    if (step < 2 || step > 3) return GMINI();
    if (!command_pin_usable()) return;
    const int32_t pin = table.command_pin;
    const PosAuxRecord& aux = posaux();
    mathlib::Vec3 direction{};
    if (step == 2) {
        if (!aux.given_direction_set) return pin_refused(pin, kNoDirection);
        direction = aux.given_direction;
    } else {
        if (!poscom().given_position_set) return pin_refused(pin, kNoDirection);
        // Points from the reference point, where GMINI put the pin's position, towards the given
        // one: from (0, 0, 200) to (0, 0, 500) gives (0, 0, 300), then (0, 0, 1) once normalised.
        direction = mathlib::subtract(poscom().given_position, aux.reference_point);
    }
    // Two coinciding points give a zero vector with no direction. The table is written only after
    // this test, so a refusal keeps the old direction.
    if (!mathlib::normalise(direction)) return pin_refused(pin, kNoDirection);
    table.direction[index_of(pin)] = direction;
}

void GMCOP(int32_t& step) {
    PinTable& table = pin_table();
    switch (step) {
        case 2: return GMCOPY(table.command_pin, kCopyMode);
        case 3: return GMCOPY(table.command_pin, kConnectMode);
        default:
            table.command_pin = table.current_pin;
            world_frame();
            return;
    }
}

void GMCOPY(int32_t pin, int32_t mode) {
    PinTable& table = pin_table();
    if (!is_pin_number(pin) || !table.pin_number_valid) return;
    const bool connect = mode == kConnectMode;
    const int32_t error = connect ? kPositionNotSet : kMarkNotConverted;
    const MrkComRecord& mark = mrkcom();
    // Nothing marked: said as for a mark that cannot be converted.
    if (!mark.valid) return pin_refused(pin, error);
    ElementWords frame = mark.element;
    // In connect mode a mark with ppoint -1 is taken in the frame of the element's owner; if the
    // owner cannot be had, the element's own frame is kept.
    if (connect && mark.ppoint == -1) {
        ElementWords owner{};
        int32_t owner_type = 0;
        int32_t status = 0;
        DBOWNR(mark.element, mark.element_type, owner, owner_type, status);
        db_clear_error();
        if (status == 0) frame = owner;
    }
    std::array<float, 12> transform{};
    int32_t status = 0;
    ElementWords world{};
    CGETEL(kWorldType, status, world);
    db_clear_error();
    // Skipped when the world was not found, so a failure of either call ends in the one refusal
    // below, before the pin is touched.
    if (status == 0) CSTRAM(transform, world, frame, status);
    db_clear_error();
    if (status != 0) return pin_refused(pin, error);
    const auto index = index_of(pin);
    TRAVEC(table.position[index], transform, mark.position);
    mathlib::Vec3 direction{};
    // A direction takes just the rotation, the first nine reals; the shift belongs to the position
    // alone.
    MVMULT(direction, std::span<const float, 12>(transform).first<9>(), mark.direction);
    // A connected pin faces the mark, so a mark direction of (0, 0, 1) in the world is stored as
    // (0, 0, -1), while a copy keeps it as it is.
    table.direction[index] = connect ? mathlib::negate(direction) : direction;
}

}  // namespace krv
