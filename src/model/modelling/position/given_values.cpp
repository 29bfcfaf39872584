// Positions and directions written in a command, converted into the frame
// of the element being placed.
#include "model/modelling/position/given_values.h"

#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/project/command_abort.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "language/expressions/position_actions.h"
#include "model/modelling/modelling_start.h"
#include "model/modelling/position/positioning_state.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kWrongKind = 561;

// The last compiled position or direction in the reference element's frame;
// false, the failure printed and the command abandoned, when it has none of
// the kind wanted.
bool given_value(int32_t wanted, Vec3f& value) {
    const PosComRecord& state = poscom();
    int32_t kind = 0;
    std::array<int32_t, 3> axis_flags{};
    int32_t status = 0;
    DOGTEV(state.reference_element, CGETTY(state.reference_element), kind, value, axis_flags, status);
    if (status == 0 && kind != wanted) status = kWrongKind;
    if (status != 0) {
        MOLMES(status);
        LABORT();
        return false;
    }
    return true;
}

// The transform from the reference element's frame into the co-ordinate
// system's; false when either cannot be reached.
bool reference_to_frame(std::array<float, 12>& transform) {
    const PosComRecord& state = poscom();
    int32_t status = 0;
    CSTRAM(transform, state.frame_element, state.reference_element, status);
    return status == 0;
}

void direction_towards_position() {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    aux.given_direction_set = false;
    std::array<float, 12> transform{};
    int32_t status = 0;
    CSTRAM(transform, state.frame_element, current_reference(), status);
    if (status != 0 || !state.given_position_set) return;
    Vec3f towards{};
    const Vec3f origin{transform[9], transform[10], transform[11]};
    VSUB3(towards, state.given_position, origin);
    int32_t ierr = 0;
    VNORM(towards, ierr);
    if (ierr != 0) {
        ERROR(61, 19, true);
        LABORT();
        return;
    }
    aux.given_direction = towards;
    aux.given_direction_set = true;
}

}  // namespace

void BPOS(int32_t& /*step*/) {
    PosComRecord& state = poscom();
    Vec3f value{};
    state.given_position_set = false;
    if (!given_value(kPositionResult, value)) return;
    std::array<float, 12> transform{};
    if (!reference_to_frame(transform)) return;
    TRAVEC(state.given_position, transform, value);
    state.given_position_set = true;
}

void BDIR(int32_t& step) {
    if (step == 2) return direction_towards_position();
    PosAuxRecord& aux = posaux();
    Vec3f value{};
    aux.given_direction_set = false;
    if (!given_value(kDirectionResult, value)) return;
    std::array<float, 12> transform{};
    if (!reference_to_frame(transform)) return;
    // A direction turns with the frame but does not shift.
    transform[9] = transform[10] = transform[11] = 0.0F;
    TRAVEC(aux.given_direction, transform, value);
    aux.given_direction_set = true;
}

void DL(int32_t& step) {
    std::array<int32_t, 3>& flags = posres().direction_flags;
    if (step == 7) {
        flags = {0, 0, 0};
        return;
    }
    if (step < 1 || step > 6) return;
    const auto axis = static_cast<std::size_t>((step - 1) / 2);
    flags[axis] = (step % 2 == 1) ? 1 : -1;
}

void DLGET(int32_t& x, int32_t& y, int32_t& z) {
    const std::array<int32_t, 3>& flags = posres().direction_flags;
    x = flags[0];
    y = flags[1];
    z = flags[2];
}

void DLTWO(int32_t& step) {
    TwoDimensionRecord& settings = two_dimension_settings();
    switch (step) {
        case 1: settings.axis_selector = 1; return;
        case 2: settings.axis_selector = 2; return;
        case 3: settings.sign = TKSIGN(); return;
        case 4: settings.sign = 1.0F; return;
        default: return;
    }
}

void TWODP(int32_t& step) {
    PosComRecord& state = poscom();
    if (step == 2) {
        two_dimension_settings().position = state.given_position;
        return;
    }
    // The next given position is converted into world co-ordinates.
    ElementRef world{};
    int32_t status = 0;
    CGETEL(kWorldType, status, world);
    if (status != 0) return;
    state.frame_element = world;
    state.frame_type = kWorldType;
}

void clear_two_d_origin() { two_dimension_settings().position = {0.0F, 0.0F, 0.0F}; }

}  // namespace krv
