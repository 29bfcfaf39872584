/*
 * Carries out the rack command one step at a time: RACKO turns a step number into a change of the
 * settings RACCOM holds, or into an execution. A rack has to be named first, because naming it
 * lets PVOLX choose the default axes from its sizes, and a direction given later replaces one of
 * them through RACAXS. Elements, clearances and switches only fill the settings. Steps 6, 8 and 9
 * hand over to rack_execute, provided the shift and bottom axes differ.
 */
#include "piping/router/rac/rack_command.h"

#include <array>
#include <cmath>

#include "database/project/command_abort.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/position_actions.h"
#include "model/catalogue/krvcat/identified_element.h"
#include "piping/router/rac/rack_element_reads.h"
#include "piping/router/rac/rack_names.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

namespace rn = rack_names;

constexpr int32_t kDistanceKind = name_code("DIST");

constexpr int32_t kNotARack = 8;
constexpr int32_t kSameAxes = 9;
constexpr int32_t kListFull = 10;
constexpr int32_t kWrongKind = 561;

RackPoint unit_of(int32_t axis) {
    RackPoint unit{};
    unit[static_cast<std::size_t>(axis - 1)] = 1.0F;
    return unit;
}

// When nothing is identified, or the element is not a rack, the settings stay as they were, so a
// rack named earlier remains in force. PVOLX reads the rack from the settings, so the reference is
// stored before the call.
void name_rack() {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    if (!catalogue_identification::identified_element(element, type)) return;
    if (type != rn::kRackType) {
        RACERR(kNotARack);
        return;
    }
    RackSettings& settings = RACCOM();
    settings.rack = element;
    settings.rack_set = true;
    settings.ready = true;
    PVOLX();
}

// Step 5 empties the list before the element is identified, so a failed identification leaves it
// empty, not with its old content. The failure also clears valid, which makes the next execution
// with a rack set do nothing.
void add_listed(bool empty_first) {
    RackSettings& settings = RACCOM();
    if (empty_first) settings.element_count = 0;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    if (!catalogue_identification::identified_element(element, type)) {
        settings.valid = false;
        return;
    }
    if (settings.element_count >= kRackListRoom) {
        RACERR(kListFull);
        return;
    }
    settings.elements[static_cast<std::size_t>(settings.element_count++)] = element;
}

// The direction just given, relative to the rack, becomes the shift (or
// the bottom) axis and its sense.
void take_direction(bool shift) {
    RackSettings& settings = RACCOM();
    if (!settings.rack_set) {
        RACERR(rn::kNoRack);
        return;
    }
    int32_t kind = 0;
    std::array<float, 3> values{};
    std::array<int32_t, 3> axis_flags{};
    int32_t status = 0;
    DOGTEV(settings.rack, rn::kRackType, kind, values, axis_flags, status);
    if (status == 0 && kind != kDirectionResult) status = kWrongKind;
    if (status != 0) {
        MOLMES(status);
        return;
    }
    int32_t& axis = shift ? settings.shift_axis : settings.bottom_axis;
    float& sense = shift ? settings.shift_sense : settings.bottom_sense;
    // RACAXS writes the sense only when it is negative, so it has to start at 1 or an old -1 would
    // survive.
    sense = 1.0F;
    RACAXS(values, axis, sense);
    (shift ? settings.shift_unit : settings.bottom_unit) = unit_of(axis);
    // Both axes may be given in turn. With shift 2 and bottom 3, a shift along Z gives 3 and 3 and
    // blocks execution until one of them is changed.
    settings.ready = settings.shift_axis != settings.bottom_axis;
}

void execute_when_ready() {
    if (!RACCOM().ready) {
        RACERR(kSameAxes);
        return;
    }
    rack_execute();
}

// The clearance is written only after the expression has given a value; on failure the command is
// aborted and the old clearance stays.
void take_clearance(float& clearance) {
    float value = 0.0F;
    if (!EXGERU(kDistanceKind, value)) {
        LABORT();
        return;
    }
    clearance = value;
}

}  // namespace

// The largest size is taken as the rack's length, the middle one as the shift axis and the
// smallest as the bottom axis. Sizes 6000, 800, 200 give shift 2 and bottom 3. A size that cannot
// be read counts as 0, and three equal sizes also end at 2 and 3.
void PVOLX() {
    RackSettings& settings = RACCOM();
    for (std::size_t axis = 0; axis < 3; ++axis) {
        float size = 0.0F;
        if (!rack_reads::real_of(settings.rack, rn::kSizeAttributes[axis], size)) size = 0.0F;
        settings.sizes[axis] = size;
    }
    const float x = settings.sizes[0];
    const float y = settings.sizes[1];
    const float z = settings.sizes[2];
    int32_t shift = 0;
    int32_t bottom = 0;
    if (z > x && z > y) {
        if (x < y) {
            shift = 2;
            bottom = 1;
        } else {
            shift = 1;
            bottom = 2;
        }
    } else if (x < y && z < y) {
        if (z > x) {
            shift = 3;
            bottom = 1;
        } else {
            shift = 1;
            bottom = 3;
        }
    } else if (z > y) {
        shift = 3;
        bottom = 2;
    } else {
        shift = 2;
        bottom = 3;
    }
    settings.shift_axis = shift;
    settings.bottom_axis = bottom;
    settings.shift_unit = unit_of(shift);
    settings.bottom_unit = unit_of(bottom);
    settings.shift_sense = 1.0F;
    settings.bottom_sense = 1.0F;
    settings.ready = shift != bottom;
}

void RACAXS(std::span<const float, 3> v, int32_t& axis, float& sense) {
    const float x = std::fabs(v[0]);
    const float y = std::fabs(v[1]);
    const float z = std::fabs(v[2]);
    if (z > x && z > y) {
        axis = 3;
    } else if (y > x && y >= z) {
        axis = 2;
    } else {
        axis = 1;
    }
    // For (0, -0.7, 0.7) the tie goes to Y, giving axis 2 and sense -1. A zero vector gives axis 1
    // and sense -1.
    if (v[static_cast<std::size_t>(axis - 1)] <= 0.0F) sense = -1.0F;
}

void RACKO(int32_t& step) {
    RackSettings& settings = RACCOM();
    switch (step) {
        case 2: name_rack(); return;
        case 3: add_listed(false); return;
        case 4: take_direction(true); return;
        case 5: add_listed(true); return;
        case 6: execute_when_ready(); return;
        case 7: take_direction(false); return;
        case 8:
            // A sense of 0 switches off the setting down in lay_out, so the pipes are only
            // shifted; step 9 does the reverse with the shift sense.
            settings.bottom_sense = 0.0F;
            execute_when_ready();
            return;
        case 9:
            settings.shift_sense = 0.0F;
            execute_when_ready();
            return;
        case 10: settings.side_alignment = 1; return;
        case 11: settings.side_alignment = -1; return;
        case 12: settings.side_alignment = 0; return;
        case 13: take_clearance(settings.clearance); return;
        case 14: take_clearance(settings.bottom_clearance); return;
        case 15: settings.edge_alignment = true; return;
        case 16: settings.edge_alignment = false; return;
        default: settings.valid = true; return;
    }
}

}  // namespace krv
