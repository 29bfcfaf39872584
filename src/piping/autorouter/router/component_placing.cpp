// Placing one component for the router: the angle a bend or elbow needs to
// turn from the arrive to the leave direction, the orientation that lays
// its arrive and leave p-points along them, and its position.
#include "piping/autorouter/router/component_placing.h"

#include <algorithm>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_vectors.h"
#include "language/values/element_identifiers.h"
#include "model/modelling/orient/orientation.h"
#include "model/modelling/position/moves.h"
#include "model/modelling/position/posit_command.h"
#include "piping/autorouter/router/router_routine_names.h"
#include "piping/router/router/specification_choice.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace router_routine_names;

constexpr float kAngleTolerance = 0.00001F;
constexpr float kDegreesPerRadian = 57.29578F;
// The selection value of an element that holds none.
constexpr float kNoSelectionHeld = -2.0F;
constexpr float kDeriveSelection = -1.0F;

RomdexArguments& romdex_record() {
    static RomdexArguments record;
    return record;
}

using Direction = std::array<float, 3>;

Direction reversed(std::span<const float, 3> v) { return {-v[0], -v[1], -v[2]}; }

void with_element_insert(std::span<const int32_t, 2> element) { MRSREF(1, element); }

void attribute_not_written(int32_t attribute, int32_t& status) {
    MRSHSH(1, attribute);
    status = kAttributeNotWritten;
}

// How each member of the family measures and writes the angle.
enum class AngleRule {
    full,        // compared within the tolerance, re-selected, too small refused
    kept_spec,   // compared within the tolerance, written only, too small allowed
    exact,       // compared exactly, re-selected with the derived value
    unchecked    // not compared, re-selected with the derived value
};

// Steps 2 to 5 for a bend or an elbow: false with the status when the
// routine ends there; straight tells that arrive and leave are in line.
bool set_angle(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 3> arrive,
               std::span<const float, 3> leave, float selection, AngleRule rule, bool& straight,
               int32_t& status) {
    const Direction back = reversed(arrive);
    float angle = 0.0F;
    int32_t failed = 0;
    VANGLE(leave, back, angle, failed);
    if (failed != 0) {
        with_element_insert(element);
        status = kNoAngle;
        return false;
    }
    straight = angle <= kAngleTolerance;
    if (straight && rule == AngleRule::full) {
        with_element_insert(element);
        status = kAngleTooSmall;
        return false;
    }
    angle *= kDegreesPerRadian;
    float current = 0.0F;
    int32_t read = 0;
    GATRE1(element, type, kAngle, current, read);
    float held = kNoSelectionHeld;
    GATRE1(element, type, kSelectionValue, held, read);
    if (read != 0) held = kNoSelectionHeld;
    db_clear_error();
    const bool same = rule == AngleRule::exact ? current == angle
                                               : std::fabs(current - angle) <= kAngleTolerance &&
                                                     std::fabs(held - selection) <= kAngleTolerance;
    if (rule != AngleRule::unchecked && same) return true;
    bool ok = false;
    BPUTR(kAngle, angle, element, type, ok);
    if (!ok) {
        attribute_not_written(kAngle, status);
        return false;
    }
    if (rule == AngleRule::kept_spec) return true;
    for (const int32_t key : {kSpecificationKey, kLeaveTubeKey}) {
        float value = rule == AngleRule::full ? selection : kDeriveSelection;
        ROMSEL(element, key, value, true, status);
        if (status != 0) return false;
        DGOTO(element);
    }
    return true;
}

// A placeholder bend or elbow has no catalogue, so no p-points of its own,
// yet it shows arrive and leave directions (ADIR, LDIR: the implicit ends
// of a bend or elbow). Those are the ones to lay along the given
// directions, so that it reads back as placed: the bare default p-point
// would point both its ends the same way.
void shown_direction(std::span<const int32_t, 2> element, int32_t type, int32_t number, Direction& direction) {
    if (number == 0) return;
    Direction shown{};
    int32_t status = 0;
    GTPDIR(element, type, number, shown, status);
    db_clear_error();
    DGOTO(element);
    if (status == 0) direction = shown;
}

// Steps 6 and 7: the orientation that lays the element's own arrive and
// leave p-points along the two directions, then its position and flag.
// default_roll takes the owner's default for the leave pair, for elements
// whose two directions are in line.
void orient_and_place(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 3> arrive,
                      std::span<const float, 3> leave, std::span<const float, 3> position, bool default_roll,
                      int32_t& status) {
    bool ok = false;
    const Direction identity{};
    BPUTRA(kOrientation, identity, 3, element, type, ok);
    std::array<float, 3> where{};
    Direction own_arrive{};
    Direction own_leave{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    PARRIV(where, own_arrive, bore, connection, number, found);
    if (!found) shown_direction(element, type, number, own_arrive);
    PLEAVE(where, own_leave, bore, connection, number, found);
    if (!found) shown_direction(element, type, number, own_leave);
    Direction to_leave{leave[0], leave[1], leave[2]};
    if (default_roll) {
        ORIDEF(own_arrive, arrive, own_leave, to_leave, ok);
        if (!ok) {
            with_element_insert(element);
            status = kOrientationNotStored;
            return;
        }
    }
    STORI(element, type, own_arrive, arrive, own_leave, to_leave, ok);
    if (!ok) {
        with_element_insert(element);
        status = kOrientationNotStored;
        return;
    }
    BPUTRA(kPosition, position, 3, element, type, ok);
    if (!ok) {
        attribute_not_written(kPosition, status);
        return;
    }
    BPUTL(kPositioned, -1, element, type, ok);
    if (!ok) attribute_not_written(kPositioned, status);
}

int32_t element_type(std::span<const int32_t, 2> element) {
    DGOTO(element);
    int32_t type = 0;
    DGETI(kType, type);
    db_clear_error();
    return type;
}

bool turns(int32_t type) { return type == kBendType || type == kElbowType; }

// Whether the element's owner is a branch; 563 when it is not.
bool owned_by_branch(std::span<const int32_t, 2> element, int32_t& status) {
    std::array<int32_t, 2> owner{};
    DGETF(kOwner, owner);
    int32_t owner_type = 0;
    if (db_last_error() == 0) {
        const DB_StackGuard kept;
        DGOTO(owner);
        DGETI(kType, owner_type);
    }
    db_clear_error();
    DGOTO(element);
    if (owner_type == kBranchType) return true;
    status = kOwnerNotBranch;
    return false;
}

// The flow direction into the element as the positioning commands measure
// it, in its positioning owner's co-ordinates.
bool movement_direction(std::span<const int32_t, 2> element, Direction& flow, int32_t& status) {
    CCSYS();
    DGOTO(element);
    int32_t failed = 0;
    MOVDIR(flow, 0, failed);
    DGOTO(element);
    if (failed == 0) return true;
    with_element_insert(element);
    status = kNoAngle;
    return false;
}

// Keeps the forward navigation mode on every path out of ROMDEB.
struct BackwardMode {
    BackwardMode() { BACKWA(); }
    ~BackwardMode() { FORWAR(); }
    BackwardMode(const BackwardMode&) = delete;
    BackwardMode& operator=(const BackwardMode&) = delete;
};

}  // namespace

void ROMDEF(std::span<const int32_t, 2> element, std::span<const float, 3> arrive, std::span<const float, 3> leave,
            std::span<const float, 3> position, float selection, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/ROMDEF");
    status = 0;
    const DB_StackGuard kept;
    const int32_t type = element_type(element);
    bool straight = false;
    if (turns(type) && !set_angle(element, type, arrive, leave, selection, AngleRule::full, straight, status)) return;
    DGOTO(element);
    orient_and_place(element, type, arrive, leave, position, false, status);
}

void ROMDEX(std::span<const int32_t, 2> element, std::span<const float, 3> arrive, std::span<const float, 3> leave,
            std::span<const float, 3> position, float selection, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/ROMDEX");
    RomdexArguments& record = romdex_record();
    record.element = {element[0], element[1]};
    std::copy(arrive.begin(), arrive.end(), record.arrive.begin());
    std::copy(leave.begin(), leave.end(), record.leave.begin());
    std::copy(position.begin(), position.end(), record.position.begin());
    record.selection = selection;
    ++record.calls;
    status = 0;
    const DB_StackGuard kept;
    const int32_t type = element_type(element);
    bool straight = false;
    if (turns(type)) {
        if (!set_angle(element, type, arrive, leave, selection, AngleRule::kept_spec, straight, status)) return;
    } else {
        // Any other component of a branch: a straight one (arrive and leave
        // in line) has no second direction to roll it, so it takes the
        // owner's default as a straight bend does.
        float angle = 0.0F;
        int32_t failed = 0;
        const Direction back = reversed(arrive);
        VANGLE(leave, back, angle, failed);
        straight = failed == 0 && angle <= kAngleTolerance;
    }
    DGOTO(element);
    orient_and_place(element, type, arrive, leave, position, straight, status);
}

void ROMDEL(std::span<const int32_t, 2> element, std::span<const float, 3> leave, std::span<const float, 3> position,
            int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/ROMDEL");
    status = 0;
    const DB_StackGuard kept;
    const int32_t type = element_type(element);
    if (!owned_by_branch(element, status)) return;
    Direction arrive{};
    if (turns(type)) {
        Direction flow{};
        if (!movement_direction(element, flow, status)) return;
        arrive = reversed(flow);
        bool straight = false;
        if (!set_angle(element, type, arrive, leave, kDeriveSelection, AngleRule::exact, straight, status)) return;
    } else {
        arrive = reversed(leave);
    }
    DGOTO(element);
    orient_and_place(element, type, arrive, leave, position, !turns(type), status);
}

void ROMDEB(std::span<const int32_t, 2> element, std::span<const float, 3> direction,
            std::span<const float, 3> position, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/ROMDEB");
    status = 0;
    const DB_StackGuard kept;
    const BackwardMode backward;
    const int32_t type = element_type(element);
    if (!owned_by_branch(element, status)) return;
    Direction flow{};
    if (turns(type)) {
        if (!movement_direction(element, flow, status)) return;
        // Laid backwards: the given direction is where it arrives from, the
        // reversed movement where it leaves to.
        const Direction leave = reversed(flow);
        bool straight = false;
        if (!set_angle(element, type, direction, leave, kDeriveSelection, AngleRule::unchecked, straight, status))
            return;
    } else {
        flow = {direction[0], direction[1], direction[2]};
    }
    DGOTO(element);
    const Direction leave = reversed(flow);
    orient_and_place(element, type, direction, leave, position, !turns(type), status);
}

const RomdexArguments& romdex_last_arguments() { return romdex_record(); }

void romdex_forget_arguments() { romdex_record() = RomdexArguments{}; }

}  // namespace krv
